// A co-op avatar's clip-event receiver and its replica of what the member announces.

#include <regex>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/coop/command_handler.h"
#include "game/coop/fight/warrior_network.h"
#include "game/coop/rooms.h"
#include "game/core/drops/common_operation.h"
#include "game/core/system/scene_ops.h"

namespace {
// Registration happens as a side effect of initialising this constant, so nothing in the code here
// has to read it.
const engine::detail::ComponentRegistrar registerReceiver{
    "Orvek_PlayerAnimationReceiver_Network",
    [] { return std::unique_ptr<engine::Component>(new Orvek_PlayerAnimationReceiver_Network()); },
    typeid(Orvek_PlayerAnimationReceiver_Network)};
}  // namespace

ENGINE_COMPONENT(Orvek_PlayerSync);

// The owner check uses the parent object because the receiver sits one level below the avatar's
// root. Orvek_PlayerSync asks the same question about its own object.
void Orvek_PlayerAnimationReceiver_Network::OnStart() {
    ReceiverComponent::OnStart();
    m_isItMe = Orvek_UserManager::Instance().IsItMe(Object().Parent());
}

// Each clip event below follows the same rule: the base class reacts only on this player's own
// avatar. A replica that plays a member's clip raises the same events, and they end here.
void Orvek_PlayerAnimationReceiver_Network::OnPlayerAttack_ChangeWeapon() {
    if (m_isItMe) ReceiverComponent::OnPlayerAttack_ChangeWeapon();
}
void Orvek_PlayerAnimationReceiver_Network::OnPlayerAttack_TakeMedicine() {
    if (m_isItMe) ReceiverComponent::OnPlayerAttack_TakeMedicine();
}
void Orvek_PlayerAnimationReceiver_Network::OnAttackHit() {
    if (m_isItMe) ReceiverComponent::OnAttackHit();
}
void Orvek_PlayerAnimationReceiver_Network::OnSkillHit(int step) {
    if (m_isItMe) ReceiverComponent::OnSkillHit(step);
}
void Orvek_PlayerAnimationReceiver_Network::OnSkillNumbStart() {
    if (m_isItMe) ReceiverComponent::OnSkillNumbStart();
}
void Orvek_PlayerAnimationReceiver_Network::OnSkillNumbEnd() {
    if (m_isItMe) ReceiverComponent::OnSkillNumbEnd();
}

// Only the model reference goes through the schema. The user ID and the two flags are worked out
// at run time in OnInstantiatePlayer.
void Orvek_PlayerSync::Describe(engine::Schema& s) { s.Field("m_characterObj", m_characterObj); }

bool Orvek_PlayerSync::IsEquipmentPath(std::string_view path) {
    // The meshes the game dresses a hero in: "FBX/Equipment/<part>/SM_<part>_warrior_<four digits>".
    static const std::regex kMesh(
        "FBX/Equipment/(helmet|epaulet|plastron|gloves|offhand|boots|mainhand)/SM_\\1_warrior_[0-9]{4}");
    // The whole string must match, so extra text at either end fails. The back-reference ties the
    // file to its folder: "FBX/Equipment/boots/SM_boots_warrior_0012" passes, while the same file
    // name under "helmet" does not.
    return std::regex_match(path.begin(), path.end(), kMesh);
}

bool Orvek_PlayerSync::IsWeaponLightPath(std::string_view path) {
    // The first group must recur in the subfolder and the file name, and the second group in the
    // file name. "Prefabs/sword light/attack_02/attack_02_red/attack_02_red_pfb" passes;
    // attack_04, or a file ending in another colour, fails.
    static const std::regex kLight("Prefabs/sword light/(attack_0[1-3])/\\1_([a-z]+)/\\1_\\2_pfb");
    return std::regex_match(path.begin(), path.end(), kLight);
}

// Takes the bare object name that a take-off command carries, not a path: "SM_boots_warrior_0012"
// passes, the full mesh path does not.
bool Orvek_PlayerSync::IsEquipmentName(std::string_view name) {
    static const std::regex kName("SM_(helmet|epaulet|plastron|gloves|offhand|boots|mainhand)_warrior_[0-9]{4}");
    return std::regex_match(name.begin(), name.end(), kName);
}

bool Orvek_PlayerSync::OnInstantiatePlayer() {
    auto& users = Orvek_UserManager::Instance();
    m_uID = users.GetUserID(&Object());
    m_isItMe = users.IsItMe(&Object());
    // The player's own avatar takes no replica commands. On a replica, a repeated call refreshes
    // the user ID above but stops here, so no handler is added twice.
    if (m_isItMe || registered) return false;
    registered = true;
    auto& t = Orvek_CommandHandler::Instance();
    // Every handler added here is bound to this object, so the registration must not outlive it;
    // OnDestroy undoes it.
    t.AddHandlerFunc(Orvek_Command::PUT_ON_EQUIP, Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnPutOnEquip>(this));
    t.AddHandlerFunc(Orvek_Command::TAKE_OFF_EQUIP,
                     Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnTakeOffEquip>(this));
    t.AddHandlerFunc(Orvek_Command::CROSS_FADE_ANIMATION,
                     Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnCrossFadeAnimation>(this));
    t.AddHandlerFunc(Orvek_Command::STOP_ANIMATION,
                     Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnStopAnimation>(this));
    t.AddHandlerFunc(Orvek_Command::TAKE_MEDICINE,
                     Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnTakeMedicine>(this));
    t.AddHandlerFunc(Orvek_Command::BIND_WEAPON_LIGHT,
                     Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnBindWeaponLight>(this));
    t.AddHandlerFunc(Orvek_Command::BIND_EQUIP_EFFECT,
                     Orvek_CommandHandler::Handler<&Orvek_PlayerSync::OnBindEquipEffect>(this));
    return false;
}

void Orvek_PlayerSync::OnDestroy() {
    // The flag is set only on replicas that added handlers, so other instances have nothing to
    // remove.
    if (registered) Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
}

bool Orvek_PlayerSync::OnPutOnEquip(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_PutOnEquipDatas*>(&payload);
    if (!p || !FromMember(payload)) return false;
    // The pattern is tested first, so text from the network reaches the template lookup only once
    // it has the shape of an equipment path. A refused piece leaves the current outfit as it was.
    if (!IsEquipmentPath(p->m_path) || !sceneops::TemplateExists(p->m_path)) {
        engine::log::Warning("A member's equipment \"{}\" is not one of the game's: ignored", p->m_path);
        return false;
    }
    Orvek_CommonOperation::AddAnEquipToPlayer(m_characterObj.Get(), p->m_path);
    return false;
}

bool Orvek_PlayerSync::OnTakeOffEquip(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_TakeOffEquipDatas*>(&payload);
    // The name check limits what a command can remove to equipment objects; any other name is
    // dropped without a log entry.
    if (!p || !FromMember(payload) || !IsEquipmentName(p->m_name)) return false;
    Orvek_CommonOperation::DestroyEquip(m_characterObj.Get(), p->m_name);
    return false;
}

bool Orvek_PlayerSync::OnCrossFadeAnimation(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_CrossFadeAnimationDatas*>(&payload);
    // Both tests are needed to pick out this avatar: a command for another kind of character is
    // dropped even if its ID equals m_uID.
    if (!p || p->m_characterType != CharacterType::PLAYER || p->m_uID != m_uID) return false;
    engine::Object* model = m_characterObj.Get();
    auto* clips = model ? model->GetComponentInChildren<engine::Animation>(true) : nullptr;
    engine::AnimationState* state = clips ? clips->Find(p->m_animName) : nullptr;
    if (!state) return false;  // a clip the model does not have
    // Set only after the clip is known to exist, so an unknown name leaves the attack kind alone,
    // and before the fade starts, so the kind is in place when the clip begins.
    if (auto* warrior = Object().GetComponent<Orvek_PlayerCom_Warrior_Network>()) warrior->SetAttackKind(p->m_animName);
    clips->CrossFade(p->m_animName, p->m_fadeLength);
    // Speed is set on the state found above, so it applies to this clip and not to the others on
    // the model.
    state->speed = p->m_speed;
    return false;
}

bool Orvek_PlayerSync::OnStopAnimation(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_StopAnimationDatas*>(&payload);
    if (!p || p->m_characterType != CharacterType::PLAYER || p->m_uID != m_uID) return false;
    engine::Object* model = m_characterObj.Get();
    auto* clips = model ? model->GetComponentInChildren<engine::Animation>(true) : nullptr;
    if (!clips) return false;
    // An empty name stops every clip. A name the model does not have stops nothing, rather than
    // falling back to stopping all.
    if (p->m_animName.empty())
        clips->Stop();
    else if (clips->Find(p->m_animName))
        clips->Stop(p->m_animName);
    return false;
}

bool Orvek_PlayerSync::OnTakeMedicine(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_TakeMedicineDatas*>(&payload);
    if (!p || !FromMember(payload)) return false;
    // The amount is only handed on for the effect; this handler changes no health itself.
    if (auto* warrior = Object().GetComponent<Orvek_PlayerCom_Warrior_Network>())
        warrior->PlayTakeMedicineEffect(p->m_addHP);
    return false;
}

bool Orvek_PlayerSync::OnBindWeaponLight(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_BindWeaponLightDatas*>(&payload);
    // The loop below reads entries 0 to 2, so a shorter list is refused before any old light is
    // destroyed. Entries past the third are ignored.
    if (!p || !FromMember(payload) || p->m_lightPaths.size() < 3) return false;
    engine::Object* model = m_characterObj.Get();
    // The light holders are searched for from the model's parent, not from the model itself.
    engine::Object* body = model ? model->Parent() : nullptr;
    if (!body) return false;
    // The member's new lights replace the old ones; a light that is not the game's, or not there, is left out.
    const char* holders[] = {"weapon_light_01", "weapon_light_02", "weapon_light_03"};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Object* holder = body->Find(holders[i]);
        if (!holder) continue;
        // Clearing comes before the path check, so a refused path leaves its holder empty. If only
        // the second of three paths is bad, holders 01 and 03 get new lights and 02 ends with
        // none.
        for (engine::Object* old : holder->Children()) old->Destroy();
        const std::string& path = p->m_lightPaths[i];
        if (!IsWeaponLightPath(path) || !sceneops::TemplateExists(path)) continue;
        if (engine::Object* light = sceneops::Instantiate(path, holder)) {
            // A zero local offset and rotation make the light follow its holder's own placement.
            light->SetLocalPosition({0, 0, 0});
            light->SetLocalEulerAngles({0, 0, 0});
        }
    }
    return false;
}

bool Orvek_PlayerSync::OnBindEquipEffect(Orvek_CommandDatas& payload) {
    auto* p = dynamic_cast<Orvek_BindEquipEffectDatas*>(&payload);
    if (!p || !FromMember(payload)) return false;
    // The serials are passed on as one list, and this object keeps no copy of them.
    Orvek_CommonOperation::CheckEquipEffectForNetwork(m_characterObj.Get(), false, p->m_serials);
    return false;
}
