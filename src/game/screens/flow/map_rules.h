#pragma once
// The world map's rules that need no scene: the quest texts, the side-quest pool of a hero level, the locked
// co-op gates and the road's heights.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace flow {

struct QuestText {
    std::string title, description, number, level, summary;  // lines separated by line feeds
};
/// The panel's texts that a quest document carries in its "QuestText" element, or none when it has none or is
/// not XML.
std::optional<QuestText> ReadQuestText(const std::string& document);

constexpr std::array<float, 9> kRoadHeightLimit{0.7f, 1.3f, 1.9f, 2.5f, 4.0f, 5.1f, 6.6f, 7.4f, 9.3f};
constexpr std::array<int, 5> kMultiMissionLevelLimit{3, 10, 24, 38, 40};
constexpr int kSideSigns = 2;
// The crystal quest rides after the 33 side quests in the map's list and is offered with the first four, by the
// village, where it stands.
constexpr int kCrystalQuest = 33;

/// The side-quest indices a hero of that level may be offered; an index may appear twice.
std::vector<int> SideQuestPool(int heroLevel);
/// The first co-op gate that is locked for a hero of that level (5 when none is).
int FirstLockedGate(int heroLevel);
/// Where the side sign of a pool index stands on the map (y is 0).
std::array<float, 2> SideSignPosition(int index);

}  // namespace flow
