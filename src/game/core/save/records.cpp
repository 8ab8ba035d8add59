// The save records: a header, then the fields of one section joined by "&". The field order is the stored format
// and must not change; later fields are optional so that records of earlier versions still load.

#include <functional>
#include <set>

#include "engine/assets/log.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/file_store.h"
#include "game/core/save/game_data.h"
#include "game/core/save/record_text.h"
#include "game/core/system/orvek_sys.h"

using P = Orvek_PlayerPref;
using namespace save;

namespace {

int storedField15 = 0;  // "PlayerBase" field 15: kept as read, not interpreted
// Set by the first damaged section; later ones in the same process make no further copies.
bool damagedFilesKept = false;

// Serves both as the list of valid section names and as the list of files copied aside when one
// section is damaged. A new section must be added here as well as in ParseSection and
// SavePlayerData.
const char* const kSections[] = {"PlayerBase",   "Equip", "Package",    "Storage",
                                 "PassiveSkill", "Tutor", "KnownEnemy", "Collection"};

bool IsSection(const std::string& name) {
    for (const char* section : kSections)
        if (name == section) return true;
    return false;
}

std::string Version() { return IntText(Orvek_Sys::noVersion) + "." + IntText(Orvek_Sys::noSubVersion); }

// Writes one item as 26 fields joined by "|", numbered 0 to 25; ParseItem reads them by these
// positions, with apMax before apMin. Texts go in unescaped, so the serial, name and skill name
// must contain neither "|" nor "&". Field 1, the career, is written but not read back.
void AppendItem(std::string& text, int key, const GameItemsNode& item) {
    const std::string values[] = {IntText(key),
                                  item.belongToCareer,
                                  item.serial,
                                  item.name,
                                  IntText(item.lv),
                                  IntText(item.gold),
                                  IntText(item.diamond),
                                  FloatText(item.bloodHP),
                                  IntText(item.stoneIndex),
                                  IntText(item.stoneLevel),
                                  IntText(item.stoneUsageCur),
                                  IntText(item.stoneUsageMax),
                                  FloatText(item.stg),
                                  FloatText(item.agi),
                                  FloatText(item.ntl),
                                  FloatText(item.hp),
                                  FloatText(item.apMax),
                                  FloatText(item.apMin),
                                  FloatText(item.dp),
                                  FloatText(item.fd),
                                  FloatText(item.id),
                                  FloatText(item.ld),
                                  FloatText(item.pd),
                                  item.skillName,
                                  IntText(item.skillLevel),
                                  FlagText(item.bEquipable)};
    text += "&";
    for (size_t i = 0; i < std::size(values); ++i) {
        if (i) text += "|";
        text += values[i];
    }
}

void AppendItems(std::string& text, const ItemList& list) {
    // Empty slots are skipped, so a null entry of the list is simply absent after loading.
    for (const auto& [key, item] : list)
        if (item) AppendItem(text, key, *item);
}

// One item record; nullptr when it is damaged (a missing field, a bad number, a rune level out of range).
ItemRef ParseItem(std::string_view field, int& slot) {
    FieldReader r(Split(field, '|'));
    // Fields 0 to 24 are required; field 25 is optional.
    if (r.Count() < 25) return nullptr;
    slot = r.Int(0);
    const std::string serial = r.Text(2);
    const int stoneIndex = r.Int(8), stoneLevel = r.Int(9);
    // The serial and the rune values are checked before they are handed to CreateAnItem, so a
    // damaged record creates no item.
    if (!r.Ok()) return nullptr;
    // Rune indexes 0 to 3 need a level from 1 to enchantLevelMax, and index 11 needs a level of 0
    // or more. Other indexes, such as the -1 of the starting sword, pass with whatever level they
    // carry.
    if (stoneIndex >= 0 && stoneIndex <= 3 && (stoneLevel < 1 || stoneLevel > P::enchantLevelMax)) return nullptr;
    if (stoneIndex == 11 && stoneLevel < 0) return nullptr;
    // The item is built from its serial first, then the stored numbers and texts replace the
    // values it was created with.
    ItemRef item = P::CreateAnItem(serial, stoneIndex, stoneLevel);
    item->name = r.Text(3);
    item->lv = r.Int(4);
    item->gold = r.Int(5);
    item->diamond = r.Int(6);
    item->bloodHP = r.Float(7);
    item->stoneUsageCur = r.Int(10);
    item->stoneUsageMax = r.Int(11);
    item->stg = r.Float(12);
    item->agi = r.Float(13);
    item->ntl = r.Float(14);
    item->hp = r.Float(15);
    item->apMax = r.Float(16);
    item->apMin = r.Float(17);
    item->dp = r.Float(18);
    item->fd = r.Float(19);
    item->id = r.Float(20);
    item->ld = r.Float(21);
    item->pd = r.Float(22);
    item->skillName = r.Text(23);
    item->skillLevel = r.Int(24);
    // Without field 25 the item keeps the bEquipable value that CreateAnItem gave it.
    if (r.Has(25)) item->bEquipable = r.Flag(25);
    // Needed a second time because the fields read since the first check may have failed.
    if (!r.Ok()) return nullptr;
    // The description is not stored; it is set again once the skill name and level are in place.
    P::SetSkillDescription(*item);
    item->currentIndex = slot;
    return item;
}

// Items from field `first` on; false when any is damaged or two share a slot.
bool ParseItems(const std::vector<std::string_view>& fields, size_t first, EquipmentStoreStatus status, ItemList& out) {
    // With no item fields the loop does not run and the empty list is valid. On failure `out` may
    // already hold some items, so the callers drop it. A stray "&" makes an empty field, which
    // ParseItem rejects as too short, and so damages the section.
    for (size_t i = first; i < fields.size(); ++i) {
        int slot = 0;
        ItemRef item = ParseItem(fields[i], slot);
        if (!item || out.count(slot)) return false;
        item->currentStatus = status;
        out[slot] = item;
    }
    return true;
}

// Merges rather than replaces: a loaded item takes over its slot, while slots absent from the
// record keep what they held.
void AddItems(ItemList& container, const ItemList& items) {
    for (const auto& [slot, item] : items) container[slot] = item;
}

// A record is parsed whole into an apply step; nothing of the profile changes unless all of it is sound.
using Apply = std::function<void()>;

// Field 0 is the header, so the values start at field 1. Fields 1 to 9 must be present. Fields 10
// to 17 may be missing, and each missing one leaves its profile value as it is, but one that is
// present and unreadable damages the whole record.
std::optional<Apply> ParsePlayerBase(const std::vector<std::string_view>& fields) {
    FieldReader r(fields);
    struct {
        int mainMissionIndex, lv, gold, diamond, passiveSkillPoint;
        bool mq3, mq4;
        float exp, mp;
    } v{};
    v.mainMissionIndex = r.Int(1);
    v.mq3 = r.Flag(2);
    v.mq4 = r.Flag(3);
    v.lv = r.Int(4);
    v.exp = r.Float(5);
    v.mp = r.Float(6);
    v.gold = r.Int(7);
    v.diamond = r.Int(8);
    v.passiveSkillPoint = r.Int(9);
    std::optional<int> packageItemNumber, field15;
    // Fields 11 to 14 fill entries 0 to 3; field 15 is a number and is held apart, so 16 and 17
    // fill entries 4 and 5.
    std::optional<bool> opt[7];  // fields 11 to 14, 16 and 17
    if (r.Has(10)) packageItemNumber = r.Int(10);
    for (size_t i = 11; i <= 14; ++i)
        if (r.Has(i)) opt[i - 11] = r.Flag(i);
    if (r.Has(15)) field15 = r.Int(15);
    if (r.Has(16)) opt[4] = r.Flag(16);
    if (r.Has(17)) opt[5] = r.Flag(17);
    if (!r.Ok()) return std::nullopt;
    // Captures by value: the step runs after this function has returned, when its locals are gone.
    return Apply([=] {
        P::mainMissionIndex = v.mainMissionIndex;
        P::bFinishedMQ3 = v.mq3;
        P::bFinishedMQ4 = v.mq4;
        P::lv = v.lv;
        P::exp = v.exp;
        P::mp = v.mp;
        P::gold(v.gold);
        P::diamond(v.diamond);
        P::passiveSkillPoint = v.passiveSkillPoint;
        // Loading can raise the package size but not lower it: with 10 slots now, a stored 8 is
        // ignored and a stored 15 is taken. A new game therefore sets its size directly.
        if (packageItemNumber && *packageItemNumber > P::packageItemNumber) P::packageItemNumber = *packageItemNumber;
        if (opt[0]) P::bFinishedTQ1 = *opt[0];
        if (opt[1]) P::bFinishedTQ2 = *opt[1];
        if (opt[2]) P::bFinishedTQAll = *opt[2];
        if (opt[3]) P::bHasFinishedTutor = *opt[3];
        if (field15) storedField15 = *field15;
        if (opt[4]) P::bFinishedMQ6 = *opt[4];
        if (opt[5]) P::bFinishedMQ9 = *opt[5];
    });
}

// The items are copied into the step, but the container is held by reference, so it must still
// exist when the step runs. The callers pass the profile's own static lists.
std::optional<Apply> ParseContainer(const std::vector<std::string_view>& fields, size_t first,
                                    EquipmentStoreStatus status, ItemList& container) {
    ItemList items;
    if (!ParseItems(fields, first, status, items)) return std::nullopt;
    return Apply([items, &container] { AddItems(container, items); });
}

std::optional<Apply> ParseSection(const std::string& name, const std::vector<std::string_view>& fields) {
    if (name == "PlayerBase") return ParsePlayerBase(fields);
    if (name == "Equip") {
        // The hand weapon index takes field 1, so the items start at field 2, one later than in
        // "Package" and "Storage".
        FieldReader r(fields);
        const int hand = r.Int(1);
        ItemList items;
        if (!r.Ok() || !ParseItems(fields, 2, EquipmentStoreStatus::Equip, items)) return std::nullopt;
        return Apply([=] {
            P::handWeaponIndex = hand;
            AddItems(P::equipmentItemList, items);
        });
    }
    if (name == "Package") return ParseContainer(fields, 1, EquipmentStoreStatus::Package, P::packageItemList);
    if (name == "Storage") return ParseContainer(fields, 1, EquipmentStoreStatus::Storage, P::storageItemList);
    // Eleven levels in fields 1 to 11, then the points used in field 12. Saving writes one level
    // per node, so the number of nodes must stay at eleven for field 12 to be the points used.
    if (name == "PassiveSkill") {
        FieldReader r(fields);
        std::array<int, 11> levels{};
        for (size_t i = 0; i < levels.size(); ++i) levels[i] = r.Int(i + 1);
        const int used = r.Int(12);
        if (!r.Ok()) return std::nullopt;
        return Apply([=] {
            for (size_t i = 0; i < levels.size(); ++i) P::passiveSkillNodes[i].lv = levels[i];
            P::passiveSkillPointUsed = used;
        });
    }
    // The seven flags are matched by position alone; their order must equal the list in
    // SavePlayerData.
    if (name == "Tutor") {
        FieldReader r(fields);
        std::array<bool, 7> flags{};
        for (size_t i = 0; i < flags.size(); ++i) flags[i] = r.Flag(i + 1);
        if (!r.Ok()) return std::nullopt;
        return Apply([=] {
            using T = Orvek_TutorCenter;
            T::bPaperMovie = flags[0];
            T::bOperation = flags[1];
            T::bEquip = flags[2];
            T::bSkill = flags[3];
            T::bShopArmor = flags[4];
            T::bShopItem = flags[5];
            T::bShopEnchant = flags[6];
        });
    }
    if (name == "KnownEnemy") {
        // Split yields at least one part, so skipping the header is valid even for a record
        // without names. The names are copied into strings because the fields are views into the
        // loaded text. They are appended to those already known.
        std::vector<std::string> names(fields.begin() + 1, fields.end());
        return Apply([names] {
            for (const std::string& n : names) P::ltKnownEnemy.push_back(n);
        });
    }
    if (name == "Collection") {
        // The two texts must be present but may be empty; the two counters may be missing and then
        // keep their current values.
        FieldReader r(fields);
        std::string registerTime = r.Text(1), filesNotUpload = r.Text(2);
        std::optional<int> starts, missions;
        if (r.Has(3)) starts = r.Int(3);
        if (r.Has(4)) missions = r.Int(4);
        if (!r.Ok()) return std::nullopt;
        return Apply([=] {
            auto& c = Orvek_DataCollection::Instance();
            c.registerTime = registerTime;
            c.filesNotUpload = filesNotUpload;
            if (starts) c.totalStartTimes = *starts;
            if (missions) c.missionCount = *missions;
        });
    }
    return std::nullopt;
}

// Builds the suffix for copied files. Colons are replaced because Windows does not allow them in
// file names: 14:05:09 becomes 14-05-09.
std::string Timestamp() {
    std::string date = Orvek_Sys::GetDate(), time = Orvek_Sys::GetTime();
    for (char& c : time)
        if (c == ':') c = '-';
    return date + "_" + time;
}

// A damaged section would otherwise read as a fresh profile, and the first save would overwrite the player's
// intact files with it. Copies of every section are kept first, once per process.
void KeepDamagedProfile(const std::string& damagedSection) {
    // Static, so that a second damaged section, which copies nothing itself, still logs the names
    // of the copies made for the first.
    static std::string kept;
    if (!damagedFilesKept) {
        damagedFilesKept = true;
        const std::string suffix = ".kept-" + Timestamp();
        for (const char* section : kSections) {
            // An empty answer adds no name to the list; if no copy has a name, the message says
            // "(nothing)".
            std::string name = Orvek_S_FileIO::CopyAside(section, suffix);
            if (!name.empty()) kept += (kept.empty() ? "" : ", ") + name;
        }
    }
    engine::log::Error(
        "The save data of {} is damaged and was not loaded. The profile's files were copied to {} in {}; to "
        "recover, quit the game and copy them back without the suffix.",
        damagedSection, kept.empty() ? std::string("(nothing)") : kept, Orvek_S_FileIO::DisplayPath(""));
}

}  // namespace

// Builds the header, then adds the fields in the order ParseSection reads them. The header ends
// with the level and, for a known section, the section name: "Tutor" at level 5 ends in
// ".Lv5.Tutor" before the first "&". Loading skips the header as field 0 and does not compare its
// version or level.
bool Orvek_GameData::SavePlayerData(const std::string& fileName) {
    std::string text = "Orvek.Q.2_V" + Version() + ":Warrior." + fileName + ".Lv" + IntText(P::lv);
    if (IsSection(fileName)) {
        text += "." + fileName;
        // Puts the separator before each value, so field numbers start at 1 after the header and
        // an empty value still takes up its place.
        auto field = [&text](const std::string& value) { text += "&" + value; };
        if (fileName == "PlayerBase") {
            field(IntText(P::mainMissionIndex));
            field(FlagText(P::bFinishedMQ3));
            field(FlagText(P::bFinishedMQ4));
            field(IntText(P::lv));
            field(FloatText(P::exp));
            field(FloatText(P::mp));
            field(IntText(P::gold()));
            field(IntText(P::diamond()));
            field(IntText(P::passiveSkillPoint));
            field(IntText(P::packageItemNumber));
            field(FlagText(P::bFinishedTQ1));
            field(FlagText(P::bFinishedTQ2));
            field(FlagText(P::bFinishedTQAll));
            field(FlagText(P::bHasFinishedTutor));
            // Written back as it was read, which also keeps fields 16 and 17 in their places.
            field(IntText(storedField15));
            field(FlagText(P::bFinishedMQ6));
            field(FlagText(P::bFinishedMQ9));
        } else if (fileName == "Equip") {
            field(IntText(P::handWeaponIndex));
            AppendItems(text, P::equipmentItemList);
        } else if (fileName == "Package") {
            AppendItems(text, P::packageItemList);
        } else if (fileName == "Storage") {
            AppendItems(text, P::storageItemList);
        } else if (fileName == "PassiveSkill") {
            for (const PassiveSkillNode& skill : P::passiveSkillNodes) field(IntText(skill.lv));
            field(IntText(P::passiveSkillPointUsed));
        } else if (fileName == "Tutor") {
            using T = Orvek_TutorCenter;
            for (bool flag :
                 {T::bPaperMovie, T::bOperation, T::bEquip, T::bSkill, T::bShopArmor, T::bShopItem, T::bShopEnchant})
                field(FlagText(flag));
        } else if (fileName == "KnownEnemy") {
            // One field per name, unescaped, so a name containing "&" would be read back as two.
            for (const std::string& name : P::ltKnownEnemy) field(name);
            P::bNeedToSaveKnownEnemy = false;
        } else if (fileName == "Collection") {
            const auto& c = Orvek_DataCollection::Instance();
            field(c.registerTime);
            field(c.filesNotUpload);
            field(IntText(c.totalStartTimes));
            field(IntText(c.missionCount));
        }
    }
    engine::log::Info("SAVE : {}", text);
    return Orvek_S_FileIO::SaveFile(fileName, text);
}

// Three outcomes are kept apart: a missing file is created, a damaged one is copied aside, and a
// good one is parsed and applied. A wrong marker is treated as damage too. No result is returned,
// so callers go on with the values the profile then holds.
void Orvek_GameData::LoadPlayerData(const std::string& fileName) {
    std::string content;
    const int code = Orvek_S_FileIO::LoadFile(fileName, content);
    if (code == Orvek_S_FileIO::Missing) {
        SavePlayerData(fileName);
        return;
    }
    if (code != Orvek_S_FileIO::Good) {
        KeepDamagedProfile(fileName);
        return;
    }
    engine::log::Info("LOAD : {}", content);
    // Tested before parsing, because ParseSection answers nullopt for an unknown name as well, and
    // that would be reported as damage.
    if (!IsSection(fileName)) {
        engine::log::Error("There is no save section called {}; nothing was loaded.", fileName);
        return;
    }
    // The fields are views into `content`, which stays alive until the apply step has run. A null
    // step means the text was deciphered but its fields are unsound; the profile is still
    // untouched at that point.
    auto apply = ParseSection(fileName, Split(content, '&'));
    if (!apply) {
        KeepDamagedProfile(fileName);
        return;
    }
    (*apply)();
}

void Orvek_GameData::SaveProfileTogether() {
    // Each section is its own file and write; a false answer for one does not stop the rest.
    for (const char* section : {"PlayerBase", "Equip", "Package", "Storage", "PassiveSkill"}) SavePlayerData(section);
}

void Orvek_GameData::RemoveDataFile(const std::string& fileName) { Orvek_S_FileIO::RemoveFile(fileName); }

// The name becomes a file name, so a fixed length, two dashes and digits elsewhere also keep path
// separators out. Days are not matched to the month: 2024-02-31 passes, 2024-13-01 does not.
bool Orvek_GameData::IsDayRecordName(const std::string& name) {
    if (name.size() != 10 || name[4] != '-' || name[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (name[i] < '0' || name[i] > '9') return false;
    // The digit check above ensures that stoi gets two digits and cannot throw.
    const int month = std::stoi(name.substr(5, 2)), day = std::stoi(name.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Writes the date and register time as fields 1 and 2, sixteen counters as fields 3 to 18, and the
// quests as field 19. LoadCollectionData relies on this order.
bool Orvek_GameData::SaveCollectionData(const std::string& fileName) {
    if (!IsDayRecordName(fileName)) {
        engine::log::Error("Refused to save the day record {}: not a date of the form yyyy-MM-dd.", fileName);
        return false;
    }
    const auto& c = Orvek_DataCollection::Instance();
    std::string text = "Orvek.Q.2_V" + Version() + ":Collection";
    for (const std::string& value :
         {c.currentDate, c.registerTime, IntText(c.gamingTime), IntText(c.dailyGamingTime), IntText(c.dailyLoginTimes),
          IntText(c.currentPlayerLevel), IntText(c.dailyPlayerExpGet), IntText(c.GDGet), IntText(c.currentGD),
          IntText(c.dailyGDGetFromGame), IntText(c.dailyGDGetFromRC), IntText(c.dailyGDExchangeTimes),
          IntText(c.dailyGDLost), IntText(c.RCGet), IntText(c.currentRC), IntText(c.dailyRCGet), IntText(c.dailyRCLost),
          IntText(c.dailyRCTimes)})
        text += "&" + value;
    std::string quests;
    // Quests share one field, separated by spaces, so a quest name must not contain a space
    // itself. The field is written even when there are none, because loading requires it.
    for (const std::string& q : c.dailyQuest) quests += (quests.empty() ? "" : " ") + q;
    text += "&" + quests;
    return Orvek_S_FileIO::SaveFile(fileName, text);
}

// Answers false for a bad name, a missing file or a damaged record alike, and leaves the
// statistics unchanged in each case. Unlike a profile section, a damaged day record is not copied
// aside and a missing one is not created.
bool Orvek_GameData::LoadCollectionData(const std::string& fileName) {
    if (!IsDayRecordName(fileName)) {
        engine::log::Warning("Ignored the day record name {}: not a date of the form yyyy-MM-dd.", fileName);
        return false;
    }
    std::string content;
    if (Orvek_S_FileIO::LoadFile(fileName, content) != Orvek_S_FileIO::Good) return false;
    auto fields = Split(content, '&');
    FieldReader r(fields);
    const std::string date = r.Text(1), registerTime = r.Text(2);
    std::array<int, 16> counts{};
    // Counter i sits in field i + 3, so the last, i = 15, comes from field 18.
    for (size_t i = 0; i < counts.size(); ++i) counts[i] = r.Int(i + 3);
    const std::string quests = r.Has(19) ? r.Text(19) : std::string();
    if (!r.Ok() || !r.Has(19)) return false;
    auto& c = Orvek_DataCollection::Instance();
    c.currentDate = date;
    c.registerTime = registerTime;
    // Must list the counters in the order SaveCollectionData writes them, one for each entry of
    // `counts`; a swapped pair would load without any error.
    int* targets[] = {
        &c.gamingTime,  &c.dailyGamingTime, &c.dailyLoginTimes,    &c.currentPlayerLevel, &c.dailyPlayerExpGet,
        &c.GDGet,       &c.currentGD,       &c.dailyGDGetFromGame, &c.dailyGDGetFromRC,   &c.dailyGDExchangeTimes,
        &c.dailyGDLost, &c.RCGet,           &c.currentRC,          &c.dailyRCGet,         &c.dailyRCLost,
        &c.dailyRCTimes};
    for (size_t i = 0; i < counts.size(); ++i) *targets[i] = counts[i];
    // Splitting an empty text would give one empty quest name, so an empty field is skipped and
    // dailyQuest keeps what it held.
    if (!quests.empty()) {
        c.dailyQuest.clear();
        for (std::string_view q : Split(quests, ' ')) c.dailyQuest.emplace_back(q);
    }
    return true;
}
