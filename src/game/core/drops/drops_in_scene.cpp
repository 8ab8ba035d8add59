// Drop lists turned into things in the scene: a heap of coins that bursts out and flies to the hero, experience
// credited at once, and pick-ups that land on the ground.

#include <cmath>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "game/core/drops/common_operation.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/neighbours.h"

namespace {

// The vector lies flat on the ground plane and isn't normalised. Both axes are rolled separately,
// so its length runs from 0 to about 1.41, and a near-zero roll is possible, which DropItems_Equip
// treats as "no blast".
glm::vec3 RandomDirection() { return {engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)}; }

// The pick-up object, named for its item, with the icon on its child "mesh".
engine::Object* MakePickUp(const OrvekDropItems& item, const glm::vec3& position, engine::Object* toWho,
                           const std::string& iconPath) {
    // A template that can't be instantiated yields null, and both callers must test for it before
    // they launch the pick-up.
    engine::Object* pickUp = sceneops::Instantiate("FBX/DropItem/plane/item3D_pfb");
    if (!pickUp) return nullptr;
    pickUp->SetPosition(position);
    std::shared_ptr<engine::Material> icon;
    // A missing icon is only logged. The pick-up is still built and registered, and keeps the
    // texture its template came with.
    if (engine::Resources::Exists<engine::Material>(iconPath))
        icon = engine::Resources::Load<engine::Material>(iconPath);
    else
        engine::log::Error("{}", iconPath);
    pickUp->SetName(item.itemFileName);
    // Just the main texture is taken from the icon material; the rest of the mesh's own material
    // stays as the template set it. Each link of the chain may be absent, and then the look is
    // left alone.
    if (icon)
        if (engine::Object* mesh = pickUp->Find("mesh"))
            if (auto* renderer = mesh->GetComponent<engine::MeshRenderer>())
                if (engine::Material* own = renderer->GetMaterial(0)) own->mainTexture = icon->mainTexture;
    // The LootLink and HeroLink hooks are tested before each call because they may be unset.
    // Without this one the object is placed in the scene but isn't registered for toWho.
    if (LootLink::AddItemPickUp) LootLink::AddItemPickUp(pickUp, toWho, item);
    return pickUp;
}

}  // namespace

// Gives the number of coins worth 1, 10 and 100, in that order. 347 becomes {7, 4, 3}. The
// hundreds are not reduced modulo 10, so 1234 becomes {4, 3, 12} and the coins still add up to the
// full amount.
glm::ivec3 Orvek_CommonOperation::SplitCoins(int amount) {
    if (amount <= 0) return {0, 0, 0};
    return {amount % 10, (amount / 10) % 10, amount / 100};
}

// Adjusts the first entry alone, and only when it is "Gold", so a list must keep its gold in front
// to be scaled. The caller's list is untouched, which lets one list be reused with different
// factors. The product is cut towards zero: 15 coins at 1.5 give 22.
OrvekDropList Orvek_CommonOperation::WithGoldAdjust(const OrvekDropList& list, float goldDropAdjust) {
    OrvekDropList copy = list;
    if (!copy.empty() && copy.front().itemPathName == "Gold")
        copy.front().itemGoldNum = static_cast<int>(goldDropAdjust * static_cast<float>(copy.front().itemGoldNum));
    return copy;
}

void Orvek_CommonOperation::DropItems(const OrvekDropList& dropList, const glm::vec3& position, engine::Object* toWho) {
    for (const OrvekDropItems& item : dropList) DropOneItem(item, position, toWho);
}

// Dispatches on itemPathName, and a name outside these four drops nothing, without a log. The
// probability is rolled here for "Equip" only; the other three kinds ignore itemDropProb. A
// probability of 0 never passes, since the roll can't be below 0.
void Orvek_CommonOperation::DropOneItem(const OrvekDropItems& item, const glm::vec3& position, engine::Object* toWho) {
    if (item.itemPathName == "Gold") {
        DropItems_Gold(item, position, toWho);
    } else if (item.itemPathName == "Exp") {
        DropItems_Exp(item, toWho);
    } else if (item.itemPathName == "Equip") {
        if (engine::Random::Range(0.0f, 1.0f) < item.itemDropProb) DropItems_Equip(item, position, toWho);
    } else if (item.itemPathName == "Element") {
        DropItems_Element(item, position, toWho);
    }
}

void Orvek_CommonOperation::DropItems_Gold(const OrvekDropItems& item, const glm::vec3& position,
                                           engine::Object* toWho) {
    DropItems_Gold(item, position, glm::vec3(0), toWho);
}

void Orvek_CommonOperation::DropItems_Gold(const OrvekDropItems& item, const glm::vec3& position,
                                           const glm::vec3& direction, engine::Object* toWho) {
    // The heap exists even when the amount is zero or negative; it then simply has no coins. It is
    // registered before its coins are created, so the hook sees it empty.
    engine::Object* heap = engine::World::Current().CreateObject("DropAtlasFromOneEnemy");
    heap->SetPosition(position + direction);
    if (LootLink::AddGoldPickUp) LootLink::AddGoldPickUp(heap, toWho);
    const glm::ivec3 coins = SplitCoins(item.itemGoldNum);
    const char* templates[] = {"FBX/DropItem/gold/coin1_pfb", "FBX/DropItem/gold/coin10_pfb",
                               "FBX/DropItem/gold/coin100_pfb"};
    // The index ties SplitCoins' order to the template order, so both must change together. An
    // amount of 230 makes no ones, three tens and two hundreds: five objects.
    for (int kind = 0; kind < 3; ++kind) {
        for (int n = 0; n < coins[kind]; ++n) {
            engine::Object* coin = sceneops::Instantiate(templates[kind], heap);
            if (!coin) continue;
            coin->SetLocalPosition({engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)});
            // The burst is rolled apart from the coin's starting place and centred on the heap's
            // own direction. The hook gets the drop's origin, not the heap's shifted position.
            const glm::vec2 burst{direction.x + engine::Random::Range(-1.0f, 1.0f),
                                  direction.z + engine::Random::Range(-1.0f, 1.0f)};
            if (LootLink::SetBlastRaycast) LootLink::SetBlastRaycast(coin, position, burst);
        }
    }
}

void Orvek_CommonOperation::DropItems_Exp(const OrvekDropItems& item, engine::Object* toWho) {
    if (toWho && HeroLink::SetEXP) HeroLink::SetEXP(toWho, item.itemExpNum);
}

void Orvek_CommonOperation::DropItems_Equip(const OrvekDropItems& item, const glm::vec3& position,
                                            engine::Object* toWho) {
    DropItems_Equip(item, position, RandomDirection(), toWho);
}

void Orvek_CommonOperation::DropItems_Equip(const OrvekDropItems& item, const glm::vec3& position,
                                            const glm::vec3& direction, engine::Object* toWho) {
    // Equipment icons carry the suffix "_M", as in "UI/Equip/boots_warrior_0007_M"; element icons
    // use the bare file name.
    engine::Object* pickUp =
        MakePickUp(item, position, toWho, "UI/" + item.itemPathName + "/" + item.itemFileName + "_M");
    if (!pickUp) return;
    // Both axes must be under 0.01 for the piece to stay put. A direction of (0.005, 0, 0.3) is
    // still launched.
    if (std::fabs(direction.x) < 0.01f && std::fabs(direction.z) < 0.01f) {
        if (LootLink::SetNotBlast) LootLink::SetNotBlast(pickUp);
    } else if (LootLink::SetBlastDirection) {
        LootLink::SetBlastDirection(pickUp, {direction.x, direction.z}, toWho);
    }
}

void Orvek_CommonOperation::DropItems_Element(const OrvekDropItems& item, const glm::vec3& position,
                                              engine::Object* toWho) {
    DropItems_Element(item, position, RandomDirection(), toWho);
}

void Orvek_CommonOperation::DropItems_Element(const OrvekDropItems& item, const glm::vec3& position,
                                              const glm::vec3& direction, engine::Object* toWho) {
    engine::Object* pickUp = MakePickUp(item, position, toWho, "UI/" + item.itemPathName + "/" + item.itemFileName);
    if (pickUp && LootLink::SetBlastDirection) LootLink::SetBlastDirection(pickUp, {direction.x, direction.z}, toWho);
}
