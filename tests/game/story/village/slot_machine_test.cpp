// The slot machine: the prize table's running sums, misses that never pay, wins that land on their symbol, which
// entries of a prize list pay out, and a kick's token.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/story/village/slot_machine.h"

namespace {

using P = Orvek_PlayerPref;

// Tests the slot machine in two layers: first the plain rules for sums, misses, wins and awards,
// with the random draws passed in, then the component, with its table, tokens and save file.
// Symbols run from 0 to 7, and a reel's position is its old position plus its steps, modulo 8. In
// the component tests the table must be in place before the first world step, and a kick needs a
// token in the backpack before it starts the reels.
TEST(SlotRules, AWinDrawPicksTheFirstSymbolWhoseRunningSumExceedsIt) {
    // prob1 to prob3 of the table belong to symbols 7, 6 and 5.
    std::array<float, 8> weights{0, 0, 0, 0, 0, 0.2f, 0.3f, 0.5f};
    auto sums = slot::RunningSums(weights);
    EXPECT_FLOAT_EQ(sums[4], 0);
    EXPECT_FLOAT_EQ(sums[5], 0.2f);
    EXPECT_FLOAT_EQ(sums[6], 0.5f);
    EXPECT_FLOAT_EQ(sums[7], 1.0f);
    struct Case {
        float r;
        int symbol;
    };
    // The comparison is strict: 0.2 does not exceed the sum 0.2 and goes on to symbol 6. A draw of
    // 1.0 exceeds every sum's reach and gives 8, one past the last symbol, which means no prize.
    for (Case c : {Case{0.1f, 5}, Case{0.2f, 6}, Case{0.6f, 7}, Case{1.0f, 8}})
        EXPECT_EQ(slot::PrizeIndex(c.r, sums), c.symbol) << c.r;
}

TEST(SlotRules, AForcedMissNeverShowsThreeEqualSymbols) {
    // A fixed seed makes the 2000 spins the same on every run.
    engine::Random::Seed(3);
    slot::IntDraw draw = [](int a, int b) { return engine::Random::Range(a, b); };
    std::array<int, 3> at{0, 0, 0};
    int agreeing = 0;
    for (int i = 0; i < 2000; ++i) {
        slot::Spin spin = slot::ForcedMiss(at, draw);
        EXPECT_FALSE(spin.positions[0] == spin.positions[1] && spin.positions[1] == spin.positions[2]);
        for (int r = 0; r < 3; ++r) {
            // A reel that lands on the symbol it started from must still turn a whole round, 8
            // steps and not 0.
            EXPECT_GT(spin.steps[r], 0);
            EXPECT_EQ((at[r] + spin.steps[r]) % 8, spin.positions[r]) << "reel " << r;
        }
        agreeing += spin.positions[0] == spin.positions[1];
        // The next spin starts where this one stopped, so the steps are checked from many starting
        // positions.
        at = spin.positions;
    }
    EXPECT_GT(agreeing, 0);  // the forced third reel was exercised
}

TEST(SlotRules, AWinTurnsEachReelWholeRoundsOntoTheWinningSymbol) {
    int calls = 0;
    slot::IntDraw draw = [&](int a, int b) {
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 7);
        return 2 + calls++;  // t0 = 2, t1 = 3, t2 = 4
    };
    slot::Spin spin = slot::Win({5, 0, 3}, 6, draw);
    // The steps are 17, 30 and 35: from 5, 0 and 3 each reel comes to 6 modulo 8. The differing
    // draws show that each reel gets its own number of rounds.
    EXPECT_EQ(spin.steps, (std::array<int, 3>{8 * 2 + 6 - 5, 8 * 3 + 6 - 0, 8 * 4 + 6 - 3}));
    EXPECT_EQ(spin.positions, (std::array<int, 3>{6, 6, 6}));
    // Braking at 1 a second squared from the start speed covers exactly the steps' share of the strip.
    float v = slot::StartSpeed(spin.steps[0]);
    // For 17 steps the distance is 17 / 8 = 2.125 strips, so the start speed squared is 4.25.
    EXPECT_NEAR(v * v / 2, spin.steps[0] / 8.0f, 1e-5);
}

TEST(SlotRules, GoldAlwaysPaysAndAtMostOnePieceOfEquipmentDrops) {
    auto piece = [](const char* serial) {
        OrvekDropItems e;
        e.itemPathName = "Equip";
        e.itemFileName = serial;
        e.itemDropProb = 0.5f * 0.2f;  // the table's 0.5 as the drop list keeps it
        return e;
    };
    OrvekDropItems gold, token;
    gold.itemPathName = "Gold";
    token.itemPathName = "Equip";
    // Not equipable, so it stays out of the single draw for equipment despite its path, and is
    // paid each time like the gold.
    token.bEquipable = false;
    OrvekDropList prizes{gold, token, piece("helmet"), piece("gloves"), piece("boots")};
    // The pieces share one draw over running sums of 0.5, 1.0 and 1.5. A draw of 0.7 falls to the
    // second piece, 0.3 to the first, and 1.6 lies beyond them all, so no equipment drops.
    EXPECT_EQ(slot::AwardEntries(prizes, 0.7f), (std::vector<size_t>{0, 1, 3}));
    EXPECT_EQ(slot::AwardEntries(prizes, 0.3f), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(slot::AwardEntries(prizes, 1.6f), (std::vector<size_t>{0, 1}));
}

class SlotMachineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        P::tempInited = true;
        machine = world.CreateObject("SlotMachine")->AddComponent<Orvek_NPC_SlotMachine>();
        machine->slotXml = std::make_shared<engine::TextAsset>("Tables/SlotMachine", R"(<SlotMachine>
            <probability prob1="0.5" prob2="0.5" prob3="0" prob4="0" prob5="0" prob6="0" prob7="0" prob8="0"/>
            <Drop1><gold min="5" max="5"/></Drop1></SlotMachine>)");
        world.Step();
    }
    void GiveTokens(int count) {
        ItemRef token = P::CreateAnItem("coin_slot_0001", std::string());
        ASSERT_TRUE(token);
        // stoneLevel is the number of tokens in the stack.
        token->stoneLevel = count;
        P::packageItemList[3] = token;
    }
    engine::World world;
    Orvek_NPC_SlotMachine* machine = nullptr;
};

TEST_F(SlotMachineTest, TheTableFillsTheWeightsOfSymbolsInReverse) {
    // After loading, dropProb holds running sums and no longer the single weights.
    EXPECT_FLOAT_EQ(machine->dropProb[6], 0.5f);  // prob2
    EXPECT_FLOAT_EQ(machine->dropProb[7], 1.0f);  // prob1 on top of it
    EXPECT_EQ(machine->dropAtlas[7].size(), 1u);
    EXPECT_TRUE(machine->dropAtlas[0].empty());
}

TEST_F(SlotMachineTest, WithoutATokenAKickSpinsNothing) {
    machine->BeKicked();
    EXPECT_TRUE(machine->Idle());
}

TEST_F(SlotMachineTest, AKickSpendsTheLastTokenAndTheBackpackIsSavedWhenTheReelsStop) {
    GiveTokens(1);
    machine->BeKicked();
    EXPECT_FALSE(machine->Idle());
    // Spending the last token removes the slot's entry; no stack of zero stays behind.
    EXPECT_TRUE(P::packageItemList.find(3) == P::packageItemList.end());
    // A second kick while the reels turn changes nothing.
    GiveTokens(2);
    machine->BeKicked();
    EXPECT_EQ(P::packageItemList[3]->stoneLevel, 2);
    // Clears away any earlier save, so the file found at the end was written after the kick.
    std::filesystem::remove(SaveFile("Package"));
    // At 60 steps a second this allows the reels 30 seconds to stop.
    for (int i = 0; i < 60 * 30 && !machine->Idle(); ++i) world.Step();
    ASSERT_TRUE(machine->Idle());
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Package")));
}

}  // namespace
