/*
 * Builds the mission map and turns touches on it into missions. OnStart places the road and lets
 * SetupSigns choose which signs stand, from the tutorial flags, the mission index and the player's
 * level. Each frame OnUpdate retries the server, grows the road and hands touches to OnTouchHit.
 * The chosen quest travels in currentNode, which OpenPanel and StartMission read, so it must be
 * filled before either runs. While a message holds bLocked, only the reconnecting goes on.
 */
#include "game/screens/flow/world_map.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_Map);

namespace {

constexpr const char* kSignPrefix = "SM_MINIMAP_MAP01_sign";
constexpr const char* kSidePrefix = "SM_MINIMAP_MAP01_sideSign";
constexpr const char* kMultiPrefix = "SM_MINIMAP_MAP01_multiSign";
constexpr const char* kButtonPrefix = "SM_MINIMAP_MAP01_BUTTON_";

// Cuts the folders and everything from the first dot: "a/b/quest01.x.txt" gives "quest01". This
// short name is the key into questTexts, the end of the panel's picture path and the name reported
// when a mission starts, so the three must agree. No asset gives an empty name.
std::string AssetName(const std::shared_ptr<engine::TextAsset>& asset) {
    if (!asset) return {};
    std::string name = asset->Name();
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

void SetMat(engine::Object* obj, const std::shared_ptr<engine::Material>& mat) {
    if (!obj || !mat) return;
    if (auto* r = obj->GetComponentInChildren<engine::Renderable>(true)) r->SetSharedMaterial(mat);
}

// Empty text gives no lines at all, and a line break at the very end adds no empty one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Reads the number behind the first mark: "sign|2" gives 2. A missing mark, no digits or a number
// too large for int give -1, which the callers turn away as out of range.
int NumberAfter(const std::string& name, char mark) {
    auto at = name.find(mark);
    if (at == std::string::npos) return -1;
    try {
        return std::stoi(name.substr(at + 1));
    } catch (...) {
        return -1;
    }
}

}  // namespace

void Orvek_UI_Map::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("equipmentForQuestReward", equipmentForQuestReward);
    s.Field("tutorQuest", tutorQuest);
    s.Field("mainQuest", mainQuest);
    s.Field("sideQuest", sideQuest);
    s.Field("multiQuest", multiQuest);
    s.Field("signObjs", signObjs);
    s.Field("matMainQuestIcon", matMainQuestIcon);
    s.Field("sideSignObj", sideSignObj);
    s.Field("multiSignObjs", multiSignObjs);
    s.Field("matMultiQuestLockIcons", matMultiQuestLockIcons);
    s.Field("roadObj", roadObj);
    s.Field("homeObj", homeObj);
    s.Field("indicationObj", indicationObj);
    s.Field("questMaskObj", questMaskObj);
    s.Field("questInfoObj", questInfoObj);
    s.Field("questDesc_Buttons", questDesc_Buttons);
    s.Field("roadHeihtRaiseDeltaTime", roadHeihtRaiseDeltaTime);
}

// The title goes in as the quest's asset name and comes out as the text to show. If the quest is
// not found, the arguments keep what the caller put in them, so OpenPanel fills them with
// placeholders first.
void Orvek_UI_Map::GetQuestInfo(std::string& title, std::string& content, std::string& number, std::string& level,
                                std::string& summary) {
    if (!questTexts) {
        // The documents are read once, on the first panel, and kept. If two share a short name the
        // first one stays, in the order tutor, main, side, multi; one that cannot be read gets no
        // entry.
        questTexts.emplace();
        for (const auto* documents : {&tutorQuest, &mainQuest, &sideQuest, &multiQuest})
            for (const auto& document : *documents)
                if (document)
                    if (auto text = flow::ReadQuestText(document->Text()))
                        questTexts->emplace(AssetName(document), std::move(*text));
    }
    auto found = questTexts->find(title);
    if (found == questTexts->end()) {
        engine::log::Error("No Quest Info of {}", title);
        return;
    }
    const flow::QuestText* row = &found->second;
    title = row->title;
    content = row->description;
    number = row->number;
    level = row->level;
    summary = row->summary;
}

void Orvek_UI_Map::OnCreate() {
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
    // A message opened by a finger that met a sign while the last map was already on its way out went with that
    // map, unanswered; its lock must not freeze this one.
    bLocked = false;
}

void Orvek_UI_Map::FitIslandToScreen() {
    // The island is painted for the widest screen; a narrower one sees more sea above and below instead of
    // losing the gates at the island's ends.
    engine::Object* cam = cmr.Get();
    auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    const glm::ivec2 screen = engine::Camera::LogicalScreen();
    if (!camera || !camera->orthographic || screen.y <= 0) return;
    constexpr float kWidest = 1136.0f / 640.0f;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // The visible width is the size times the aspect, so this keeps the width of the widest
    // screen. At 4:3 the size grows by 1.775 / 1.333, about 1.33. It multiplies the camera's
    // present value, so a second call on a narrow screen would zoom out again.
    if (aspect < kWidest) camera->orthographicSize *= kWidest / aspect;
}

void Orvek_UI_Map::OnStart() {
    CheckCamera();
    FitIslandToScreen();
    if (!equipmentForQuestReward) engine::log::Error("Miss equipmentForQuestReward!!");
    flow::SetActive(questMaskObj.Get(), false);
    ShrinkPanel();
    const int done = Orvek_PlayerPref::mainMissionIndex;
    if (engine::Object* road = roadObj.Get()) {
        glm::vec3 p = road->LocalPosition();
        // The road starts at the height reached for the last finished mission, and GrowRoad raises
        // it to the next. With 3 done it starts at limit 2 and grows to limit 3; from 9 on it
        // rests at limit 8. SetupSigns must come later, as the tutorial puts the road back to
        // zero.
        road->SetLocalPosition(done >= 1 ? glm::vec3(p.x, flow::kRoadHeightLimit[std::min(done, 9) - 1], p.z)
                                         : glm::vec3(0));
    }
    SetupSigns();
    CheckConnection();
}

void Orvek_UI_Map::SetupSigns() {
    const bool tq1 = Orvek_PlayerPref::bFinishedTQ1, tq2 = Orvek_PlayerPref::bFinishedTQ2;
    // Until both tutorial quests are done the map shows one sign and nothing else to choose. If
    // the first is open it is offered, whatever the second flag says.
    if (!tq1 || !tq2) {
        const int index = tq1 ? 1 : 0;
        const glm::vec3 where = tq1 ? glm::vec3(-3.6f, 0, -1.3f) : glm::vec3(-4.8f, 0, 0.4f);
        if (engine::Object* road = roadObj.Get()) road->SetLocalPosition(glm::vec3(0));
        // Zero switches GrowRoad off for good, since it restarts its interval only after counting
        // down from a positive one.
        roadHeihtRaiseDeltaTime = 0;
        // The node is filled here because a touch on the tutorial sign opens the panel without
        // choosing one.
        currentNode = {index, where, index < static_cast<int>(tutorQuest.size()) ? tutorQuest[index] : nullptr};
        if (engine::Object* sign = sideSignObj.Get()) {
            sign->SetLocalPosition(where);
            sign->SetActive(true);
            sign->SetName("TutorQuest|" + std::to_string(index + 1));
        }
        for (auto& s : signObjs)
            if (s.Get()) s.Get()->Destroy();
        for (auto& s : multiSignObjs)
            if (s.Get()) s.Get()->Destroy();
        flow::SetActive(homeObj.Get(), false);
        return;
    }
    const int next = Orvek_PlayerPref::mainMissionIndex;
    for (int i = 0; i < static_cast<int>(signObjs.size()); ++i) {
        engine::Object* sign = signObjs[i].Get();
        if (!sign) continue;
        engine::Object* shadow = sign->Find("SM_MINIMAP_MAP01_shadow");
        engine::Object* board = sign->Find("SM_MINIMAP_MAP01_sign");
        // Finished missions keep a still sign and the current one gets its own icon. Later ones
        // are hidden together with their board and shadow, so showing such a sign again means
        // switching the parts on too, as GrowRoad does.
        if (i < next) {
            flow::StopClips(shadow);
            flow::StopClips(board);
        } else if (i == next) {
            SetMat(board, matMainQuestIcon);
        } else {
            sign->SetActive(false);
            flow::SetActive(board, false);
            flow::SetActive(shadow, false);
        }
    }
    // Two copies of the side-sign template, parked under the island until a quest is drawn for them.
    if (engine::Object* tmpl = sideSignObj.Get()) {
        for (int i = 0; i < flow::kSideSigns; ++i) {
            engine::Object* copy = GetWorld().Clone(*tmpl, tmpl->Parent());
            // The copy needs the template's exact name, because OnTouchHit knows side signs by
            // that prefix.
            copy->SetName(tmpl->Name());
            copy->SetLocalPosition(tmpl->LocalPosition() - glm::vec3(0, 22, 0));
            copy->SetActive(false);
            sideSignObjs.emplace_back(copy);
        }
        tmpl->Destroy();
    }
    const int lv = Orvek_PlayerPref::lv;
    // This loop changes how closed gates look; the level itself is checked again in OnTouchHit
    // when one is touched.
    for (int i = flow::FirstLockedGate(lv); i < static_cast<int>(multiSignObjs.size()); ++i) {
        engine::Object* gate = multiSignObjs[i].Get();
        if (!gate) continue;
        engine::Object* board = gate->Find("SM_MINIMAP_MAP01_sign");
        engine::Object* shadow = gate->Find("SM_MINIMAP_MAP01_shadow");
        // Slot i is the level plate of gate i, while slots 5 and 6 are shared by the boards and
        // shadows of closed gates. A missing slot gives null, and SetMat then leaves the old
        // material.
        auto mat = [&](size_t k) { return k < matMultiQuestLockIcons.size() ? matMultiQuestLockIcons[k] : nullptr; };
        SetMat(board, mat(5));
        SetMat(gate->Find("SM_MINIMAP_MAP01_sign/SM_MINIMAP_MAP01_level"), mat(i));
        SetMat(gate->Find("SM_MINIMAP_MAP01_shadow/SM_MINIMAP_MAP01_shadow"), mat(6));
        flow::StopClips(shadow);
        flow::StopClips(board);
    }
    subMissionListAll.clear();
    for (int index : flow::SideQuestPool(lv)) {
        auto [x, z] = flow::SideSignPosition(index);
        subMissionListAll.push_back(
            {index, {x, 0, z}, index < static_cast<int>(sideQuest.size()) ? sideQuest[index] : nullptr});
    }
    // Drops random entries until there is one for each sign, so a pool of five loses three and the
    // two left keep their order. A smaller pool stays whole and the spare signs remain parked.
    while (static_cast<int>(subMissionListAll.size()) > flow::kSideSigns)
        subMissionListAll.erase(subMissionListAll.begin() +
                                engine::Random::Range(0, static_cast<int>(subMissionListAll.size())));
    for (int i = 0; i < static_cast<int>(sideSignObjs.size()) && i < static_cast<int>(subMissionListAll.size()); ++i) {
        engine::Object* sign = sideSignObjs[i].Get();
        if (!sign) continue;
        sign->SetActive(true);
        sign->SetLocalPosition(subMissionListAll[i].signPosition);
        // The number is a place in subMissionListAll, not the quest's index, so the list must keep
        // its order once the signs are named.
        sign->SetName(sign->Name() + "|" + std::to_string(i));
    }
}

// A client at least as new as the server connects; an older one gets the update message instead.
// The interval is set before the attempt so that OnUpdate does not follow with a second one at
// once.
void Orvek_UI_Map::CheckConnection() {
    if (Orvek_Sys::version >= Orvek_Sys::versionOnServer) {
        if (!CoopScreens::Connected() && reconnectInterval <= 0) {
            reconnectInterval = 10;
            TryToConnect();
        }
    } else if (PlatformBridges::bNetworkVersionSuccess()) {
        NewVersionTip();
    }
}

void Orvek_UI_Map::TryToConnect() { CoopScreens::Connect(); }

void Orvek_UI_Map::NewVersionTip() {
    if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kNetworkMessage)) {
        // bLocked is static, so the answer needs no pointer to this map and can still run after
        // the map has gone.
        dlg->SetDialog("New version available!", [] { bLocked = false; });
        bLocked = true;
    }
}

// Raises the road by 0.1 every 0.2 seconds, half a unit a second, up to the limit of the current
// mission. Stopping at 9 keeps the index within the limits.
void Orvek_UI_Map::GrowRoad(float dt) {
    const int done = Orvek_PlayerPref::mainMissionIndex;
    if (roadHeihtRaiseDeltaTime <= 0 || done >= 9) return;
    roadHeihtRaiseDeltaTime -= dt;
    if (roadHeihtRaiseDeltaTime > 0) return;
    roadHeihtRaiseDeltaTime = 0.2f;
    engine::Object* road = roadObj.Get();
    if (!road) return;
    glm::vec3 p = road->LocalPosition();
    float next = p.y + 0.1f;
    // The extra 0.05 is half a step, so rounding cannot cost the last one. With a limit of 1.0,
    // the step to 1.0 is taken and the step to 1.1 is not.
    if (next < flow::kRoadHeightLimit[done] + 0.05f) {
        road->SetLocalPosition({p.x, next, p.z});
        return;
    }
    if (done < static_cast<int>(signObjs.size())) {
        engine::Object* sign = signObjs[done].Get();
        // Once the road has arrived this is reached every 0.2 seconds, and the test lets a hidden
        // sign be shown just once.
        if (sign && !sign->ActiveSelf()) {
            sign->SetActive(true);
            for (const char* part : {"SM_MINIMAP_MAP01_shadow", "SM_MINIMAP_MAP01_sign",
                                     "SM_MINIMAP_MAP01_shadow/Bone01", "SM_MINIMAP_MAP01_sign/Bone01"})
                flow::SetActive(sign->Find(part), true);
            if (engine::Object* bone = sign->Find("SM_MINIMAP_MAP01_sign/Bone01"))
                for (engine::Object* c : bone->Children()) c->SetActive(true);
        }
    }
}

void Orvek_UI_Map::ShrinkPanel() {
    if (engine::Object* panel = questInfoObj.Get()) {
        // The clip is stopped first so that it cannot go on moving the panel after the scale is
        // set. The panel stays active, merely too small to see, until the "quest" clip is played
        // on it again.
        flow::StopClips(panel);
        panel->SetLocalScale(glm::vec3(0.001f));
    }
}

void Orvek_UI_Map::ClosePanelTexts() {
    for (auto& t : panelTexts)
        if (t.Get()) t.Get()->Destroy();
    panelTexts.clear();
}

void Orvek_UI_Map::ShowButtons(bool solo) {
    for (int i = 0; i < static_cast<int>(questDesc_Buttons.size()); ++i)
        flow::SetActive(questDesc_Buttons[i].Get(), (i < 2) == solo);
}

void Orvek_UI_Map::OpenPanel() {
    engine::Object* panel = questInfoObj.Get();
    flow::SetActive(questMaskObj.Get(), true);
    std::string quest = AssetName(currentNode.questAsset);
    if (panel) {
        std::string path = "FBX/Map/MINIMAP/MAP01/QuestAimAtlas/MAT_" + quest;
        engine::log::Info("{}", path);
        flow::SetMaterial(panel->Find("SM_MINIMAP_MAP01_target"), path);
        flow::PlayClip(panel, "quest");
    }
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Paper);
    std::string title = quest, content = "none", number = "none", level = "none", summary = "none";
    GetQuestInfo(title, content, number, level, summary);
    // The texts are made anew for each opening, so those of the last quest must go first or both
    // would show.
    ClosePanelTexts();
    if (!panel) return;
    // Each row is its own object, laid flat on the panel; a larger z stands lower down.
    auto text = [&](const char* name, const std::string& value, float cell, float z, int align) {
        engine::Object* obj = GetWorld().CreateObject(name);
        obj->SetParent(panel, false);
        obj->SetLayer(panel->Layer());
        obj->SetLocalPosition({0, 0.1f, z});
        flow::WriteText(obj, "OrvekFont_Mission", value, 0, cell, {-90, 0, 0}, align);
        panelTexts.emplace_back(obj);
    };
    text("questDesc_TitleObj", title, 0.9f, -3, 1);
    // Outlined letters as tall as the lines' spacing would meet those of the next line and the title's, so they
    // are set smaller than their spacing, a little below the title. A long description (six lines) closes up its
    // lines to end above the amount. The longest panel (six lines and a two-line aim) leaves about a tenth of a
    // unit between any two rows and above the buttons.
    auto lines = Lines(content);
    constexpr float kFirstLine = -2.25f, kLastLine = 0.05f;
    // Five lines would get 2.3 / 4 = 0.575 and are held to 0.5, so they end at -0.25. Six get 2.3
    // / 5 = 0.46 and end exactly at 0.05. A single line needs no pitch, and the test also avoids
    // dividing by zero.
    const float pitch =
        lines.size() > 1 ? std::min(0.5f, (kLastLine - kFirstLine) / static_cast<float>(lines.size() - 1)) : 0;
    for (size_t j = 0; j < lines.size(); ++j)
        text("questDesc_DescriptionObj", lines[j], 0.4f, kFirstLine + pitch * static_cast<float>(j), 1);
    text("questDesc_NumberObj", number, 1.05f, 0.79f, 0);
    text("questDesc_LevelObj", level, 0.72f, 1.52f, 0);
    auto aims = Lines(summary);
    // The panel has room for two lines of the aim; further ones are not shown.
    if (!aims.empty()) text("questDesc_AimObj", aims[0], 0.54f, 2.09f, 1);
    if (aims.size() > 1) text("questDesc_AimObj", aims[1], 0.54f, 2.64f, 1);
}

void Orvek_UI_Map::StartMission() {
    // A start without a chosen quest would load a mission with nothing to do.
    if (!currentNode.questAsset || !equipmentForQuestReward) return;
    Orvek_S_QuestParse::mapLinkList.clear();
    // The old quest is cleared before parsing, so the test below tells whether this one was
    // accepted, and a refused one leaves the player on the map.
    Orvek_S_QuestParse::ResetQuest();
    Orvek_S_QuestParse::ParseCurrentAcceptQuest(*currentNode.questAsset, *equipmentForQuestReward);
    if (!Orvek_S_QuestParse::currentQuest) return;
    Orvek_S_QuestParse::GoToMapFrom("0|Orvek_UI_Map|port1", false);
    Orvek_DataCollection::Instance().MissionStarted(AssetName(currentNode.questAsset));
    // This holds the moment of the start, not a duration, while the three counters begin at zero.
    Orvek_PlayerPref::currentQuestGainTime = static_cast<float>(engine::Time::TimeSinceStart());
    Orvek_PlayerPref::currentQuestGainKills = 0;
    Orvek_PlayerPref::currentQuestGainGold = 0;
    Orvek_PlayerPref::currentQuestGainBottle = 0;
}

void Orvek_UI_Map::OnTouchHit(int phase, const std::string& name, engine::Object* hit) {
    using flow::StartsWith;
    const bool button = StartsWith(name, kButtonPrefix);
    const bool tutor = StartsWith(name, "TutorQuest|");
    const bool side = StartsWith(name, kSidePrefix);
    const bool multi = StartsWith(name, kMultiPrefix);
    // Side signs and gates have prefixes of their own, which leaves the numbered main signs to
    // this one.
    const bool main = !side && !multi && StartsWith(name, kSignPrefix);
    if (phase == flow::kBegan) {
        if (button) {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            flow::PlayClip(hit, "button");
        } else if (main || side || tutor) {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
        }
        return;
    }
    if (phase != flow::kEnded) return;
    if (tutor) {
        ShowButtons(true);
        OpenPanel();
    } else if (main) {
        int number = 0;
        try {
            // The prefix is 21 characters long, so the number follows directly:
            // "SM_MINIMAP_MAP01_sign3" gives 3 and quest index 2. A name that ends at the prefix
            // makes stoi throw, and the touch is dropped.
            number = std::stoi(name.substr(21));
        } catch (...) {
            return;
        }
        // The mission index is not asked here: SetupSigns hides the signs of later missions, and
        // finished ones can be opened again.
        if (number < 1 || number > static_cast<int>(mainQuest.size())) return;
        currentNode = {number - 1, glm::vec3(0), mainQuest[number - 1]};
        ShowButtons(true);
        OpenPanel();
    } else if (side) {
        int i = NumberAfter(name, '|');
        if (i < 0 || i >= static_cast<int>(subMissionListAll.size())) return;
        currentNode = subMissionListAll[i];
        ShowButtons(true);
        OpenPanel();
    } else if (multi) {
        int i = NumberAfter(name, '|');
        if (i < 0 || i >= static_cast<int>(flow::kMultiMissionLevelLimit.size())) return;
        if (Orvek_PlayerPref::lv < flow::kMultiMissionLevelLimit[i]) {
            engine::log::Info("Player Level : {}       Mission Level : {}", Orvek_PlayerPref::lv,
                              flow::kMultiMissionLevelLimit[i]);
            // Ends the touch loop in OnUpdate, so another finger in the same frame cannot open
            // something else.
            ignoreRestOfFrame = true;
        } else if (!CoopScreens::Connected()) {
            if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kNetworkMessage)) {
                dlg->SetDialog("You are disconnected.", [] { bLocked = false; });
                bLocked = true;
            }
            ignoreRestOfFrame = true;
        } else if (i < static_cast<int>(multiQuest.size()) && multiQuest[i] && equipmentForQuestReward) {
            currentNode = {i, glm::vec3(0), multiQuest[i]};
            ShowButtons(false);
            Orvek_S_QuestParse::mapLinkList.clear();
            Orvek_S_QuestParse::ResetQuest();
            // A co-op quest is parsed as soon as its gate is touched, while a solo quest waits for
            // StartMission. Leaving the panel keeps it parsed, and the next choice resets it.
            Orvek_S_QuestParse::ParseCurrentAcceptQuest(*multiQuest[i], *equipmentForQuestReward);
            // Gates count from 0 and these difficulties from 5, so gate 2 gives 7.
            multiRoomDifficulty = i + 5;
            OpenPanel();
        }
    } else if (StartsWith(name, "SM_MINIMAP_MAP01_BUTTON_home")) {
        Orvek_S_LevelManager::BackToVillage();
    } else if (name == "SM_MINIMAP_MAP01_BUTTON_start") {
        StartMission();
    } else if (name == "SM_MINIMAP_MAP01_BUTTON_back") {
        ClosePanelTexts();
        flow::SetActive(questMaskObj.Get(), false);
        ShrinkPanel();
    } else if (name == "SM_MINIMAP_MAP01_BUTTON_quickgame") {
        ClosePanelTexts();
        ShrinkPanel();
        CoopScreens::Lobby(name);
    } else if (name == "SM_MINIMAP_MAP01_BUTTON_room") {
        ShrinkPanel();
        CoopScreens::Lobby(name);
    } else if (name == "SM_MINIMAP_MAP01_BUTTON_room_back") {
        flow::PlayClip(questInfoObj.Get(), "quest");
        CoopScreens::Lobby(name);
    } else if (button || StartsWith(name, "SM_MINIMAP_MAP01_Network_room_newRoom_Info")) {
        CoopScreens::Lobby(name);
    }
}

void Orvek_UI_Map::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (reconnectInterval > 0) reconnectInterval -= dt;
    // Keep trying while the map is open, so a server that comes up later is found.
    if (Orvek_Sys::version >= Orvek_Sys::versionOnServer && !CoopScreens::Connected() && reconnectInterval <= 0) {
        reconnectInterval = 10;
        TryToConnect();
    }
    // The lock is tested after the reconnecting, so attempts go on behind an open message while
    // the road and the touches stand still.
    if (bLocked) return;
    GrowRoad(dt);
    ignoreRestOfFrame = false;
    uint32_t mask = engine::LayerMask::GetMask({"MiniMapSign"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 200)) OnTouchHit(t.phase, hit->name, hit->object);
        // Tested after each touch, since the one just handled may have opened a message that the
        // next finger must not reach past.
        if (ignoreRestOfFrame || bLocked) break;
    }
}
