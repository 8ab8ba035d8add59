// The game killed at random moments while it saves: whatever it finds on the next start loads whole.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "save_fixture.h"

namespace {

using P = Orvek_PlayerPref;
using Store = Orvek_S_FileIO;

constexpr int kKills = 200;
constexpr int kLongestLifeMicroseconds = 25000;  // long enough for several rounds of saves on a slow disk

// A profile that differs in every section from one round to the next, so that a torn write would show.
void FillProfile(int round) {
    P::gold(round);
    P::diamond(round % 97);
    P::lv = 1 + round % 40;
    P::packageItemList.clear();
    P::storageItemList.clear();
    for (int slot = 0; slot < 1 + round % 9; ++slot) {
        ItemRef cap = P::CreateAnItem("helmet_warrior_0001", "");
        cap->currentIndex = slot;
        cap->gold = round;
        P::packageItemList[slot] = cap;
        P::storageItemList[slot * 2] = P::CreateAnItem("bottle_blood_0001", "");
    }
    P::passiveSkillNodes[round % 11].lv = round % 5;
}

[[noreturn]] void SaveForever(int first) {
    for (int round = first;; ++round) {
        FillProfile(round);
        Orvek_GameData::SaveProfileTogether();
        Orvek_GameData::SavePlayerData("Tutor");
    }
}

class SavesUnderKill : public sturdy::SaveFolderTest {};

TEST_F(SavesUnderKill, EverySectionLoadsWholeAfterEachKill) {
    FillProfile(0);
    Orvek_GameData::SaveProfileTogether();
    Orvek_GameData::SavePlayerData("Tutor");

    std::mt19937 chance(15);
    std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(1 + kill * 1000000);
        ::usleep(static_cast<useconds_t>(life(chance)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        engine::log::ClearErrors();
        P::packageItemList.clear();
        P::storageItemList.clear();
        for (const char* section : sturdy::kSections) {
            std::string content;
            ASSERT_EQ(Store::LoadFile(section, content), Store::Good) << section << " after kill " << kill;
            Orvek_GameData::LoadPlayerData(section);
        }
        ASSERT_TRUE(engine::log::Errors().empty()) << engine::log::Errors().front() << " after kill " << kill;
        // The backpack holds the caps of one round, all priced alike: no mix of two writes.
        ASSERT_FALSE(P::packageItemList.empty());
        const int price = P::packageItemList.begin()->second->gold;
        for (const auto& [slot, cap] : P::packageItemList) ASSERT_EQ(cap->gold, price) << "slot " << slot;
        ASSERT_EQ(static_cast<int>(P::packageItemList.size()), 1 + price % 9);
    }
}

}  // namespace
