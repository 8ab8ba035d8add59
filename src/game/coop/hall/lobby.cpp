/*
 * Turns touches in the co-op lobby into actions: a card opens the room boards, the village and
 * solo buttons leave the scene. Orvek_UI_Network casts a ray through each touch; a released card
 * loads its level ranges and quest, then runs Orvek_UI_NetworkRoom, which shows one of three
 * boards. Both share Orvek_Sys::bFixed: the switcher sets it while boards are open, and the
 * controller then reads no touches. LobbyBoard gives the boards their slide clips, their lock, the
 * reply timeout and the binding to the current connection. What follows a clip runs from
 * Orvek_Timer under a step name, which the board must remove before it goes.
 */
#include "game/coop/hall/lobby.h"

#include <pugixml.hpp>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/coop/hall/start.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/ray_screen.h"

ENGINE_COMPONENT(SceneInfo);
ENGINE_COMPONENT(Orvek_UI_Network);
ENGINE_COMPONENT(Orvek_UI_NetworkRoom);

namespace {
constexpr const char* kScale = "Anim_sceneIconScale";

void StopClip(engine::Object* obj, const char* clip) {
    if (!obj) return;
    if (auto* anim = obj->GetComponent<engine::Animation>()) anim->Stop(clip);
}
}  // namespace

// Scene entries ------------------------------------------------------------------------------------------------

void SceneInfo::Describe(engine::Schema& s) {
    s.Field("m_anim", m_anim);
    s.Field("m_collider", m_collider);
    s.Field("m_config", m_config);
    s.Field("m_questCfg", m_questCfg);
    s.Field("m_equipmentCfg", m_equipmentCfg);
}

// False does not have to mean failure: a second call also returns it, with m_text still filled
// from the first. Until this has run once, GetLevelInfo answers 0 and 0.
bool SceneInfo::Initialize() {
    if (m_isInit || !m_config) return false;
    m_text = Utils::TableText(m_config.get());
    m_isInit = true;
    return true;
}

// Parses the kept text anew on each call. Both results are zeroed first, so every early return
// leaves 0 and 0. Difficulty 2 reads the root's "Hero" child; slot 0 of the names is null, and the
// range check keeps it from being looked up.
void SceneInfo::GetLevelInfo(int difficulty, int& minLevel, int& maxLevel) const {
    minLevel = maxLevel = 0;
    static constexpr const char* kNames[] = {nullptr, "Knight", "Hero", "Martyr"};
    if (!m_isInit || difficulty < 1 || difficulty > 3) return;
    pugi::xml_document doc;
    if (!doc.load_string(m_text.c_str())) return;
    pugi::xml_node node = doc.document_element().child(kNames[difficulty]);
    if (!node) return;
    minLevel = node.attribute("minLevel").as_int(0);
    maxLevel = node.attribute("maxLevel").as_int(0);
}

// The old links are cleared before the documents are checked, so a false return does not leave
// another card's links behind. It does not depend on Initialize, which reads a different document.
bool SceneInfo::ParseQuest() const {
    Orvek_S_QuestParse::ResetQuest();
    Orvek_S_QuestParse::mapLinkList.clear();
    if (!m_questCfg || !m_equipmentCfg) return false;
    Orvek_S_QuestParse::ParseCurrentAcceptQuest(*m_questCfg, *m_equipmentCfg);
    return true;
}

// The camera may sit on the given object or below it. With no camera the result is empty, which
// Hits counts as a miss, so callers need no check of their own.
std::optional<engine::RaycastHit> LobbyRays::Cast(engine::Object* cam, const UITouchInner& touch) {
    auto* camera = cam ? cam->GetComponentInChildren<engine::Camera>() : nullptr;
    if (!camera) return std::nullopt;
    engine::Ray ray = camera->ScreenPointToRay(glm::vec3(touch.position, 0));
    return engine::Physics::Raycast(ray.origin, ray.direction, 10);
}

// The scene controller -----------------------------------------------------------------------------------------

void Orvek_UI_Network::Describe(engine::Schema& s) {
    s.Field("m_sceneInfoList", m_sceneInfoList);
    s.Field("m_camera", m_camera);
    s.Field("m_soloAnim", m_soloAnim);
    s.Field("m_soloCollider", m_soloCollider);
    s.Field("m_villageAnim", m_villageAnim);
    s.Field("m_villageCollider", m_villageCollider);
    s.Field("m_networkRoomScript", m_networkRoomScript);
}

Orvek_UI_Network* Orvek_UI_Network::Current() { return engine::World::Current().FindObjectOfType<Orvek_UI_Network>(); }

void Orvek_UI_Network::OnCreate() {
    coop::EnsureTimer();
    coop::CoopStart::Reset();
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
    // No quest is ready after this; a released card or a starting room parses one.
    Orvek_S_QuestParse::mapLinkList.clear();
    Orvek_S_QuestParse::ResetQuest();
}

void Orvek_UI_Network::OnStart() {
    // A lobby entered with no session (the server was down on the map) makes one, or it could only be left.
    if (!Orvek_Network::Instance().IsConnected() && !Orvek_Network::Instance().RNetObjectInstance())
        coop::TryToConnect();
    flow::PlayClip(m_soloAnim.Get(), "Anim_slingChainDown");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainDown);
}

// Difficulties count from 1 and the list from 0. With three filled entries 1 to 3 pass while 0 and
// 4 fail, and an empty handle in a slot fails too. ParseQuest relies on this check before it
// dereferences the entry.
bool Orvek_UI_Network::HasScene(int difficulty) const {
    return difficulty >= 1 && difficulty <= static_cast<int>(m_sceneInfoList.size()) &&
           m_sceneInfoList[difficulty - 1].Get() != nullptr;
}

bool Orvek_UI_Network::ParseQuest(int difficulty) {
    if (!HasScene(difficulty)) return false;
    return m_sceneInfoList[difficulty - 1].Get()->ParseQuest();
}

void Orvek_UI_Network::UpdateDifficultyLevelInfo(Orvek_UI_NetworkRoomDifficulty* board, SceneInfo* entry) {
    if (!board || !entry) return;
    // Writes all four slots, also those without a range (slot 0 has none), so figures from the
    // card opened before are overwritten with 0 and 0.
    for (int d = 0; d < 4; ++d) {
        int lo = 0, hi = 0;
        entry->GetLevelInfo(d, lo, hi);
        board->SetLevelInfo(d, lo, hi);
    }
}

// A press only gives feedback; the release acts, by where the finger lifts and not by where it
// went down. A touch that lands on a button ends the method, so at most one button answers per
// frame.
void Orvek_UI_Network::OnUpdate() {
    if (Orvek_Sys::bFixed) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        auto hit = LobbyRays::Cast(m_camera.Get(), t);
        SceneInfo* entry = nullptr;
        if (hit)
            for (auto& e : m_sceneInfoList)
                if (SceneInfo* info = e.Get(); info && LobbyRays::Hits(hit, info->m_collider)) {
                    // The first match in list order wins. An entry with no collider cannot match,
                    // because Hits needs a live object.
                    entry = info;
                    break;
                }
        if (t.phase == flow::kBegan) {
            if (LobbyRays::Hits(hit, m_villageCollider)) {
                flow::PlayClip(m_villageAnim.Get(), "button");
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                return;
            }
            if (LobbyRays::Hits(hit, m_soloCollider)) {
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                return;
            }
            if (entry) {
                if (entry->m_anim.Get()) {
                    // The card pressed before is stopped while the handle still points to it;
                    // after the assignment below it could not be reached. The finger is kept so
                    // that its release away from the buttons can stop the clip as well.
                    StopClip(m_lastClickSceneButtonAnim.Get(), kScale);
                    m_clickSceneButtonFingerID = t.fingerId;
                    m_lastClickSceneButtonAnim = entry->m_anim;
                    flow::PlayClip(entry->m_anim.Get(), "button");
                }
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                return;
            }
            continue;
        }
        if (LobbyRays::Hits(hit, m_villageCollider)) {
            // The connection ends and the player goes home: a village button that left the player here, cut off,
            // would only strand them.
            Orvek_Network::Instance().Disconnect();
            Orvek_PlayerPref::bBackToVillage = true;
            Orvek_S_LevelManager::BackToVillage();
            return;
        } else if (LobbyRays::Hits(hit, m_soloCollider)) {
            flow::PlayClip(m_soloAnim.Get(), "Anim_slingChainUp");
            Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainUp);
            Orvek_Network::Instance().Disconnect();
            Orvek_S_LevelManager::LoadLevel("Orvek_UI_Map", false, true);
            return;
        } else if (entry) {
            // Must come before UpdateDifficultyLevelInfo, which would otherwise read empty text
            // and give the board 0 and 0 throughout.
            entry->Initialize();
            entry->ParseQuest();
            if (Orvek_UI_NetworkRoom* boards = m_networkRoomScript.Get())
                UpdateDifficultyLevelInfo(boards->DifficultyScript(), entry);
            if (m_lastClickSceneButtonAnim.Get()) {
                StopClip(m_lastClickSceneButtonAnim.Get(), kScale);
                m_clickSceneButtonFingerID = -1;
            }
            if (Orvek_UI_NetworkRoom* boards = m_networkRoomScript.Get()) boards->Run();
            coop::CoopStart::HandWaves(entry->m_config);
            return;
        }
        // A release that met no button ends the press effect, but only for the finger that pressed
        // the card: with two fingers down, lifting the other one leaves it alone. -1 stands for no
        // finger.
        if (!entry && t.fingerId == m_clickSceneButtonFingerID) {
            StopClip(m_lastClickSceneButtonAnim.Get(), kScale);
            m_clickSceneButtonFingerID = -1;
        }
    }
}

// The board switcher -------------------------------------------------------------------------------------------

void Orvek_UI_NetworkRoom::Describe(engine::Schema& s) {
    s.Field("m_difficultyScript", m_difficultyScript);
    s.Field("m_previewScript", m_previewScript);
    s.Field("m_waitScript", m_waitScript);
    s.Field("m_maskObj", m_maskObj);
}

// All boards begin disabled, without a clip, until SwitchPanel runs one.
void Orvek_UI_NetworkRoom::OnStart() {
    if (auto* b = m_difficultyScript.Get()) b->End();
    if (auto* b = m_previewScript.Get()) b->End();
    if (auto* b = m_waitScript.Get()) b->End();
}

void Orvek_UI_NetworkRoom::OnUpdate() {
    // The boards hear the room even while hidden, so the always-enabled switcher keeps them bound.
    if (auto* b = m_difficultyScript.Get()) b->EnsureBound();
    if (auto* b = m_previewScript.Get()) b->EnsureBound();
    if (auto* b = m_waitScript.Get()) b->EnsureBound();
}

// The room list is the way in; the difficulty and waiting boards are reached from it.
void Orvek_UI_NetworkRoom::Run() {
    Orvek_Sys::bFixed = true;
    SwitchPanel(PREVIEW);
    flow::SetActive(m_maskObj.Get(), true);
}

// Lifts the freeze and the mask but leaves the boards as they are, so the board that closes must
// disable itself first.
void Orvek_UI_NetworkRoom::End() {
    Orvek_Sys::bFixed = false;
    flow::SetActive(m_maskObj.Get(), false);
}

// A number outside 0 to 2 changes nothing. Panel 2 runs the waiting board and then disables the
// other two; for a board already hidden that has no further effect.
void Orvek_UI_NetworkRoom::SwitchPanel(int panel) {
    // The order must follow PanelType, since the panel number is used as the index.
    LobbyBoard* boards[3] = {m_difficultyScript.Get(), m_previewScript.Get(), m_waitScript.Get()};
    if (panel < 0 || panel > 2) return;
    if (boards[panel]) boards[panel]->Run();
    for (int i = 0; i < 3; ++i)
        if (i != panel && boards[i]) boards[i]->End();
}

// What the boards share ----------------------------------------------------------------------------------------

void LobbyBoard::DescribeBoard(engine::Schema& s) {
    s.Field("m_camera", m_camera);
    s.Field("m_networkRoomScript", m_networkRoomScript);
    s.Field("m_panelAnim", m_panelAnim);
    s.Field("m_indication", m_indication);
}

// A missing object, animation or clip gives 0, so the step that waits for the clip is added with
// no delay and the board still unlocks.
float LobbyBoard::ClipLength(const std::string& clip) const {
    engine::Object* board = m_panelAnim.Get();
    auto* anim = board ? board->GetComponent<engine::Animation>() : nullptr;
    const engine::AnimationState* state = anim ? anim->Find(clip) : nullptr;
    return state ? state->Length() : 0;
}

// Cheap enough to call every frame, as an unchanged connection returns at once. When the
// connection goes, null is recorded, so the next one differs and is bound.
void LobbyBoard::EnsureBound() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (object == boundTo) return;
    boundTo = object;  // the old connection went with its listeners, and the old transport with its handlers
    if (object) Listen(object, true);
}

// boundTo is only compared, not dereferenced, because the connection it names may be gone.
// Listeners are taken off only when that same connection is still the current one.
void LobbyBoard::Unbind() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (object && object == boundTo) Listen(object, false);
    boundTo = nullptr;
}

void LobbyBoard::Run() {
    SetEnabled(true);
    m_isPanelLocking = true;
    flow::PlayClip(m_panelAnim.Get(), "Anim_roomDown");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainDown);
    // A step left from an earlier opening would unlock the board in the middle of this clip.
    RemoveSteps({"PanelDown"});
    Orvek_Timer::GetInstance().Add(ClipLength("Anim_roomDown"), {this, "PanelDown", [this] {
                                                                     m_isPanelLocking = false;
                                                                     return false;
                                                                 }});
}

// The callback holds `this`, so each step name passed here must also stand in the RemoveSteps list
// of that board's OnDestroy. Removing the same step first means that a repeated call replaces the
// pending one.
void LobbyBoard::Leave(const std::string& step, std::function<void()> then) {
    m_isPanelLocking = true;
    flow::PlayClip(m_panelAnim.Get(), "Anim_roomUp");
    Orvek_Timer::GetInstance().Remove({this, step, nullptr});
    Orvek_Timer::GetInstance().Add(ClipLength("Anim_roomUp"), {this, step, [this, then = std::move(then)] {
                                                                   // Unlocks before going on: if `then` opened this
                                                                   // board again, unlocking afterwards would undo the
                                                                   // new lock.
                                                                   m_isPanelLocking = false;
                                                                   then();
                                                                   return false;
                                                               }});
}

void LobbyBoard::Press(const engine::Handle<engine::Object>& button) {
    flow::PlayClip(button.Get(), "button");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
}

void LobbyBoard::RemoveSteps(std::initializer_list<const char*> steps) {
    for (const char* step : steps) Orvek_Timer::GetInstance().Remove({this, step, nullptr});
}

void LobbyBoard::StartWait() {
    m_time = 0;
    m_isTiming = true;
    m_isPanelLocking = true;
    flow::SetActive(m_indication.Get(), true);
}

// Leaves the panel lock alone. A timeout or a failed creation clears it separately, while a
// successful join keeps it until the board has swung away.
void LobbyBoard::StopWait() {
    m_isTiming = false;
    m_time = 0;
    flow::SetActive(m_indication.Get(), false);
}

// With a limit of 10 and frames of 0.5 seconds, the twentieth call ends the wait and unlocks the
// board. The request itself is not withdrawn, so a later join reply is still followed while the
// board is enabled.
void LobbyBoard::TickWait() {
    if (!m_isTiming) return;
    m_time += engine::Time::DeltaTime();
    if (m_time < m_maxTime) return;
    StopWait();
    m_isPanelLocking = false;
}
