/*
 * Drives quick match from a pressed card to a started run. Releasing a card loads its quest and
 * requests the room list; the list event then joins or makes a room, and the join event opens the
 * waiting panel. A repeating timer check refreshes the member count there and either starts the
 * run or lets regroup act. The two network waits share one clock, m_time with m_isTiming, and
 * Orvek_Sys::bFixed keeps the cards from reacting during the waits and while the panel is up.
 */
#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "game/coop/command_handler.h"
#include "game/coop/hall/lobby.h"
#include "game/coop/hall/start.h"
#include "game/coop/quick_match.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/ray_screen.h"
#include "net/requests.h"

ENGINE_COMPONENT(QuickMatchInfo);
ENGINE_COMPONENT(Orvek_NetworkQuickMatch);

namespace {
constexpr const char* kScale = "Anim_sceneIconScale";

// Used for log lines only. Values outside the table give a question mark: 0 is NONE, 9 is LV40, 10
// is "?".
const char* DifficultyName(int difficulty) {
    static constexpr const char* kNames[] = {"NONE", "KNIGHT", "HERO", "MARTYR", "COUNT",
                                             "LV3",  "LV10",   "LV24", "LV38",   "LV40"};
    return difficulty >= 0 && difficulty < static_cast<int>(std::size(kNames)) ? kNames[difficulty] : "?";
}

// Stops the pulse clip alone, so the bobbing on the other layer goes on. Null is accepted because
// no card has been pressed at first.
void StopScale(engine::Object* obj) {
    if (!obj) return;
    if (auto* anim = obj->GetComponent<engine::Animation>()) anim->Stop(kScale);
}
}  // namespace

void QuickMatchInfo::Describe(engine::Schema& s) {
    s.Field("m_anim", m_anim);
    s.Field("m_collider", m_collider);
    s.Field("m_config", m_config);
    s.Field("m_questCfg", m_questCfg);
    s.Field("m_equipmentCfg", m_equipmentCfg);
    s.Field("m_difficulty", m_difficulty);
}

void Orvek_NetworkQuickMatch::Describe(engine::Schema& s) {
    s.Field("m_quickMatchInfoList", m_quickMatchInfoList);
    s.Field("m_roomInfoUpdateInterval", m_roomInfoUpdateInterval);
    s.Field("m_camera", m_camera);
    s.Field("m_cancelCollider", m_cancelCollider);
    s.Field("m_cancelAnim", m_cancelAnim);
    s.Field("m_indication", m_indication);
    s.Field("m_waitingPanelObj", m_waitingPanelObj);
    s.Field("m_arrPlayerCountObjs", m_arrPlayerCountObjs);
}

void Orvek_NetworkQuickMatch::OnCreate() {
    // Must precede the Add below, which fetches the timer through GetInstance.
    coop::EnsureTimer();
    // A card bobs on layer 1 and pulses on layer 2 when pressed, over whatever else it plays.
    for (auto& info : m_quickMatchInfoList) {
        engine::Object* card = info.Get() ? info.Get()->m_anim.Get() : nullptr;
        auto* anim = card ? card->GetComponent<engine::Animation>() : nullptr;
        if (!anim) continue;
        if (auto* move = anim->Find("Anim_sceneIconMove")) move->layer = 1;
        if (auto* scale = anim->Find(kScale)) scale->layer = 2;
    }
    // The task is identified by owner and name; OnDestroy removes it with the same pair and no
    // callback.
    Orvek_Timer::GetInstance().Add(m_roomInfoUpdateInterval, {this, "CheckRoom", [this] { return CheckRoom(); }});
    EnsureBound();
}

// Runs at creation and on each update, so the listeners follow the session when its network object
// changes. While there is none, boundTo is null and binding happens once one appears.
void Orvek_NetworkQuickMatch::EnsureBound() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (object == boundTo) return;
    boundTo = object;
    if (!object) return;
    object->AddEventListener(net::RNetEventRoom::GET_ROOM_LIST,
                             net::Listen<&Orvek_NetworkQuickMatch::OnGetRoomList>(this));
    object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&Orvek_NetworkQuickMatch::OnJoinRoom>(this));
    object->AddEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                             net::Listen<&Orvek_NetworkQuickMatch::OnUserExitRoom>(this));
}

void Orvek_NetworkQuickMatch::OnDestroy() {
    Orvek_Sys::bFixed = false;
    Orvek_Timer::GetInstance().Remove({this, "CheckRoom", nullptr});
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // Listeners are removed only from the object that is both current and bound; a stale boundTo
    // is compared but not dereferenced.
    if (!object || object != boundTo) return;
    object->RemoveEventListener(net::RNetEventRoom::GET_ROOM_LIST,
                                net::Listen<&Orvek_NetworkQuickMatch::OnGetRoomList>(this));
    object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&Orvek_NetworkQuickMatch::OnJoinRoom>(this));
    object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                                net::Listen<&Orvek_NetworkQuickMatch::OnUserExitRoom>(this));
}

void Orvek_NetworkQuickMatch::OnUpdate() {
    EnsureBound();
    // While a reply is awaited the touch code below is not reached, cancel included. Running out
    // of time lifts the lock and hides the indicator but leaves the waiting flags set, so a late
    // reply is still handled.
    if (m_isTiming) {
        m_time += engine::Time::DeltaTime();
        if (m_time >= m_maxTime) {
            m_isTiming = false;
            m_time = 0;
            Orvek_Sys::bFixed = false;
            flow::SetActive(m_indication.Get(), false);
        }
        return;
    }
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        // Only presses and releases matter, so other phases skip the ray cast.
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        auto hit = LobbyRays::Cast(m_camera.Get(), t);
        QuickMatchInfo* button = nullptr;
        if (hit)
            for (auto& b : m_quickMatchInfoList)
                if (QuickMatchInfo* info = b.Get(); info && LobbyRays::Hits(hit, info->m_collider)) {
                    button = info;
                    break;
                }
        if (t.phase == flow::kBegan) {
            if (button && !Orvek_Sys::bFixed) {
                StopScale(m_lastClickSceneButtonAnim.Get());
                flow::PlayClip(button->m_anim.Get(), kScale);
                // Remembered so that this finger's release away from the cards can still stop the
                // pulse.
                m_clickSceneButtonFingerID = t.fingerId;
                m_lastClickSceneButtonAnim = button->m_anim;
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                return;
            }
            // Tested without bFixed, since the flag is set while the waiting panel is shown and
            // cancel has to work there.
            if (LobbyRays::Hits(hit, m_cancelCollider)) {
                flow::PlayClip(m_cancelAnim.Get(), "button");
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                return;
            }
            continue;
        }
        if (button && !Orvek_Sys::bFixed) {
            if (!button->m_config) return;
            StopScale(m_lastClickSceneButtonAnim.Get());
            m_clickSceneButtonFingerID = -1;
            // Quest state is static: it is emptied first, so a card without quest assets does not
            // keep the quest of an earlier one.
            Orvek_S_QuestParse::ResetQuest();
            Orvek_S_QuestParse::mapLinkList.clear();
            if (button->m_questCfg && button->m_equipmentCfg)
                Orvek_S_QuestParse::ParseCurrentAcceptQuest(*button->m_questCfg, *button->m_equipmentCfg);
            // Set before the request because OnGetRoomList reads it when the list arrives.
            m_curRoomDifficulty = button->m_difficulty;
            RequestRoomList();
            // Runs whether or not the list request was sent.
            coop::CoopStart::HandWaves(button->m_config);
            return;
        }
        if (LobbyRays::Hits(hit, m_cancelCollider)) {
            Cancel();
            return;
        }
        // Reached when the release hit neither an available card nor cancel. The id goes back to
        // -1, meaning no finger holds a card.
        if (t.fingerId == m_clickSceneButtonFingerID) {
            StopScale(m_lastClickSceneButtonAnim.Get());
            m_clickSceneButtonFingerID = -1;
        }
    }
}

void Orvek_NetworkQuickMatch::Cancel() {
    auto& manager = Orvek_RoomManager::Instance();
    // There is something to cancel only inside a room whose match is not yet settled.
    if (!manager.CurrentRoom() || QuickMatch::Settled()) return;
    Orvek_Sys::bFixed = false;
    manager.LeaveRoom();
    regroup.Reset();
    flow::SetActive(m_waitingPanelObj.Get(), false);
}

void Orvek_NetworkQuickMatch::RequestRoomList() {
    engine::log::Info("=============aaaaaaaaaaaa");
    // If the request is refused nothing is locked, so the player is not left waiting for a list
    // that was not asked for.
    if (!QuickMatch::AskForRooms()) return;
    m_isWaitingRoomList = true;
    m_time = 0;
    m_isTiming = true;
    Orvek_Sys::bFixed = true;
    flow::SetActive(m_indication.Get(), true);
}

void Orvek_NetworkQuickMatch::OnGetRoomList(const net::RNetEventData& event) {
    // Regroup sees each list first and may claim it. A list it does not claim is used only if this
    // screen asked for one.
    if (regroup.OnRoomList(event, m_curRoomDifficulty) || !m_isWaitingRoomList) return;
    engine::log::Info("===================receive");
    m_isWaitingRoomList = false;
    m_isTiming = false;
    Orvek_Sys::bFixed = false;
    flow::SetActive(m_indication.Get(), false);
    // The lobby's trace of the rooms it chooses from; the choice itself is the quick match's.
    const net::RoomList rooms = event.GetRoomList("roomList");
    engine::log::Info("=====: {}", rooms.size());
    engine::log::Info("=========: {}", DifficultyName(m_curRoomDifficulty));
    auto& manager = Orvek_RoomManager::Instance();
    for (const auto& room : rooms) {
        const int difficulty = manager.GetRoomDifficulty(room.get());
        engine::log::Info("============: {}", DifficultyName(difficulty));
        if (difficulty != m_curRoomDifficulty) engine::log::Info("ggggggggggggggggg");
    }
    QuickMatch::JoinOrMake(event, m_curRoomDifficulty);
    // The second wait begins here with the clock back at 0, so the join reply gets the full
    // m_maxTime rather than what the list left over.
    m_isWaitingServerReply = true;
    m_time = 0;
    m_isTiming = true;
    Orvek_Sys::bFixed = true;
    flow::SetActive(m_indication.Get(), true);
}

void Orvek_NetworkQuickMatch::OnJoinRoom(const net::RNetEventData& event) {
    // A join claimed by regroup only updates the count; the waiting flags and indicator are left
    // alone.
    if (regroup.OnJoin()) {
        ShowCount();
        return;
    }
    if (!m_isWaitingServerReply) return;
    m_isWaitingServerReply = false;
    m_isTiming = false;
    Orvek_Sys::bFixed = false;
    flow::SetActive(m_indication.Get(), false);
    // A missing result reads as -1 and is treated as a failed join. The lock is already lifted by
    // then, so the cards respond again.
    if (event.GetInt("result").value_or(-1) != 0) return;
    // Locks the cards again for the stay in the room. The clock is stopped, so OnUpdate still
    // reaches the cancel button.
    Orvek_Sys::bFixed = true;
    flow::SetActive(m_waitingPanelObj.Get(), true);
    ShowCount();
}

void Orvek_NetworkQuickMatch::ShowCount() { QuickMatch::ShowMembers(m_arrPlayerCountObjs, m_waitingPanelObj.Get()); }

bool Orvek_NetworkQuickMatch::CheckRoom() {
    if (!QuickMatch::Counting(m_waitingPanelObj.Get())) return true;
    ShowCount();
    // One tick either starts the run or lets regroup check, not both. The count is refreshed first
    // in either case.
    if (QuickMatch::MasterStartsFullRoom(coop::CoopStart::Started()))
        coop::CoopStart::Run(coop::CoopStart::kFromLobby);
    else
        regroup.Check();
    return true;
}
