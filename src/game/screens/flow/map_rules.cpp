#include "game/screens/flow/map_rules.h"

#include <map>

namespace flow {

namespace {

const std::map<std::string, QuestText>& Table() {
    // clang-format off
    static const std::map<std::string, QuestText> table = {
        {"TutorQuest_1", {"Kill the Noise", "Lately wild boars and slimes have been\ncoming out of the jungle at night.\nThey trample the fields and scare\nthe children. Drive them back and\nlet the village sleep again.", "x 10", "Level: 1", "Slay 10 monsters."}},
        {"TutorQuest_2", {"Missing Pieces", "The carter lost his crates on the\njungle road when the goblins came.\nBring back what you can find.", "x 3", "Level: 1", "Find 3 lost crates."}},
        {"MainQuest_1", {"Missing Delivery", "The goods should have arrived yesterday,\nbut the cart never reached the village.\nThe road runs through the swamp,\nand the goblins have grown bold.\nFind what was lost and bring it\nhome before the rain spoils it.", "x 8", "Level: 2", "Find 8 lost goods in the swamp."}},
        {"MainQuest_2", {"Jellies!", "Slimes have flooded the old well\nand the water tastes of them.\nClear them out before they split again.", "x 12", "Level: 4", "Slay 12 slimes."}},
        {"MainQuest_3", {"On a Boat", "We're sick of walking everywhere!\nThe ferryman will mend his boat\nif someone brings him the timber\nand rope the goblins carried off.\nThen the whole coast is open.", "x 7", "Level: 7", "Collect 9 sets of repair materials."}},
        {"MainQuest_4", {"A Strange Letter", "The local enchanter, Lorraine, has been missing\nsince a letter came with no name on it.\nHer door was left open and her\nrunes scattered on the floor.\nThe tracks lead into the poisonous swamp,\nwhere the goblin chieftain keeps his camp.", "x 1", "Level: 10", "Defeat the chieftain\nin the poisonous swamp."}},
        {"MainQuest_5", {"Black Clouds", "Black clouds hang over the swamp\nand do not move with the wind.\nFind what feeds them.", "x 6", "Level: 13", "Clear 6 poison vents."}},
        {"MainQuest_6", {"Prophet's Stone", "The old prophet's stone was broken\nand its pieces carried to the heights.\nGather them before the giants do.", "x 5", "Level: 17", "Find 5 pieces of the stone."}},
        {"MainQuest_7", {"It's a Trap!", "The giants' pass is quiet. Too quiet.\nGo carefully, and come back alive.", "x 20", "Level: 22", "Slay 20 monsters\nin the giants' heights."}},
        {"MainQuest_8", {"Relic Extraction", "Below the heights lies a crypt\nwhere the old kings sleep with their relics.\nSomeone must bring them out first.", "x 4", "Level: 28", "Recover 4 relics."}},
        {"MainQuest_9", {"The Giant's Stash", "The giant king hoards all that\nwas taken from the valley.\nIt is time to take it back.", "x 1", "Level: 35", "Defeat the giant king."}},
        {"SideQuest_1", {"Hunting Season I", "The butcher wants boar for the feast.", "x 6", "Level: 2", "Slay 6 boars."}},
        {"SideQuest_2", {"Wood You Help?", "The carpenter needs good timber\nfrom the jungle's edge.", "x 5", "Level: 3", "Collect 5 logs."}},
        {"SideQuest_3", {"Goblins WHAT?!", "Goblins in the fields again!", "x 10", "Level: 4", "Slay 10 goblins."}},
        {"SideQuest_4", {"Spelunking", "Something glitters in the caves.", "x 4", "Level: 6", "Find 4 crystals."}},
        {"SideQuest_5", {"Hunting Season II", "More boar, and bigger ones.", "x 10", "Level: 9", "Slay 10 boars."}},
        {"SideQuest_6", {"Litter Bugs", "Maggots are eating the harvest.", "x 15", "Level: 10", "Slay 15 maggots."}},
        {"SideQuest_7", {"Challenge I", "Prove your blade in the arena.", "x 3", "Level: 11", "Survive 3 waves."}},
        {"SideQuest_8", {"Marking Territory", "Goblin totems mark their land.\nKnock them down.", "x 5", "Level: 12", "Break 5 totems."}},
        {"SideQuest_9", {"Giant Problem", "A giant blocks the road north.", "x 1", "Level: 14", "Defeat the giant."}},
        {"SideQuest_10", {"High Voltage!", "The slimes crackle with light.", "x 8", "Level: 16", "Slay 8 light slimes."}},
        {"SideQuest_11", {"Hunting Season III", "The boars have learnt to charge.", "x 12", "Level: 19", "Slay 12 boars."}},
        {"SideQuest_12", {"What is it Eating?!", "Something gnaws the jetty at night.", "x 6", "Level: 20", "Find 6 gnawed planks."}},
        {"SideQuest_13", {"Mutants!", "The swamp's water changes what drinks it.", "x 10", "Level: 21", "Slay 10 mutants."}},
        {"SideQuest_14", {"Red Alert", "Red clouds roll down the hills.", "x 5", "Level: 22", "Clear 5 red clouds."}},
        {"SideQuest_15", {"They DEFEND?!", "Goblins with shields now.", "x 12", "Level: 23", "Slay 12 goblin guards."}},
        {"SideQuest_16", {"Lost Heirloom", "A ring lost in the reeds.", "x 1", "Level: 24", "Find the ring."}},
        {"SideQuest_17", {"Secret Potion I", "The alchemist needs rare mushrooms.", "x 8", "Level: 25", "Collect 8 mushrooms."}},
        {"SideQuest_18", {"Challenge II", "The arena calls again.", "x 5", "Level: 26", "Survive 5 waves."}},
        {"SideQuest_19", {"Venom Arrows", "Archers with poisoned arrows\nhold the bridge.", "x 10", "Level: 27", "Slay 10 archers."}},
        {"SideQuest_20", {"Secret Potion II", "One more ingredient, they say.", "x 6", "Level: 28", "Collect 6 venom sacs."}},
        {"SideQuest_21", {"Most Wanted", "The chieftain's lieutenant has a price\non his head.", "x 1", "Level: 29", "Defeat the lieutenant."}},
        {"SideQuest_22", {"The Slime King", "All slimes answer to one.", "x 1", "Level: 30", "Defeat the slime king."}},
        {"SideQuest_23", {"Hunting Season IV", "The last and wildest boars.", "x 15", "Level: 31", "Slay 15 boars."}},
        {"SideQuest_24", {"Giant Problems", "Now there are two of them.", "x 2", "Level: 32", "Defeat 2 giants."}},
        {"SideQuest_25", {"Deathly Duo", "Two bosses guard one hoard.", "x 2", "Level: 33", "Defeat both bosses."}},
        {"SideQuest_26", {"Overnourished", "The maggots have grown huge.", "x 8", "Level: 34", "Slay 8 giant maggots."}},
        {"SideQuest_27", {"Goblin Legion", "The goblins march in ranks.", "x 30", "Level: 36", "Slay 30 goblins."}},
        {"SideQuest_28", {"Nightmare", "You behold a terrifying vision in your sleep.\nA door of gold in the crypt,\nfive locks and five keys,\nand something behind it that waits.\nYou wake with a key in your hand.", "x 5", "Level: 40", "Find 5 golden keys"}},
        {"SideQuest_29", {"Annihilator", "Leave nothing standing.", "x 50", "Level: 38", "Slay 50 monsters."}},
        {"SideQuest_30", {"Prophecy Brew", "The prophet needs a brew of his own.", "x 4", "Level: 12", "Collect 4 herbs."}},
        {"SideQuest_31", {"The Sting", "Wasps nest in the old mill.", "x 10", "Level: 20", "Slay 10 wasps."}},
        {"SideQuest_32", {"Slay Some Slimes", "Just slimes. Lots of them.", "x 25", "Level: 30", "Slay 25 slimes."}},
        {"SideQuest_33", {"Turning the Tables", "The hunters become the hunted.", "x 20", "Level: 35", "Slay 20 hunters."}},
        {"CrystalQuest_1", {"shou ji shui jing", "shou ji shui jing", "x 2", "Level: 1", "shou ji shui jing"}},
        {"NetworkQuest_1", {"Baddest Piggies", "Boars in a herd, too many for one.", "x 20", "Level: 3", "Slay 20 boars together."}},
        {"NetworkQuest_2", {"Raid the Raiders", "Strike the goblin camp with friends.", "x 30", "Level: 10", "Slay 30 goblins."}},
        {"NetworkQuest_3", {"Shakin' and Quakin'", "The giants stamp in the heights.", "x 3", "Level: 24", "Defeat 3 giants."}},
        {"NetworkQuest_4", {"Ancient Terror", "An ancient slime has woken.", "x 1", "Level: 38", "Slay the ancient slime."}},
        {"NetworkQuest_5", {"The Cursed King", "A long-dead king has returned as a vengeful skeleton.\nHis crypt is cold and his guards\nstill stand their watch.\nGather your friends\nand end his reign.", "x 1", "Level: 40", "Slay 1 skeleton king."}},
    };
    // clang-format on
    return table;
}

constexpr std::array<std::array<float, 2>, 33> kSubMissionPosition{{
    {-4.2f, 0.3f},   {-3.6f, -1.3f}, {-0.9f, -0.1f},   {-5.3f, -2.7f}, {-3.6f, -0.3f}, {-1.9f, 3.5f},
    {-2.7f, -1.7f},  {-0.4f, -2.3f}, {-5.2f, 0.1f},    {-0.6f, -0.7f}, {-5.6f, -1.5f}, {0.16f, 1.2f},
    {-2.2f, -4},     {0.4f, -2.5f},  {-2.75f, -0.85f}, {1.9f, -0.3f},  {1.3f, -3.6f},  {4.6f, 2.1f},
    {-4.3f, -0.09f}, {-5.7f, 0.3f},  {-0.6f, -0.13f},  {-4.9f, -2.6f}, {3.04f, -3.7f}, {-2.1f, -1.2f},
    {-0.04f, -2.1f}, {2.08f, -0.2f}, {2.6f, -1.4f},    {-1.9f, 3.5f},  {4.6f, 2.1f},   {-4.03f, -0.25f},
    {1.35f, -2},     {0, -4},        {-2, 1.9f},
}};

void AddRange(std::vector<int>& pool, int from, int to) {
    for (int i = from; i <= to; ++i) pool.push_back(i);
}

}  // namespace

std::optional<QuestText> FindQuestText(const std::string& key) {
    auto it = Table().find(key);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

std::vector<int> SideQuestPool(int heroLevel) {
    std::vector<int> pool;
    if (heroLevel < 9) {
        AddRange(pool, 0, 3);
    } else if (heroLevel <= 18) {
        AddRange(pool, 4, 10);
        pool.push_back(30);
    } else if (heroLevel <= 28) {
        AddRange(pool, 11, 20);
        pool.push_back(31);
    } else {
        AddRange(pool, 21, 32);
        pool.push_back(32);  // twice, so the last quest is drawn more often
    }
    return pool;
}

int FirstLockedGate(int heroLevel) {
    for (int i = 0; i < static_cast<int>(kMultiMissionLevelLimit.size()); ++i)
        if (kMultiMissionLevelLimit[i] > heroLevel) return i;
    return static_cast<int>(kMultiMissionLevelLimit.size());
}

std::array<float, 2> SideSignPosition(int index) {
    if (index < 0 || index >= static_cast<int>(kSubMissionPosition.size())) return {0, 0};
    return kSubMissionPosition[index];
}

}  // namespace flow
