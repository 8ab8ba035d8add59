/*
 * Drives the village hero through faked surroundings and checks which screens open, what the
 * enchanter gives and how a kick runs. The fixture answers the hero's rays with ground, an NPC or
 * an exit according to two flags, while the seams name the NPC and keep the state of the gift. A
 * test sets up who is faced, lets the hero update once so that it notices, then presses attack and
 * reads the recorded levels, counters and status. The world, profile, HUD and seams must be
 * attached before the hero starts.
 */
#include "game/hero/controller/village.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace {

struct Npc : Orvek_NPC {
    std::string name;
    int activations = 0, kicks = 0;
    explicit Npc(std::string n) : name(std::move(n)) {}
    void BeActived(const glm::vec3&) override { ++activations; }
    void BeKicked() override { ++kicks; }
    std::string_view ObjectName() const override { return name; }
};

// Stands in for the village around the hero. Giving the sword also sets giftGiven, which
// ShopEnchantDone reports back, so a second visit sees the result of the first.
struct Seams : hero::VillageSeams {
    Orvek_NPC* faced = nullptr;
    bool dust = false, inNpc = false, giftGiven = false, roomInSlot0 = true;
    int swords = 0;
    // The ray hit is ignored. The result stays null until Face names an NPC, so the exit test runs
    // without one.
    Orvek_NPC* NpcOn(const hero::RayHit&) override { return faced; }
    void SetWalkingDust(bool on) override { dust = on; }
    bool InNPC() const override { return inNpc; }
    bool ShopEnchantDone() const override { return giftGiven; }
    bool ClearPackageSlot0() override { return roomInSlot0; }
    void GiveStarterSword() override {
        ++swords;
        giftGiven = true;
    }
};

struct Village : ::testing::Test {
    fake::World world;
    fake::Profile profile;
    fake::Hud hud;
    Seams seams;
    // Declared after the objects it points to, so it is destroyed before them.
    Orvek_PlayerComInVillage hero;
    bool npcAhead = false;
    bool portAhead = false;

    void SetUp() override {
        world.ray = [this](glm::vec3 o, glm::vec3 d, float,
                           std::vector<std::string> layers) -> std::optional<hero::RayHit> {
            // Checked first, so the hero has ground below it wherever it walks, whatever the flags
            // say.
            if (d.y < -0.5f) return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .layer = "Ground"};
            bool facing = std::find(layers.begin(), layers.end(), "NPC") != layers.end();
            // The flags are read through this at each ray, so a test can switch them after Start.
            // An NPC hides an exit when both are set.
            if (facing && npcAhead) return hero::RayHit{.distance = 1.5f, .collider = "Npc", .layer = "NPC"};
            if (facing && portAhead) return hero::RayHit{.distance = 1.5f, .collider = "port1", .layer = "Port"};
            return std::nullopt;
        };
        hero.world = &world;
        hero.profile = &profile;
        hero.uiVMainCom = &hud;
        hero.village = &seams;
        ASSERT_TRUE(hero.Start(true, {0, 0, 0}, {0, 0, 1}));
    }
    void Face(Npc& npc) {
        seams.faced = &npc;
        npcAhead = true;
        // The update is what makes the hero notice and activate the NPC; an attack pressed before
        // it would find nobody.
        hero.Update();
    }
};

}  // namespace

TEST_F(Village, FacedNpcIsActivatedAndItsScreenOpensOnAttack) {
    Npc armour("Shop_Armor_pfb");
    hero.StartContinousMove({0, 1});
    Face(armour);
    EXPECT_EQ(armour.activations, 1);
    hero.PlayerAttack(0);
    EXPECT_EQ(world.levels.back(), "Orvek_UI_Shop_Armor");
    EXPECT_EQ(hud.wheelResets, 1);
    // Opening the shop also ends the walk that was under way, so the hero does not stroll on
    // behind the screen.
    EXPECT_EQ(hero.curMoveDir, glm::vec3(0));
}

TEST_F(Village, EnchanterGivesTheStarterSwordOnce) {
    Npc enchanter("Shop_Enchant_pfb");
    Face(enchanter);
    // The first visit opens the tutorial screen and hands over the sword; the second opens the
    // ordinary shop and the count stays at 1.
    hero.PlayerAttack(0);
    EXPECT_EQ(world.levels.back(), "Orvek_TutorUI_Shop_Enchant");
    hero.PlayerAttack(0);
    EXPECT_EQ(world.levels.back(), "Orvek_UI_Shop_Enchant");
    EXPECT_EQ(seams.swords, 1);
}

TEST_F(Village, GiftWaitsWhilePackageAndStorageAreFull) {
    Npc enchanter("Shop_Enchant_pfb");
    // Without room the hero gets the ordinary screen and the gift is not marked as done. That
    // leaves it open for the next visit, where the freed slot lets it through.
    seams.roomInSlot0 = false;
    Face(enchanter);
    hero.PlayerAttack(0);
    EXPECT_EQ(world.levels.back(), "Orvek_UI_Shop_Enchant");
    EXPECT_EQ(seams.swords, 0);
    EXPECT_FALSE(seams.giftGiven);
    seams.roomInSlot0 = true;  // a slot was freed meanwhile
    hero.PlayerAttack(0);
    EXPECT_EQ(seams.swords, 1);
}

TEST_F(Village, KicksWithTheWeaponsOwnClipAndKicksTheStorageBox) {
    // The digits at the end of the serial return in the clip name: 0306 gives Kick01_weapon0306.
    profile.items[6] = {.serial = "mainhand_warrior_0306"};
    hero.SetCurrentWeapon();
    Npc box("StorageBox_pfb");
    Face(box);
    hero.PlayerAttack(0);
    EXPECT_TRUE(world.IsPlaying("Kick01_weapon0306"));
    EXPECT_FLOAT_EQ(hero.attackNumbTime, 0.8f);
    // If this press started a second kick, the states checked after OnKickOver could not be
    // trusted to belong to the first.
    hero.PlayerAttack(0);  // a kick runs: nothing
    hero.OnKick();
    EXPECT_EQ(box.kicks, 1);
    hero.OnKickOver();
    EXPECT_EQ(hero.statusLayer, 0);
    EXPECT_FLOAT_EQ(hero.attackNumbTime, 0);
}

TEST_F(Village, ExitOpensTheWorldMapOnceAndTheHeroWalksOn) {
    portAhead = true;
    hero.StartContinousMove({0, 1});
    // Two updates both see the exit, yet the map may be opened only once and not again in each
    // frame.
    hero.Update();
    hero.Update();
    EXPECT_EQ(std::count(world.levels.begin(), world.levels.end(), "Orvek_UI_Map"), 1);
    float z = world.pos.z;
    // Unlike a shop, the exit does not stop the hero: z still grows after the map has opened.
    hero.Update();
    EXPECT_GT(world.pos.z, z);
}
