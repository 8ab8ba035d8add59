/*
 * Runs the hero in the village frame by frame: walking, turning, then a collision pass that snaps
 * it to the ground and finds the NPC or exit in front. The NPC found there is kept in npcCom, and
 * the attack command reads it later to choose between opening a screen and kicking. A kick holds
 * statusLayer and attackNumbTime until OnKickOver releases them, which blocks walking and further
 * attacks meanwhile. Touching an exit raises bBlackCoverIn, after which the hero walks on by
 * itself in its last direction.
 */
#include "game/hero/controller/village.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/hero/controller/rules.h"

using S = OrvekPlayerStatus;

std::string_view Orvek_PlayerComInVillage::HudTemplate(int width, int height) {
    switch (hero::HudLayoutForScreen(width, height)) {
        case 0:
            return "FBX/Map/UIMain/UI_MAIN_Village_1136_pfb";
        case 1:
            return "FBX/Map/UIMain/UI_MAIN_Village_960_pfb";
        default:
            return "FBX/Map/UIMain/UI_MAIN_Village_1024_pfb";
    }
}

// Start refuses before it changes anything, so a false result leaves weapon, position and clip
// layers as they were.
bool Orvek_PlayerComInVillage::Start(bool referencesPresent, glm::vec3 spawnPosition, glm::vec3 spawnForward) {
    if (!HasWorld() || !village) return false;
    if (!referencesPresent) {
        world->Log(hero::LogLevel::Error, "Some Attribute is Null!!");
        return false;
    }
    SetCurrentWeapon();
    speed = profile->RunSpeed();
    world->SetPosition(spawnPosition);
    world->SetForward(spawnForward);
    village->SetWalkingDust(false);
    for (auto clip : {"Kick01", "Kick01_wandao", "Kick01_weapon0306"}) world->SetClipLayer(clip, 1);
    return true;
}

void Orvek_PlayerComInVillage::Update() {
    if (!HasWorld() || !village) return;
    float dt = world->DeltaTime();
    if (audioNumber_Gold > 0) audioNumber_Gold -= 4 * dt;
    if (!bBlackCoverIn) {
        updateMove();
        updateTurnRound();
    } else if (statusLayer == 0 && !IsPlayingAttackAnimation()) {
        world->SetPosition(world->Position() + curAutoMoveDir * speed * dt);
    }
    // Runs after the movement so that the ground snap and the NPC search use this frame's
    // position.
    updateCollide();
}

void Orvek_PlayerComInVillage::updateMove() {
    if (statusLayer != 0 || (std::abs(curMoveDir.x) < 0.01f && std::abs(curMoveDir.z) < 0.01f)) {
        village->SetWalkingDust(false);
        return;
    }
    village->SetWalkingDust(true);
    // While the ground check passes, the hero follows the input direction; otherwise the wall
    // check supplies the direction to take.
    glm::vec3 step = checkCollideToGround() ? curMoveDir : checkCollideToWall();
    world->SetPosition(world->Position() + step * speed * world->DeltaTime());
}

void Orvek_PlayerComInVillage::updateTurnRound() {
    if (!IsAlive() || statusLayer != 0 || IsPlayingAttackAnimation()) return;
    if (glm::dot(curMoveDir, curMoveDir) <= 0.0001f) return;
    glm::vec3 f = world->Forward();
    // The turn is worked out in the horizontal plane, so the second component of the 2D vectors is
    // z. An empty result leaves the facing alone, and the height component f.y is kept.
    if (auto next = hero::TurnStep({f.x, f.z}, {curMoveDir.x, curMoveDir.z}))
        world->SetForward({next->x, f.y, next->y});
}

void Orvek_PlayerComInVillage::updateCollide() {
    // The ray starts 1 above the hero and is 8 long, so it finds ground down to 7 below the feet.
    // If something on the layer "Items" is hit first, the hero counts as not touching ground and
    // is not snapped.
    auto ground = world->Raycast(world->Position() + glm::vec3(0, 1, 0), {0, -1, 0}, 8, {"Ground", "Items"});
    bTouchGround = ground && ground->layer == "Ground";
    if (bTouchGround) {
        world->SetPosition(ground->point);
        world->PlaceShadow(ground->point, ground->normal);
    }
    // Cleared before the search, so an NPC the hero has turned away from cannot be opened or
    // kicked later.
    npcCom = nullptr;
    glm::vec3 f = world->Forward();
    // Starting one forward vector behind the hero lets the ray meet a collider the hero already
    // stands against. With a unit forward it reaches keepToWalls + 1 in front.
    auto hit = world->Raycast(world->Position() - f, f, keepToWalls + 2, {"Port", "NPC"});
    if (!hit) return;
    if (hit->layer == "NPC") {
        npcCom = village->NpcOn(*hit);
        if (npcCom) npcCom->BeActived(world->Position());
    }
    // The flag makes the map load once, though the ray may go on hitting the port in later frames.
    // The direction is saved for the automatic walk in Update.
    if (hit->collider.starts_with("port") && !bBlackCoverIn) {
        world->LoadLevel("Orvek_UI_Map", false, true);
        bBlackCoverIn = true;
        curAutoMoveDir = curMoveDir;
    }
}

// A running kick refuses new commands through attackNumbTime. Update here does not count that time
// down; OnKickOver sets it back to 0.
void Orvek_PlayerComInVillage::PlayerAttack(int attackIndex) {
    if (!HasWorld() || !village || !IsAlive() || attackIndex != 0 || attackNumbTime > 0) return;
    std::string_view faced = npcCom ? npcCom->ObjectName() : std::string_view();
    if (faced == "Shop_Armor_pfb") {
        world->LoadLevel("Orvek_UI_Shop_Armor", true, false);
    } else if (faced == "Shop_Item_pfb") {
        world->LoadLevel("Orvek_UI_Shop_Item", true, false);
    } else if (faced == "Billboard_pfb") {
        world->LoadLevel("Orvek_Scene_Beastiary", true, false);
    } else if (faced == "Shop_Enchant_pfb") {
        // The gift waits for a free slot rather than push out whatever lies in slot 0.
        if (!village->ShopEnchantDone() && village->ClearPackageSlot0()) {
            village->GiveStarterSword();
            world->LoadLevel("Orvek_TutorUI_Shop_Enchant", true, false);
        } else {
            world->LoadLevel("Orvek_UI_Shop_Enchant", true, false);
        }
    } else {
        // Stopped before the kick starts: stopping after it would fade the kick out and drop its contact event.
        if (Hud()) Hud()->ResetWheel();
        StartContinousMove({0, 0});
        switchPlayerStatus(1, S::Attack, true);
        return;
    }
    if (Hud()) Hud()->ResetWheel();
    StartContinousMove({0, 0});
}

// Takes the NPC faced at the moment of contact, not the one faced when the command came. Names
// other than these three do not react.
void Orvek_PlayerComInVillage::OnKick() {
    if (!village || village->InNPC() || !npcCom) return;
    std::string_view name = npcCom->ObjectName();
    if (name == "StorageBox_pfb" || name == "Billboard_pfb" || name == "SM_SlotMachine_pfb") npcCom->BeKicked();
}

void Orvek_PlayerComInVillage::OnKickOver() {
    statusLayer = 0;
    attackNumbTime = 0;
}

std::string Orvek_PlayerComInVillage::ClipSuffix() const {
    if (!mainhandNode) return "";
    if (mainhandNode->serial.starts_with("mainhand_warrior_02")) return "_wandao";
    if (mainhandNode->serial.starts_with("mainhand_warrior_0306")) return "_weapon0306";
    return "";
}

// With bSwitch the layer changes even when the status has no clip here. The weapon suffix selects
// the clip variant: a serial starting with mainhand_warrior_02 kicks with "Kick01_wandao".
void Orvek_PlayerComInVillage::switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) {
    if (!world) return;
    if (bSwitch) statusLayer = layer;
    std::string suffix = ClipSuffix();
    if (layer == 1 && toStatus == S::Attack) {
        std::string kick = "Kick01" + suffix;
        world->Stop(kick);
        world->CrossFade(kick, 0.1f);
        attackNumbTime = AttackNumbTime[3];
        if (std::abs(curMoveDir.x) > 0.001f || std::abs(curMoveDir.z) > 0.001f) {
            glm::vec3 f = world->Forward();
            world->SetForward({curMoveDir.x, f.y, curMoveDir.z});
        }
    } else if (layer == 0 && (toStatus == S::Run || toStatus == S::Idle)) {
        playerStatus[0] = toStatus;
        world->CrossFade((toStatus == S::Run ? "Run02" : "Idle02") + suffix, 0.1f);
    }
}
