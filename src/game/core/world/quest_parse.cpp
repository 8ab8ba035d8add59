/*
 * Reads a quest's XML into static tables and moves the hero along the map links found there.
 * Parsing walks the root's children and hands each known section to its reader, so sections may
 * come in any order and unknown ones are skipped. GoToMapFrom looks an exit up in the link table,
 * leaves the arrival values in the level manager and asks it for the scene. It finds a link only
 * after a document holding it has been parsed.
 */
#include "game/core/world/quest_parse.h"

#include <pugixml.hpp>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "game/core/drops/common_operation.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/save/record_text.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/xml_numbers.h"
#include "game/core/world/level_manager.h"

namespace {

// Reads up to three comma-separated numbers, with spaces and tabs around each cut off. "1.5, 0,
// -3" gives (1.5, 0, -3), "2,4" gives (2, 4, 0), a part that is no number counts as 0, and parts
// after the third are ignored.
glm::vec3 ThreeNumbers(const char* text) {
    glm::vec3 v{0};
    auto parts = save::Split(text, ',');
    for (size_t i = 0; i < 3 && i < parts.size(); ++i) {
        std::string_view p = parts[i];
        while (!p.empty() && (p.front() == ' ' || p.front() == '\t')) p.remove_prefix(1);
        while (!p.empty() && (p.back() == ' ' || p.back() == '\t')) p.remove_suffix(1);
        v[static_cast<int>(i)] = save::ParseFloat(p).value_or(0);
    }
    return v;
}

void ReadMapLinks(const pugi::xml_node& links) {
    for (pugi::xml_node link : links.children()) {
        if (link.type() != pugi::node_element) continue;
        // The key must match the text that GoToMapFrom is given, character for character:
        // frommapkey 0, frommap Orvek_UI_Map and fromport Door make "0|Orvek_UI_Map|Door". A
        // missing attribute leaves its place empty but keeps the bars.
        const std::string key = std::string(link.attribute("frommapkey").value()) + "|" +
                                link.attribute("frommap").value() + "|" + link.attribute("fromport").value();
        MapPortNode target;
        target.mapKey = link.attribute("tomapkey").value();
        target.mapName = link.attribute("tomap").value();
        target.portName = link.attribute("toport").value();
        target.standPosition = ThreeNumbers(link.attribute("standposition").value());
        target.standForward = ThreeNumbers(link.attribute("forward").value());
        target.dispose = link.attribute("mapdispose").value();
        engine::log::Info("{}   ->   {}|{}|{}", key, target.mapKey, target.mapName, target.portName);
        if (!Orvek_S_QuestParse::mapLinkList.emplace(key, target).second)
            engine::log::Error("The map link {} is listed twice; the first one is kept.", key);
    }
}

// Folds the aims into one quest, so a later aim overrides the kind of an earlier one. Counting
// aims also replace the target names and the number, while a survival aim sets only its time
// beside them. An aim of unknown kind changes nothing.
void ReadAims(const pugi::xml_node& root, const pugi::xml_node& aims, QuestNode& quest) {
    quest.name = root.name();
    for (pugi::xml_node aim : aims.children()) {
        if (aim.type() != pugi::node_element) continue;
        const std::string kind = aim.attribute("kind").value();
        const QuestKind counted = kind == "Collection"      ? QuestKind::Collection
                                  : kind == "MonsterKiller" ? QuestKind::MonsterKiller
                                  : kind == "BossKiller"    ? QuestKind::BossKiller
                                                            : QuestKind::None;
        if (counted != QuestKind::None) {
            quest.kind = counted;
            // A second counting aim replaces the names instead of adding to them. The target text
            // "Wolf|Bear" becomes two names that share one aim number.
            quest.collection_targetName.clear();
            for (std::string_view t : save::Split(aim.attribute("target").value(), '|'))
                quest.collection_targetName.emplace_back(t);
            quest.collection_aimNumber = xmltext::Int(aim, "number");
            if (counted == QuestKind::BossKiller) engine::log::Info("Go Here");
        } else if (kind == "Survival") {
            quest.kind = QuestKind::Survival;
            quest.survival_time = xmltext::Float(aim, "time");
        }
    }
}

void ReadRewards(const pugi::xml_node& reward, const pugi::xml_node& atlas) {
    pugi::xml_node conditions = reward.child("conditions");
    Orvek_S_QuestParse::starConditions_time = xmltext::Float(conditions, "time");
    Orvek_S_QuestParse::starConditions_kills = xmltext::Int(conditions, "kills");
    Orvek_S_QuestParse::starConditions_bottle = xmltext::Int(conditions, "bottle");
    for (int k = 0; k < 4; ++k) {
        // The index is the number of stars, filled from the elements star_0 to star_3. The lists
        // are static and outlive a quest, so each is emptied before it is filled.
        auto& list = Orvek_S_QuestParse::dropListWithStar[static_cast<size_t>(k)];
        list.clear();
        Orvek_CommonOperation::CreateDropList(list, reward.child(("star_" + std::to_string(k)).c_str()), atlas, 0);
    }
}

}  // namespace

void Orvek_S_QuestParse::ParseCurrentAcceptQuest(const engine::TextAsset& xmlQuest, const engine::TextAsset& xmlEquip) {
    ParseCurrentAcceptQuest(Utils::TableText(&xmlQuest), Utils::TableText(&xmlEquip));
}

void Orvek_S_QuestParse::ParseCurrentAcceptQuest(const std::string& questText, const std::string& equipText) {
    pugi::xml_document questDoc, equipDoc;
    // A failed read is logged but does not stop the method: the loop below runs over whatever tree
    // pugixml holds, possibly none.
    if (!questDoc.load_string(questText.c_str())) engine::log::Error("The quest document could not be read as XML.");
    if (!equipDoc.load_string(equipText.c_str())) engine::log::Error("The equipment atlas could not be read as XML.");
    const pugi::xml_node root = questDoc.document_element();
    const pugi::xml_node atlas = equipDoc.document_element();
    // A fresh quest is put in place before the loop, since ReadAims writes through the optional
    // and an aim of the last quest must not remain.
    currentQuest = QuestNode{};
    for (pugi::xml_node child : root.children()) {
        const std::string name = child.name();
        if (name == "MapLink")
            ReadMapLinks(child);
        else if (name == "QuestAim")
            ReadAims(root, child, *currentQuest);
        else if (name == "QuestReward")
            ReadRewards(child, atlas);
    }
}

bool Orvek_S_QuestParse::GoToMapFrom(const std::string& currentMapAndPort, bool bLoading) {
    using L = Orvek_S_LevelManager;
    Orvek_Sys::bPeace = false;
    auto found = mapLinkList.find(currentMapAndPort);
    if (found == mapLinkList.end()) {
        engine::log::Info("Dead way!!");
        return false;
    }
    engine::log::Info("===> {}", currentMapAndPort);
    const MapPortNode target = found->second;
    bool countMission = false;
    // The test looks for the screen's name anywhere in the key. Leaving the map screen starts a
    // mission, so the entrance is remembered as the way home; leaving the network screen only
    // counts the mission.
    if (currentMapAndPort.find("Orvek_UI_Map") != std::string::npos) {
        Orvek_Sys::bClear = false;
        L::mapKeyDoor = target.mapKey;
        L::mapQuitDoor = target.portName;
        L::bMissionStartTip = true;
        countMission = true;
    } else if (currentMapAndPort.find("Orvek_UI_Network") != std::string::npos) {
        countMission = true;
    }
    if (countMission && Orvek_DataCollection::Instance().CountMission()) Orvek_GameData::SavePlayerData("Collection");
    // The arrival values are written before the scene is requested, so that they are in place
    // whenever it starts.
    L::playerPosition = target.standPosition;
    L::playerForward = target.standForward;
    L::mapKey = target.mapKey;
    L::mapName = target.mapName;
    L::mapDispose = target.dispose;
    L::LoadLevel(target.mapName, false, bLoading);
    return true;
}

// Clears what was gathered and used up in a mission. The accepted quest, its links and its reward
// lists stay, so the same quest can be played again without parsing it.
void Orvek_S_QuestParse::ResetQuest() {
    Orvek_PlayerPref::hp = Orvek_PlayerPref::_HP + Orvek_PlayerPref::HP;
    hasQuestItems.clear();
    Orvek_S_LevelManager::sthOnlyOnceInRoom.clear();
}
