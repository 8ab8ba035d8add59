/*
 * Runs the drop and equipment operations of Orvek_CommonOperation on a small scene. Both fixtures
 * replace the static hooks through which those operations reach other systems: Drops counts coins,
 * pick-ups and experience, while Equipment records the messages meant for other players. Worn
 * items live in the static tables of Orvek_PlayerPref, which a test fills before the call it
 * checks. Results are then read from the scene, the profile, the recorded calls or the error log.
 */
#include "engine/render/particles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/neighbours.h"
#include "scene_fixture.h"

namespace {

using C = Orvek_CommonOperation;
using P = Orvek_PlayerPref;

// The default chance of 1 makes a drop certain, so tests that don't concern chance need no
// allowance for luck.
OrvekDropItems Entry(const char* kind, const char* file, int gold = 0, float prob = 1) {
    OrvekDropItems item;
    item.itemPathName = kind;
    item.itemFileName = file;
    item.itemGoldNum = gold;
    item.itemDropProb = prob;
    return item;
}

class Drops : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        hero = world.CreateObject("Hero");
        // The hooks are static but capture this fixture, so each SetUp has to install them anew.
        LootLink::AddItemPickUp = [this](engine::Object* pickUp, engine::Object*, const OrvekDropItems&) {
            pickUps.push_back(pickUp->Name());
        };
        LootLink::SetBlastRaycast = [this](engine::Object*, glm::vec3, glm::vec2) { ++coinsBlasted; };
        HeroLink::SetEXP = [this](engine::Object* who, float exp) {
            if (who == hero) experience += exp;
        };
    }
    // Coins hang under a root object named DropAtlasFromOneEnemy, and there can be several such
    // roots after several kills. The count therefore runs over the roots instead of stopping at
    // the first match. Instances carry the template's name plus "(Clone)".
    int CountCoins(const char* name) {
        int n = 0;
        for (engine::Object* root : world.Roots())
            if (root->Name() == "DropAtlasFromOneEnemy")
                for (engine::Object* coin : root->Children()) n += coin->Name() == std::string(name) + "(Clone)";
        return n;
    }
    engine::Object* hero = nullptr;
    std::vector<std::string> pickUps;
    int coinsBlasted = 0;
    float experience = 0;
};

TEST_F(Drops, CoinsAreSplitIntoHundredsTensAndOnes) {
    // The ones come first in the vector, then the tens, then the hundreds, so 347 gives (7, 4, 3).
    // A negative amount gives no coins.
    EXPECT_EQ(C::SplitCoins(347), glm::ivec3(7, 4, 3));
    EXPECT_EQ(C::SplitCoins(100), glm::ivec3(0, 0, 1));
    EXPECT_EQ(C::SplitCoins(9), glm::ivec3(9, 0, 0));
    EXPECT_EQ(C::SplitCoins(-3), glm::ivec3(0, 0, 0));
    C::DropOneItem(Entry("Gold", "Gold", 347), {1, 0, 1}, hero);
    EXPECT_EQ(CountCoins("coin1_pfb"), 7);
    EXPECT_EQ(CountCoins("coin10_pfb"), 4);
    EXPECT_EQ(CountCoins("coin100_pfb"), 3);
    // One blast for each coin: 7 + 4 + 3 = 14.
    EXPECT_EQ(coinsBlasted, 14);
}

TEST_F(Drops, TheGoldBonusScalesACopyAndTheListKeepsItsRoll) {
    // The same list serves five kills. Were the bonus written back into it, the second kill would
    // start from 11 instead of 10 and the amounts would grow.
    const OrvekDropList list{Entry("Gold", "Gold", 10), Entry("Exp", "Exp")};
    for (int kill = 0; kill < 5; ++kill) {
        OrvekDropList dropped = C::WithGoldAdjust(list, 1.1f);
        EXPECT_EQ(dropped[0].itemGoldNum, 11);
        C::DropItems(dropped, {0, 0, 0}, hero);
    }
    EXPECT_EQ(list[0].itemGoldNum, 10);
    // 11 gold is one ten and one single coin, so five kills leave five singles.
    EXPECT_EQ(CountCoins("coin1_pfb"), 5);
    // Gold that is not the first entry stays unscaled, even at a factor of 2.
    EXPECT_EQ(C::WithGoldAdjust({Entry("Exp", "Exp"), Entry("Gold", "Gold", 10)}, 2)[1].itemGoldNum, 10);
}

TEST_F(Drops, ExperienceGoesStraightToTheHero) {
    OrvekDropItems exp = Entry("Exp", "Exp");
    exp.itemExpNum = 32;
    // The amount reaches the hero through the SetEXP hook during the call itself, with no world
    // step in between.
    C::DropOneItem(exp, {0, 0, 0}, hero);
    EXPECT_FLOAT_EQ(experience, 32);
}

TEST_F(Drops, EquipmentDropsByItsChanceAndQuestElementsAlways) {
    // Chances of 0 and 1 take luck out of the test: of the forty calls, exactly the twenty with
    // chance 1 make a pick-up.
    for (int i = 0; i < 20; ++i) {
        C::DropOneItem(Entry("Equip", "helmet_warrior_0001", 0, 0), {0, 0, 0}, hero);
        C::DropOneItem(Entry("Equip", "helmet_warrior_0001", 0, 1), {0, 0, 0}, hero);
    }
    EXPECT_EQ(pickUps.size(), 20u);
    pickUps.clear();
    C::DropItems({Entry("Element", "MAT_Fang", 0, 0), Entry("Element", "MAT_Fang", 0, 0.01f)}, {0, 0, 0}, hero);
    EXPECT_EQ(pickUps, (std::vector<std::string>{"MAT_Fang", "MAT_Fang"}));
    // No icon material for the quest element: its path is reported, the pick-up still made.
    EXPECT_EQ(engine::log::Errors().back(), "UI/Element/MAT_Fang");
}

// The operations are handed the body, but IsItMe accepts only its parent, the player. A recorded
// message thus shows that the owner was looked up from the body.
class Equipment : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        player = world.CreateObject("Player");
        body = world.CreateObject("MainCharacter_Torvan_pfb", player);
        CoopLink::IsItMe = [this](engine::Object* who) { return who == player; };
        CoopLink::IsJoinedRoom = [] { return true; };
        CoopLink::Send = [this](CoopLink::Command c, const std::vector<std::string>& v) { sent.emplace_back(c, v); };
    }
    // Keeps the item's own currentIndex equal to its key in the table, and replaces whatever the
    // slot held before.
    void Hold(int slot, const std::string& serial) {
        ItemRef item = P::CreateAnItem(serial, "");
        item->currentIndex = slot;
        P::equipmentItemList[slot] = item;
    }
    engine::Object* player = nullptr;
    engine::Object* body = nullptr;
    std::vector<std::pair<CoopLink::Command, std::vector<std::string>>> sent;
};

TEST_F(Equipment, TakingOffTheHandWeaponPicksTheNextInTheCycle) {
    struct Case {
        std::vector<int> held;
        int expected;
    };
    // Slots 6 to 8 hold the hand weapons, and 7 is taken off. The search goes on to 8, wraps round
    // to 6 if 8 is empty, and ends at -1 when no weapon is left.
    for (const Case& c : {Case{{6, 8}, 8}, Case{{6}, 6}, Case{{}, -1}}) {
        // The table is static and would otherwise carry weapons over from the previous case.
        P::equipmentItemList.clear();
        for (int slot : c.held) Hold(slot, "mainhand_warrior_0101");
        Hold(7, "mainhand_warrior_0201");
        P::handWeaponIndex = 7;
        // The item leaves the table before TakeOffEquip runs, while handWeaponIndex still points
        // at the emptied slot; moving the index on is the call's job.
        P::equipmentItemList.erase(7);
        C::TakeOffEquip(body, 7);
        EXPECT_EQ(P::handWeaponIndex, c.expected);
    }
}

TEST_F(Equipment, ChangingWeaponsSkipsEmptySlots) {
    Hold(6, "mainhand_warrior_0101");
    Hold(8, "mainhand_warrior_0301");
    P::handWeaponIndex = 6;
    C::ChangeWeapon(body);
    EXPECT_EQ(P::handWeaponIndex, 8);
    EXPECT_EQ(P::handWeaponName, "mainhand_warrior_0301");
    // From 8 the cycle wraps round to 6. Once 8 is empty too, the next change finds only slot 6
    // and stays there.
    C::ChangeWeapon(body);
    EXPECT_EQ(P::handWeaponIndex, 6);
    P::equipmentItemList.erase(8);
    C::ChangeWeapon(body);
    EXPECT_EQ(P::handWeaponIndex, 6);
}

TEST_F(Equipment, SlotsWithoutAMeshDoNothing) {
    P::handWeaponIndex = 6;
    C::TakeOffEquip(body, 9);
    C::TakeOffEquip(body, 12);
    EXPECT_EQ(P::handWeaponIndex, 6);
    EXPECT_TRUE(sent.empty());
    // The number is padded to four digits. Slot 7 uses the mainhand folder, which the weapon slots
    // share.
    EXPECT_EQ(C::EquipMeshPath(3, 10), "FBX/Equipment/gloves/SM_gloves_warrior_0010");
    EXPECT_EQ(C::EquipMeshPath(7, 203), "FBX/Equipment/mainhand/SM_mainhand_warrior_0203");
    EXPECT_EQ(C::EquipMeshPath(9, 1), "");
}

TEST_F(Equipment, OnlyTheLocalPlayersChangesAreAnnounced) {
    C::AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_0000");
    C::DestroyEquip(body, "SM_gloves");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, CoopLink::PUT_ON_EQUIP);
    EXPECT_EQ(sent[0].second, std::vector<std::string>{"FBX/Equipment/helmet/SM_helmet_warrior_0000"});
    EXPECT_EQ(sent[1].first, CoopLink::TAKE_OFF_EQUIP);
    sent.clear();
    // This body's parent is not the local player, so the same call sends nothing.
    engine::Object* other = world.CreateObject("Other");
    engine::Object* otherBody = world.CreateObject("Body", other);
    C::DestroyEquip(otherBody, "SM_gloves");
    EXPECT_TRUE(sent.empty());
    C::AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_9999");
    EXPECT_EQ(engine::log::Errors().back(), "Wrong path of the equip to add!!");
}

TEST_F(Equipment, APieceIsBoundToTheBodysBonesAndReplacesItsKind) {
    engine::Object* root = world.CreateObject("Bip01", body);
    engine::Object* head = world.CreateObject("Bip01 Head", root);
    // The layer is set before the piece is added, since the piece takes over the body's layer.
    body->SetLayer(4);
    C::AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_0001");
    Steps(1);
    engine::Object* piece = body->Find("SM_helmet_warrior_0001");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Layer(), 4);
    auto* skin = piece->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    // The mesh's bones are matched by name to the objects under the body, so "Bip01 Head" has to
    // resolve to this very head.
    ASSERT_EQ(skin->bones.size(), 2u);
    EXPECT_EQ(skin->bones[1].Get(), head);

    C::AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_0001");  // already worn
    Steps(1);
    EXPECT_TRUE(body->Find("SM_helmet_warrior_0001"));

    // A second helmet drives out the first, as both are of one kind. A bone the body lacks is
    // logged, yet the piece is still put on.
    C::AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_0005");
    Steps(1);
    EXPECT_FALSE(body->Find("SM_helmet_warrior_0001"));
    ASSERT_TRUE(body->Find("SM_helmet_warrior_0005"));
    EXPECT_EQ(engine::log::Errors().back(), "Unable to map bone \"Bip01 Ear\" to player skeleton.");
    EXPECT_EQ(sent.size(), 3u);  // the notice goes out every time, also for a piece already worn
    // The worn piece goes by its plain name, and no object with the "(Clone)" name of a fresh
    // instance is left behind.
    EXPECT_FALSE(world.Find("SM_helmet_warrior_0005(Clone)"));
}

TEST_F(Equipment, TrailFamiliesByWeapon) {
    // The family depends on the number within a series as well as on the series: 0306 gives F but
    // 0310 gives C.
    const std::pair<const char*, const char*> cases[] = {
        {"mainhand_warrior_0104", "A"},   {"mainhand_warrior_0105", ""},  {"mainhand_warrior_0207", "B"},
        {"mainhand_warrior_0306", "F"},   {"mainhand_warrior_0310", "C"}, {"mainhand_warrior_0407", ""},
        {"mainhand_warrior_1002", "D_E"}, {"mainhand_warrior_1101", "G"}, {"helmet_warrior_0001", ""}};
    for (auto [serial, family] : cases) EXPECT_EQ(C::WeaponLightFamily(serial), family) << serial;
    // The answer is a code of its own, not the number in the serial: 0024 gives 11.
    EXPECT_EQ(C::GetSuitInfo("helmet_warrior_0024"), 11);
    EXPECT_EQ(C::GetSuitInfo("gloves_warrior_0002"), 14);
}

TEST_F(Equipment, TheRuneGlowSitsOnTheWeaponPropWithTheBodysLayer) {
    engine::Object* skeleton = world.CreateObject("Bip01", body);
    engine::Object* prop = world.CreateObject("Bip01 Prop1", skeleton);
    body->SetLayer(5);
    ItemRef sword = P::CreateAnItem("mainhand_warrior_0206", 1, 4);
    P::equipmentItemList[7] = sword;
    P::handWeaponIndex = 7;
    // CheckEnchant finds the weapon through handWeaponIndex and copies its rune into the
    // handWeaponStone fields, so the slot and the index must both be set first.
    C::CheckEnchant(body, false);
    EXPECT_EQ(P::handWeaponStoneIndex, 1);
    EXPECT_EQ(P::handWeaponStoneLevel, 4);
    ASSERT_EQ(prop->ChildCount(), 1);
    EXPECT_EQ(prop->Child(0)->Name(), "ice_pfb(Clone)");  // the template of weapon 0201
    EXPECT_EQ(prop->Child(0)->Layer(), 5);
    EXPECT_TRUE(sword->stoneParticle);
    sword->stoneUsageCur = 0;  // a rune with no charges shows nothing
    C::CheckEnchant(body, false);
    EXPECT_EQ(P::handWeaponStoneIndex, -1);
    // A potion's blood rune, kind 11, has no particle, so callers must expect null.
    EXPECT_EQ(P::CreateEnchantParticle(*P::CreateAnItem("bottle_blood_0001", 11, 3)), nullptr);
}

TEST_F(Equipment, SpecialEffectsFollowThePiecesInUse) {
    world.CreateObject("Bip01", body);
    Hold(3, "gloves_warrior_0010");
    C::CheckEquipEffect(body, false);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, CoopLink::BIND_EQUIP_EFFECT);
    // The six positions are not slot numbers: gloves held in slot 3 arrive at index 4.
    EXPECT_EQ(sent[0].second, (std::vector<std::string>{"", "", "", "", "gloves_warrior_0010", ""}));
    // The gloves stay in their slot but are no longer in use. The message is sent all the same,
    // now without them.
    P::equipmentItemList[3]->usingEnable = false;
    C::CheckEquipEffect(body, false);
    EXPECT_EQ(sent[1].second[4], "");
}

TEST_F(Equipment, LayersReachDirectChildrenOnly) {
    engine::Object* child = world.CreateObject("child", body);
    engine::Object* grandchild = world.CreateObject("grandchild", child);
    // The call goes one level deep, so the grandchild keeps layer 0.
    C::SetLayer(body, 3);
    EXPECT_EQ(body->Layer(), 3);
    EXPECT_EQ(child->Layer(), 3);
    EXPECT_EQ(grandchild->Layer(), 0);
}

TEST_F(Equipment, ParticlesOverAPausedGameKeepNormalSpeed) {
    engine::Object* effect = world.CreateObject("effect");
    auto* emitter = effect->AddComponent<engine::ParticleEmitter>();
    emitter->minLifetime = 1;
    emitter->maxLifetime = 2;
    emitter->worldVelocity = {0, 1, 0};
    emitter->minEmission = 10;
    // At a scale of 0.001, a lifetime of 0.002 in game time lasts two real seconds. Lifetimes are
    // therefore multiplied by the scale and velocities divided by it: 1 becomes 1000. Emission
    // grows by a further factor of 200, from 10 to 2,000,000.
    engine::Time::SetTimeScale(0.001f);
    C::SetParticleTimeScale(effect);
    EXPECT_FLOAT_EQ(emitter->maxLifetime, 0.002f);
    EXPECT_NEAR(emitter->worldVelocity.y, 1000, 1e-2);
    EXPECT_NEAR(emitter->minEmission, 10 * 200000, 1);
}

}  // namespace
