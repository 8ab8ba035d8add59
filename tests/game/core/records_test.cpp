/*
 * Saves the profile as section records and loads it back, checking the exact text, older and
 * damaged records, day records and a restart. Orvek_GameData turns the static player state into
 * text, with & between fields and | inside an item, and the file store keeps one such text per
 * section. Tests of odd input plant a record through the store and then load it, so that just the
 * record parser is under test. The restart pair runs this binary a second time, so nothing left in
 * memory can stand in for what was saved.
 */
#include <cstdlib>
#include <fstream>

#include "core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/save/record_text.h"
#include "game/core/world/quest_parse.h"

namespace {

using P = Orvek_PlayerPref;
using D = Orvek_GameData;
using Store = Orvek_S_FileIO;

class Records : public CoreTest {
protected:
    // ASSERT macros can't be used in a function that returns a value, so a failed load is recorded
    // here and the test goes on with whatever content holds.
    std::string Stored(const std::string& section) {
        std::string content;
        EXPECT_EQ(Store::LoadFile(section, content), Store::Good) << section;
        return content;
    }
    // A failed ASSERT leaves this helper but not the test that called it.
    void Store_(const std::string& section, const std::string& record) {
        ASSERT_TRUE(Store::SaveFile(section, record));
    }
};

// Sets the slot the item remembers. The caller still has to file it in one of the item lists,
// normally under the same number.
ItemRef Item(const std::string& serial, int slot) {
    ItemRef item = P::CreateAnItem(serial, "");
    item->currentIndex = slot;
    return item;
}

TEST_F(Records, AFreshPlayerBaseRecord) {
    D::SavePlayerData("PlayerBase");
    // Pins the order of the fields, which stored profiles depend on. The level stands both in the
    // header and as the fourth field, gold is written as its plain 0 and not with the offset it is
    // held under, and the 10 is the package size.
    EXPECT_EQ(Stored("PlayerBase"),
              "Orvek.Q.2_V1.1:Warrior.PlayerBase.Lv1.PlayerBase&0&False&False&1&0&0&0&0&0&10&False&False&False&False&0&"
              "False&False");
}

TEST_F(Records, AnUnknownSectionStoresTheHeaderAlone) {
    D::SavePlayerData("Options");
    EXPECT_EQ(Stored("Options"), "Orvek.Q.2_V1.1:Warrior.Options.Lv1");
    // With no enemies known the section still writes its own name after the header, which an
    // unknown section does not. Saving also lowers the flag that asked for the save.
    P::ltKnownEnemy.clear();
    P::bNeedToSaveKnownEnemy = true;
    D::SavePlayerData("KnownEnemy");
    EXPECT_EQ(Stored("KnownEnemy"), "Orvek.Q.2_V1.1:Warrior.KnownEnemy.Lv1.KnownEnemy");
    EXPECT_FALSE(P::bNeedToSaveKnownEnemy);
}

TEST_F(Records, AWornSwordIsWrittenWithTheAttackRangeReversed) {
    P::InitEquipment();
    D::SavePlayerData("Equip");
    // The first 6 is the index of the weapon in hand, the second is the slot that opens the item's
    // own record. Counting from 0 inside the item, fields 16 and 17 hold 15.1 and then 8.1, so the
    // maximum comes before apMin. A reader that took them in the usual order would swap the range.
    EXPECT_EQ(
        Stored("Equip"),
        "Orvek.Q.2_V1.1:Warrior.Equip.Lv1.Equip&6&6|warrior|mainhand_warrior_0101|SU.II|1|11|0|0|-1|0|100|100|0|0|"
        "0|0|15.1|8.1|0|0|0|0|0|Warrior_LeapAttack|1|True");
}

TEST_F(Records, OlderPlayerBaseRecordsLeaveLaterFieldsAlone) {
    P::bFinishedTQ1 = true;
    P::packageItemNumber = 12;
    // This record ends with the tenth field, the package size. What a newer record holds after
    // that is absent, so bFinishedTQ1 has to keep the value set above, and a size of 8 does not
    // shrink the 12 already owned. Flags are read in either case, True or false.
    Store_("PlayerBase", "Orvek.Q.2_V1.0:Warrior.PlayerBase.Lv3.PlayerBase&2&True&false&3&12.5&40&777&5&1&8");
    D::LoadPlayerData("PlayerBase");
    EXPECT_EQ(P::mainMissionIndex, 2);
    EXPECT_TRUE(P::bFinishedMQ3);
    EXPECT_EQ(P::lv, 3);
    EXPECT_FLOAT_EQ(P::exp, 12.5f);
    EXPECT_EQ(P::gold(), 777);
    EXPECT_EQ(P::diamond(), 5);
    EXPECT_EQ(P::packageItemNumber, 12);  // only a larger count is taken
    EXPECT_TRUE(P::bFinishedTQ1);
}

TEST_F(Records, ItemsComeBackUnderTheirKeys) {
    // A bare h does for the header, as the loader does not insist on the real one. Both items stop
    // at field 24, one short of what is written today, and bEquipable then comes out true.
    Store_("Package",
           "h&3|warrior|helmet_warrior_0001|Cap|4|90|0|0|0|2|50|100|1.5|0|0|20|0|0|7|0|0|0|0||1&"
           "5|blood|bottle_blood_0001|Potion|1|10|0|150|11|4|100|100|0|0|0|0|0|0|0|0|0|0|0||1");
    D::LoadPlayerData("Package");
    ASSERT_EQ(P::packageItemList.size(), 2u);
    const ItemRef& cap = P::packageItemList.at(3);
    EXPECT_EQ(cap->currentIndex, 3);
    EXPECT_EQ(cap->currentStatus, EquipmentStoreStatus::Package);
    EXPECT_TRUE(cap->bEquipable);  // no field 25
    EXPECT_EQ(cap->stoneIndex, 0);
    EXPECT_EQ(cap->stoneLevel, 2);
    EXPECT_EQ(cap->stoneUsageCur, 50);
    EXPECT_FLOAT_EQ(cap->stg, 1.5f);
    EXPECT_FLOAT_EQ(cap->dp, 7);
    EXPECT_EQ(P::packageItemList.at(5)->stoneLevel, 4);
    EXPECT_FLOAT_EQ(P::packageItemList.at(5)->bloodHP, 150);
}

TEST_F(Records, TheKeyWinsOverTheSlotTheItemRemembered) {
    // The item remembers slot 9 but is filed under 3. After the round trip both the key and
    // currentIndex say 3, so the map key is the one that has to be right.
    ItemRef item = Item("boots_warrior_0003", 9);
    P::storageItemList[3] = item;
    D::SavePlayerData("Storage");
    P::storageItemList.clear();
    D::LoadPlayerData("Storage");
    ASSERT_TRUE(P::storageItemList.count(3));
    EXPECT_EQ(P::storageItemList.at(3)->currentIndex, 3);
}

TEST_F(Records, AMissingSectionIsWrittenFromTheCurrentValues) {
    P::lv = 4;
    // Loading a section that has no file creates it, which is how a new profile gets its files.
    // The Lv4 in the header shows that the values in memory were used, not defaults.
    D::LoadPlayerData("PassiveSkill");
    EXPECT_TRUE(std::filesystem::exists(SaveFile("PassiveSkill")));
    EXPECT_EQ(Stored("PassiveSkill"), "Orvek.Q.2_V1.1:Warrior.PassiveSkill.Lv4.PassiveSkill&0&0&0&0&0&0&0&0&0&0&0&0");
}

// A damaged record must change nothing: a missing field, a bad number, two items in one slot, a rune level out of
// range, an item record cut short.
TEST_F(Records, ADamagedRecordChangesNothing) {
    // Sound by itself, so a case that uses it fails through what stands around it: a second item
    // in slot 3, or a broken one after it.
    const std::string item = "3|warrior|helmet_warrior_0001|Cap|4|90|0|0|-1|0|100|100|0|0|0|0|0|0|0|0|0|0|0||1";
    struct Case {
        const char* section;
        std::string record;
    };
    // Some of these go wrong late. The Equip record has a usable hand index and first item before
    // its second item fails, and it must still leave the list empty and the hand at -1. That holds
    // if the whole record is parsed before the profile is touched.
    const Case cases[] = {
        {"PlayerBase", "h&2&True&False&3&12.5&40&777&5"},
        {"PlayerBase", "h&2&True&False&three&12.5&40&777&5&1"},
        {"PlayerBase", "h&2&Yes&False&3&12.5&40&777&5&1"},
        {"PlayerBase", "h&2&True&False&3&12.5&40&777&5&1&x"},
        {"Package", "h&" + item + "&" + item},
        {"Package", "h&3|warrior|mainhand_warrior_0101|Sword|4|90|0|0|1|13|100|100|0|0|0|0|0|0|0|0|0|0|0||1"},
        {"Storage", "h&3|warrior|helmet_warrior_0001|Cap|4"},
        {"Equip", "h&6&" + item + "&3|warrior|helmet|x|1|1|0|0|-1|0|1|1|0|0|0|0|0|0|0|0|0|0|0||one"},
        {"PassiveSkill", "h&1&2&3"},
        {"Tutor", "h&True&False"},
    };
    // The profile is not reset between cases, so something let through by one record can also fail
    // the cases after it. The record is printed with each failure to find the first.
    for (const Case& c : cases) {
        Store_(c.section, c.record);
        D::LoadPlayerData(c.section);
        EXPECT_EQ(P::lv, 1) << c.record;
        EXPECT_EQ(P::gold(), 0) << c.record;
        EXPECT_TRUE(P::packageItemList.empty()) << c.record;
        EXPECT_TRUE(P::storageItemList.empty()) << c.record;
        EXPECT_TRUE(P::equipmentItemList.empty()) << c.record;
        EXPECT_EQ(P::handWeaponIndex, -1) << c.record;
        EXPECT_EQ(P::passiveSkillPointUsed, 0) << c.record;
    }
}

TEST_F(Records, ADamagedSectionKeepsCopiesOfTheProfileBeforeAnythingOverwritesIt) {
    P::packageItemList[0] = Item("helmet_warrior_0001", 0);
    D::SavePlayerData("Package");
    const std::string package = Stored("Package");
    // Written past the store, so the file can't be decoded. The temporary stream closes at the end
    // of the statement, before the load below opens the file.
    std::ofstream(SaveFile("PlayerBase")) << "garbage";

    // Emptied in memory, so a copy that matches the old record must have come from the file.
    // Package itself is sound: damage in PlayerBase has the other sections copied too.
    P::packageItemList.clear();
    D::LoadPlayerData("PlayerBase");
    std::string kept;
    // The text after .kept- is not known here, so the folder is searched for the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Documents"))
        if (entry.path().filename().string().starts_with("Package.kept-")) kept = entry.path().filename().string();
    ASSERT_FALSE(kept.empty());
    // The name of the copy is itself a valid section name, so the ordinary loader reads it back.
    EXPECT_EQ(Stored(kept), package);
    ASSERT_FALSE(engine::log::Errors().empty());
    EXPECT_NE(engine::log::Errors().back().find(kept), std::string::npos);

    // A new game then overwrites the sections, but the copy stays.
    P::ResetPlayerData();
    EXPECT_EQ(Stored(kept), package);
}

// Diamonds, the finished tutor, the paper movie flag and the known enemies outlive a new game.
// Gold restarts at 1000, and hp is filled to the 208 of level one.
TEST_F(Records, ANewGameResetsProgressButKeepsWhatOutlivesIt) {
    P::diamond(42);
    P::lv = 20;
    P::bFinishedMQ4 = P::bFinishedMQ6 = P::bFinishedMQ9 = true;
    P::bHasFinishedTutor = true;
    Orvek_TutorCenter::bPaperMovie = true;
    Orvek_TutorCenter::bEquip = true;
    P::packageItemList[0] = Item("helmet_warrior_0001", 0);
    P::ltKnownEnemy = {"Goblin"};
    Orvek_S_QuestParse::currentQuest = QuestNode{};
    P::ResetPlayerData();
    EXPECT_EQ(P::diamond(), 42);
    EXPECT_EQ(P::gold(), 1000);
    EXPECT_EQ(P::lv, 1);
    EXPECT_FALSE(P::bFinishedMQ4);
    EXPECT_FALSE(P::bFinishedMQ6);
    EXPECT_FALSE(P::bFinishedMQ9);
    EXPECT_TRUE(P::bHasFinishedTutor);
    EXPECT_TRUE(Orvek_TutorCenter::bPaperMovie);
    EXPECT_FALSE(Orvek_TutorCenter::bEquip);
    EXPECT_TRUE(P::packageItemList.empty());
    EXPECT_EQ(P::ltKnownEnemy.size(), 1u);
    EXPECT_FALSE(Orvek_S_QuestParse::currentQuest);
    EXPECT_FLOAT_EQ(P::hp, 208);
    for (const char* section : {"PlayerBase", "Package", "Storage", "Equip", "PassiveSkill", "Tutor"})
        EXPECT_TRUE(std::filesystem::exists(SaveFile(section))) << section;
    // Gold and diamonds are neighbours in the record, so this one search shows that the new gold
    // and the surviving diamonds both reached the file.
    EXPECT_NE(Stored("PlayerBase").find("&1000&42&"), std::string::npos);
}

TEST_F(Records, AFirstStartWritesEverySection) {
    P::InitOrvek_PlayerPref();
    EXPECT_TRUE(P::tempInited);
    for (const char* section : {"Tutor", "PlayerBase", "Package", "Storage", "Equip", "PassiveSkill", "KnownEnemy"})
        EXPECT_TRUE(std::filesystem::exists(SaveFile(section))) << section;
    // Health is not taken from a record at the start but filled to the base part plus the gear
    // part.
    EXPECT_FLOAT_EQ(P::hp, P::_HP + P::HP);
}

TEST_F(Records, LeavingAMissionSavesTheWholeProfileTogether) {
    P::gold(345);
    P::equipmentItemList[9] = Item("bottle_blood_0001", 9);
    P::passiveSkillPointUsed = 0;
    D::SaveProfileTogether();
    EXPECT_NE(Stored("PlayerBase").find("&345&"), std::string::npos);
    EXPECT_NE(Stored("Equip").find("bottle_blood_0001"), std::string::npos);
    for (const char* section : {"Package", "Storage", "PassiveSkill"})
        EXPECT_TRUE(std::filesystem::exists(SaveFile(section))) << section;
}

// Digits and ranges count as well as the shape: 2013-5-2 lacks its zeros and 2013-13-01 has a
// month of 13. Saving and loading refuse such names too, so a day record can't be written under
// the name of a profile section.
TEST_F(Records, DayRecordNamesMustBeDates) {
    for (const char* name : {"2013-05-02", "2026-12-31"}) EXPECT_TRUE(D::IsDayRecordName(name)) << name;
    for (const char* name : {"PlayerBase", "../2013-05-02", "2013-5-2", "2013-13-01", "2013-05-02/x", "", "2013_05_02"})
        EXPECT_FALSE(D::IsDayRecordName(name)) << name;
    EXPECT_FALSE(D::SaveCollectionData("PlayerBase"));
    EXPECT_FALSE(D::LoadCollectionData("../../etc"));
}

TEST_F(Records, DayRecordsRoundTripAndAnEmptyQuestFieldKeepsTheList) {
    auto& c = Orvek_DataCollection::Instance();
    c.currentDate = "2013-05-02";
    c.gamingTime = 3600;
    c.dailyRCTimes = 4;
    c.dailyQuest = {"MainQuest_1:83", "SideQuest_3:0"};
    ASSERT_TRUE(D::SaveCollectionData("2013-05-02"));
    c.gamingTime = 0;
    c.dailyQuest.clear();
    ASSERT_TRUE(D::LoadCollectionData("2013-05-02"));
    EXPECT_EQ(c.gamingTime, 3600);
    EXPECT_EQ(c.dailyRCTimes, 4);
    EXPECT_EQ(c.dailyQuest, (std::vector<std::string>{"MainQuest_1:83", "SideQuest_3:0"}));

    // An empty list is stored as an empty field, and loading that leaves the list in memory alone.
    // Whoever wants the day's own empty list has to clear it before the load.
    c.dailyQuest.clear();
    ASSERT_TRUE(D::SaveCollectionData("2013-05-03"));
    c.dailyQuest = {"kept:0"};
    ASSERT_TRUE(D::LoadCollectionData("2013-05-03"));
    EXPECT_EQ(c.dailyQuest, std::vector<std::string>{"kept:0"});
    EXPECT_FALSE(D::LoadCollectionData("2013-05-04"));
}

// The restart is a second process of this test binary, with the profile at its defaults.
TEST_F(Records, AProfileSurvivesARestartUnchanged) {
    // Keeps a process that is itself the second phase from starting a third.
    const char* phase = std::getenv("SKARNVALE_RESTART_PHASE");
    if (phase) GTEST_SKIP() << "run as the second phase of the restart test";
    P::InitOrvek_PlayerPref();
    P::lv = 7;
    P::exp = 120.25f;
    P::gold(4321);
    P::diamond(9);
    P::mainMissionIndex = 3;
    P::bFinishedTQ1 = P::bFinishedTQ2 = P::bFinishedTQAll = true;
    // Puts the starting sword into slot 6, which the second phase expects to find in hand beside
    // the helmet in slot 0.
    P::InitEquipment();
    ItemRef helmet = Item("helmet_warrior_0005", 0);
    helmet->hp = 120;
    helmet->lv = 6;
    P::equipmentItemList[0] = helmet;
    ItemRef rune = Item("mainhand_warrior_0203", 2);
    rune->stoneIndex = 1;
    rune->stoneLevel = 4;
    rune->skillName = "Warrior_Whirlwind";
    rune->skillLevel = 2;
    P::packageItemList[2] = rune;
    P::storageItemList[17] = Item("gloves_warrior_0010", 17);
    P::storageItemList[17]->bEquipable = false;
    // These numbers have to add up or the points are dropped: 2 levels learned match 2 points
    // spent, and 2 + 4 is the 6 points that level 7 has gained.
    P::passiveSkillNodes[0].lv = 2;
    P::passiveSkillPointUsed = 2;
    P::passiveSkillPoint = 4;
    P::ResetAbility();
    D::SaveProfileTogether();
    D::SavePlayerData("Tutor");

    // On Linux this link leads to the running binary, wherever the build put it.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The quotes keep paths with spaces whole. The child's output is thrown away and just its exit
    // status is looked at, so to see which check failed, run the second phase by hand with the
    // same two variables on a folder that still exists.
    const std::string command = "SKARNVALE_RESTART_PHASE=1 SKARNVALE_RESTART_DIR='" + folder.string() + "' '" + self +
                                "' --gtest_filter=RestartPhase.LoadsWhatWasSaved > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(RestartPhase, LoadsWhatWasSaved) {
    const char* dir = std::getenv("SKARNVALE_RESTART_DIR");
    if (!dir) GTEST_SKIP() << "run by AProfileSurvivesARestartUnchanged";
    // There is no fixture here, so the folder and the key are set by hand. Both must come before
    // the profile is initialised, because that reads the sections.
    engine::DataFolder::SetRoot(dir);
    Encrypt::SetKey(kShippedSaveKey);
    P::InitOrvek_PlayerPref();
    EXPECT_EQ(P::lv, 7);
    EXPECT_FLOAT_EQ(P::exp, 120.25f);
    EXPECT_EQ(P::gold(), 4321);
    EXPECT_EQ(P::diamond(), 9);
    EXPECT_EQ(P::mainMissionIndex, 3);
    EXPECT_TRUE(P::bFinishedTQAll);
    EXPECT_EQ(P::handWeaponIndex, 6);
    ASSERT_EQ(P::equipmentItemList.size(), 2u);
    EXPECT_EQ(P::equipmentItemList.at(6)->name, "SU.II");
    EXPECT_FLOAT_EQ(P::equipmentItemList.at(6)->apMin, 8.1f);
    EXPECT_EQ(P::equipmentItemList.at(0)->suit, SuitAtlas::Valor);
    EXPECT_FLOAT_EQ(P::equipmentItemList.at(0)->hp, 120);
    ASSERT_EQ(P::packageItemList.size(), 1u);
    const ItemRef& rune = P::packageItemList.at(2);
    EXPECT_EQ(rune->stoneIndex, 1);
    EXPECT_EQ(rune->stoneLevel, 4);
    // The skill is stored as a name and a level. Warrior_Whirlwind at level 2 comes back as the
    // single value Warrior_Whirlwind02.
    EXPECT_EQ(rune->skill, OrvekSkill::Warrior_Whirlwind02);
    EXPECT_EQ(rune->currentStatus, EquipmentStoreStatus::Package);
    ASSERT_EQ(P::storageItemList.size(), 1u);
    EXPECT_FALSE(P::storageItemList.at(17)->bEquipable);
    EXPECT_EQ(P::passiveSkillNodes[0].lv, 2);
    EXPECT_EQ(P::passiveSkillPoint, 4);
    EXPECT_FLOAT_EQ(P::hp, P::_HP + P::HP);
    EXPECT_NEAR(P::HP, 120, 1e-3);
}

TEST(RecordText, NumbersIgnoreTheLocaleAndKeepSevenDigits) {
    // The float nearest to 15.1 is about 15.1000004, so printing more digits would put noise into
    // the records. The short text still has to parse to the very same float, hence the exact
    // comparison below.
    EXPECT_EQ(save::FloatText(15.1f), "15.1");
    EXPECT_EQ(save::FloatText(0.25f), "0.25");
    EXPECT_EQ(save::FloatText(7777), "7777");
    EXPECT_EQ(save::FloatText(-2.5f), "-2.5");
    EXPECT_EQ(save::ParseFloat("15.1").value(), 15.1f);
    EXPECT_FALSE(save::ParseFloat("15,1"));
    EXPECT_FALSE(save::ParseInt("12a"));
    EXPECT_EQ(save::ParseFlag("tRUE").value(), true);
}

}  // namespace
