/*
 * Sends the pose of objects run here at a fixed interval and moves the copies of objects run
 * elsewhere from the poses received. Starting looks up the object's id and role, then hooks up
 * either a timer or a command handler; received poses go into a buffer that the per-frame update
 * reads. For monsters, clip commands and hit points come through handlers of their own, and
 * ResetDatas swaps the hooks when ownership moves. An object has to be registered with its manager
 * before it starts, because the id is looked up only then.
 */
#include "game/coop/sync.h"

#include "engine/animation/animation.h"
#include "engine/scene/registry.h"
#include "engine/scene/rotation.h"
#include "engine/scene/time.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/world/timer.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/encounters/wave_spawner.h"

ENGINE_COMPONENT(Orvek_PlayerTransformSync);
ENGINE_COMPONENT(Orvek_EnemyTransformSync);
ENGINE_COMPONENT(Orvek_EnemySync);

namespace {
double NetworkTime() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    return object ? object->TimeManager().NetworkTime() : 0;
}
double OwnPing() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    return object ? object->TimeManager().AveragePing() : 0;
}
// Adding and removing each build a callback of their own, so the object and the name must be the
// same in both.
Orvek_Timer::Callback SendCallback(TransformSync* sync) {
    return {sync, "OnSend", [sync] { return sync->OnSend(); }};
}
}  // namespace

void TransformSync::OnStart() {
    Identify();
    StartRole();
    started = true;
}

void TransformSync::StartRole() {
    if (sending)
        Orvek_Timer::GetInstance().Add(m_fSyncInterval, SendCallback(this));
    else
        Orvek_CommandHandler::Instance().AddHandlerFunc(SyncCommand(),
                                                        Orvek_CommandHandler::Handler<&TransformSync::OnReceive>(this));
}

// Undoes StartRole by the current value of sending, so that flag must not change between the two
// calls.
void TransformSync::StopRole() {
    if (sending)
        Orvek_Timer::GetInstance().Remove(SendCallback(this));
    else
        Orvek_CommandHandler::Instance().RemoveHandlerFunc(
            Orvek_CommandHandler::Handler<&TransformSync::OnReceive>(this));
}

void TransformSync::OnDestroy() {
    if (started) StopRole();
}

bool TransformSync::OnSend() {
    Orvek_CommandHandler::Instance().Send(SyncCommand(), Values());
    return true;
}

// Avatars and monsters share this payload type and their ids may coincide, so the command is
// compared as well as the id: a pose for monster 3 must not move the avatar of user 3.
bool TransformSync::OnReceive(Orvek_CommandDatas& payload) {
    auto* pose = dynamic_cast<Orvek_TransformDatas*>(&payload);
    if (!pose || payload.Command() != SyncCommand() || pose->m_uID != m_uID) return false;
    buffer.Push({pose->m_sendTimestamp, pose->m_averagePing, pose->m_position, pose->m_rotation});
    return false;
}

void TransformSync::OnUpdate() {
    // An empty buffer still holds a default pose at the origin, so a copy keeps its place until
    // the first pose arrives.
    if (sending || buffer.Count() == 0) return;
    const double now = NetworkTime();
    // One send interval plus both average round trips, in milliseconds: 0.1 s with pings of 60 and
    // 80 gives about 240. Showing the copy that far back makes it likely that a later pose has
    // already arrived to blend towards.
    m_interpolationBackTime = m_fSyncInterval * 1000.0 + OwnPing() + buffer.At(0).averagePing;
    if (m_interpolationMode == InterpolationMode::EXTRAPOLATION) {
        Object().SetPosition(
            buffer.Extrapolate(Object().Position(), now, engine::Time::DeltaTime(), m_extrapolationForwardTime));
        // Only the position is carried forward; the rotation jumps to the newest one received.
        Object().SetRotation(buffer.At(0).rotation);
    } else {
        TransformBuffer::State shown = buffer.Interpolate(now - m_interpolationBackTime);
        Object().SetPosition(shown.position);
        Object().SetRotation(shown.rotation);
    }
}

void Orvek_PlayerTransformSync::Describe(engine::Schema& schema) {
    schema.Field("m_fSyncInterval", m_fSyncInterval);
    schema.Field("m_extrapolationForwardTime", m_extrapolationForwardTime);
}

void Orvek_PlayerTransformSync::Identify() {
    m_uID = Orvek_UserManager::Instance().GetUserID(&Object());
    sending = Orvek_UserManager::Instance().IsItMe(&Object());
}

CommandValues Orvek_PlayerTransformSync::Values() const {
    return {Object().Position(), engine::EulerFromQuat(Object().Rotation()), m_uID, OwnPing()};
}

void Orvek_EnemyTransformSync::Identify() {
    m_uID = Orvek_EnemyManager::Instance().GetEnemyID(&Object());
    sending = Orvek_EnemyManager::Instance().IsManagedBySelf(m_uID);
}

CommandValues Orvek_EnemyTransformSync::Values() const {
    return {m_uID, Object().Position(), engine::EulerFromQuat(Object().Rotation()), OwnPing()};
}

void Orvek_EnemyTransformSync::ResetDatas() {
    // Before the start there is no hook to swap, and OnStart reads the ownership itself.
    if (!started) return;
    const bool owned = Orvek_EnemyManager::Instance().IsManagedBySelf(m_uID);
    if (owned == sending) return;
    // The old hook has to go before the flag flips, or StopRole would look for the wrong one and
    // the old one would stay.
    StopRole();
    sending = owned;
    StartRole();
}

EnemyController* Orvek_EnemySync::Controller() const { return Object().GetComponent<EnemyController>(); }

void Orvek_EnemySync::OnStart() {
    m_uID = Orvek_EnemyManager::Instance().GetEnemyID(&Object());
    m_isManagedBySelf = Orvek_EnemyManager::Instance().IsManagedBySelf(m_uID);
    auto& transport = Orvek_CommandHandler::Instance();
    // The attribute handler overwrites hit points, so only a copy listens for it; clip commands
    // are heard in both roles.
    if (!m_isManagedBySelf)
        transport.AddHandlerFunc(Orvek_Command::ENEMY_ATTRIBUTE,
                                 Orvek_CommandHandler::Handler<&Orvek_EnemySync::OnAttribute>(this));
    transport.AddHandlerFunc(Orvek_Command::CROSS_FADE_ANIMATION,
                             Orvek_CommandHandler::Handler<&Orvek_EnemySync::OnCrossFadeAnimation>(this));
    transport.AddHandlerFunc(Orvek_Command::STOP_ANIMATION,
                             Orvek_CommandHandler::Handler<&Orvek_EnemySync::OnStopAnimation>(this));
    started = true;
}

void Orvek_EnemySync::OnDestroy() {
    if (started) Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
}

bool Orvek_EnemySync::OnCrossFadeAnimation(Orvek_CommandDatas& payload) {
    auto* fade = dynamic_cast<Orvek_CrossFadeAnimationDatas*>(&payload);
    if (!fade || fade->m_characterType != CharacterType::ENEMY || fade->m_uID != m_uID) return false;
    auto* clips = Object().GetComponentInChildren<engine::Animation>(true);
    engine::AnimationState* state = clips ? clips->Find(fade->m_animName) : nullptr;
    if (!state) return false;
    clips->CrossFade(fade->m_animName, fade->m_fadeLength);
    state->speed = fade->m_speed;
    // The controller is told of the clip only where the monster is run; a copy just plays it.
    if (m_isManagedBySelf)
        if (EnemyController* c = Controller()) c->SetDatasByAnimation(fade->m_animName);
    return false;
}

bool Orvek_EnemySync::OnStopAnimation(Orvek_CommandDatas& payload) {
    auto* stop = dynamic_cast<Orvek_StopAnimationDatas*>(&payload);
    if (!stop || stop->m_characterType != CharacterType::ENEMY || stop->m_uID != m_uID) return false;
    auto* clips = Object().GetComponentInChildren<engine::Animation>(true);
    if (!clips) return false;
    if (stop->m_animName.empty())
        clips->Stop();
    else if (clips->Find(stop->m_animName))
        clips->Stop(stop->m_animName);
    return false;
}

bool Orvek_EnemySync::OnAttribute(Orvek_CommandDatas& payload) {
    auto* attribute = dynamic_cast<Orvek_EnemyAttributeDatas*>(&payload);
    if (!attribute || attribute->m_uID != m_uID) return false;
    EnemyController* c = Controller();
    if (!c) return false;
    c->SetHp(attribute->m_value.hp, false);
    // A copy that missed its own revival re-enters the scene's registry here.
    if (!monsters::RegistryHas(c->currentKey)) monsters::RegistryAdd(c->currentKey, &Object());
    return false;
}

void Orvek_EnemySync::ResetDatas() {
    if (!started) return;
    const bool owned = Orvek_EnemyManager::Instance().IsManagedBySelf(m_uID);
    if (owned == m_isManagedBySelf) return;
    m_isManagedBySelf = owned;
    // Removes just this one handler, since RemoveHandlersOf would take the clip handlers too, and
    // those stay through each change of owner.
    auto handler = Orvek_CommandHandler::Handler<&Orvek_EnemySync::OnAttribute>(this);
    if (owned)
        Orvek_CommandHandler::Instance().RemoveHandlerFunc(handler);
    else
        Orvek_CommandHandler::Instance().AddHandlerFunc(Orvek_Command::ENEMY_ATTRIBUTE, handler);
}
