/*
 * Shows three difficulty cards and turns the chosen one into a new co-op room. A press on a card
 * changes m_lastSelectedDifficulty, which drives both the card animations and the level text.
 * Releasing the start button asks the room manager for a room and starts a wait. From there the
 * network events lead: a failed creation ends the wait and unlocks the panel, while a successful
 * join ends it and moves on to the waiting panel.
 */
#include "engine/animation/animation.h"
#include "engine/scene/registry.h"
#include "game/coop/hall/lobby.h"
#include "game/coop/hall/lobby_text.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"

ENGINE_COMPONENT(Orvek_UI_NetworkRoomDifficulty);

void Orvek_UI_NetworkRoomDifficulty::Describe(engine::Schema& s) {
    DescribeBoard(s);
    s.Field("m_knightAnim", m_knightAnim);
    s.Field("m_heroAnim", m_heroAnim);
    s.Field("m_martyrAnim", m_martyrAnim);
    s.Field("m_backAnim", m_backAnim);
    s.Field("m_startAnim", m_startAnim);
    s.Field("m_levelContent", m_levelContent);
}

void Orvek_UI_NetworkRoomDifficulty::OnCreate() {
    // With no card chosen the start button does nothing on release.
    m_lastSelectedDifficulty = Orvek_RoomManager::NONE;
    lobby::Write(m_levelContent.Get(), "");
    EnsureBound();
}

void Orvek_UI_NetworkRoomDifficulty::Listen(net::RNetObject* object, bool add) {
    // Adding and removing use the same method and object pairs, so an event added in one branch
    // needs its twin in the other.
    auto join = net::Listen<&Orvek_UI_NetworkRoomDifficulty::OnJoinRoom>(this);
    auto creation = net::Listen<&Orvek_UI_NetworkRoomDifficulty::OnRoomCreation>(this);
    if (add) {
        object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, join);
        object->AddEventListener(net::RNetEventRoom::ROOM_CREATION, creation);
    } else {
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN, join);
        object->RemoveEventListener(net::RNetEventRoom::ROOM_CREATION, creation);
    }
}

void Orvek_UI_NetworkRoomDifficulty::OnDestroy() {
    Orvek_Sys::bFixed = false;
    // The callbacks given to Leave capture this object, so their steps must not outlive it.
    RemoveSteps({"Back", "PanelDown", "JoinSuccess"});
    Unbind();
}

void Orvek_UI_NetworkRoomDifficulty::SetLevelInfo(int difficulty, int minLevel, int maxLevel) {
    // The difficulty is used directly as the index. Slot 0 can be stored, but ShowLevel displays
    // only 1 to 3.
    if (difficulty < 0 || difficulty > 3) return;
    m_levelInfoList[difficulty] = {minLevel, maxLevel};
}

void Orvek_UI_NetworkRoomDifficulty::ShowLevel() {
    const int d = m_lastSelectedDifficulty;
    if (d < 1 || d > 3) return;
    lobby::Write(m_levelContent.Get(), "Lv: " + std::to_string(m_levelInfoList[d].m_minLevel) + " ~ " +
                                           std::to_string(m_levelInfoList[d].m_maxLevel));
}

void Orvek_UI_NetworkRoomDifficulty::Run() {
    // SetLevelInfo only stores the range, so the text is refreshed here for values set since the
    // last selection.
    ShowLevel();
    LobbyBoard::Run();
}

void Orvek_UI_NetworkRoomDifficulty::ActivateDifficulty(int difficulty) {
    // A second press on the same card does not restart its animation, though the caller still
    // plays the click.
    if (difficulty == m_lastSelectedDifficulty) return;
    m_lastSelectedDifficulty = difficulty;
    ShowLevel();
    engine::Object* cards[3] = {m_knightAnim.Get(), m_heroAnim.Get(), m_martyrAnim.Get()};
    for (int i = 0; i < 3; ++i) {
        auto* anim = cards[i] ? cards[i]->GetComponent<engine::Animation>() : nullptr;
        if (!anim) continue;
        // Cards count from 0 and difficulties from 1: difficulty 2 matches i = 1, the hero card.
        if (i == difficulty - 1) {
            anim->Play("Anim_card");
        } else if (engine::AnimationState* state = anim->Find("Anim_card")) {
            // Back to the first frame: the card lies down again.
            anim->Play("Anim_card");
            state->time = 0;
            anim->Sample();
            anim->Stop();
        }
    }
}

void Orvek_UI_NetworkRoomDifficulty::OnUpdate() {
    TickWait();
    // The lock stops touches only; TickWait above has already run for this frame.
    if (m_isPanelLocking) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto hit = LobbyRays::Cast(m_camera.Get(), t);
        if (!hit) continue;
        if (t.phase == flow::kBegan) {
            // Back and start only animate on the press; their action waits for the release.
            if (LobbyRays::Hits(hit, m_backAnim) || LobbyRays::Hits(hit, m_startAnim)) {
                Press(LobbyRays::Hits(hit, m_backAnim) ? m_backAnim : m_startAnim);
                return;
            }
            const engine::Handle<engine::Object>* cards[3] = {&m_knightAnim, &m_heroAnim, &m_martyrAnim};
            for (int i = 0; i < 3; ++i)
                if (LobbyRays::Hits(hit, *cards[i])) {
                    ActivateDifficulty(i + 1);
                    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                }
        } else if (t.phase == flow::kEnded) {
            if (LobbyRays::Hits(hit, m_backAnim)) {
                Leave("Back", [this] {
                    if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::PREVIEW);
                });
            } else if (LobbyRays::Hits(hit, m_startAnim) && m_lastSelectedDifficulty != Orvek_RoomManager::NONE &&
                       Orvek_Network::Instance().IsLogined()) {
                // Returning right after the request keeps another touch in the same frame from
                // creating a second room.
                Orvek_RoomManager::Instance().CreateRoom("random", m_lastSelectedDifficulty, Orvek_RoomManager::NORMAL);
                StartWait();
                return;
            }
        }
    }
}

void Orvek_UI_NetworkRoomDifficulty::OnRoomCreation(const net::RNetEventData& event) {
    // Zero is success, and the wait then goes on until the join event. A missing result reads as
    // -1 and counts as failure.
    if (event.GetInt("result").value_or(-1) == 0) return;
    m_isPanelLocking = false;
    StopWait();
}

void Orvek_UI_NetworkRoomDifficulty::OnJoinRoom(const net::RNetEventData& event) {
    if (!Enabled() || event.GetInt("result").value_or(-1) != 0) return;
    StopWait();
    Leave("JoinSuccess", [this] {
        if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::WAIT);
    });
}
