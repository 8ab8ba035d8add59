/*
 * Answers the world map's questions from an XML text, a hero level or a pool index, using fixed
 * ranges and tables. No function keeps state between calls, so a result depends on its argument
 * alone. The pool's indices also select the sign positions, which ties the two together.
 */
#include "game/screens/flow/map_rules.h"

#include <pugixml.hpp>

namespace flow {

namespace {

// Both ends are included: 0 to 3 adds 0, 1, 2 and 3.
void AddRange(std::vector<int>& pool, int from, int to) {
    for (int i = from; i <= to; ++i) pool.push_back(i);
}

// Indexed by the values SideQuestPool returns, 0 to 33, so the order must not change; the last
// entry belongs to kCrystalQuest.
constexpr std::array<std::array<float, 2>, 34> kSubMissionPosition{{
    {-4.2f, 0.3f},   {-3.6f, -1.3f}, {-0.9f, -0.1f},   {-5.3f, -2.7f}, {-3.6f, -0.3f}, {-1.9f, 3.5f},
    {-2.7f, -1.7f},  {-0.4f, -2.3f}, {-5.2f, 0.1f},    {-0.6f, -0.7f}, {-5.6f, -1.5f}, {0.16f, 1.2f},
    {-2.2f, -4},     {0.4f, -2.5f},  {-2.75f, -0.85f}, {1.9f, -0.3f},  {1.3f, -3.6f},  {4.6f, 2.1f},
    {-4.3f, -0.09f}, {-5.7f, 0.3f},  {-0.6f, -0.13f},  {-4.9f, -2.6f}, {3.04f, -3.7f}, {-2.1f, -1.2f},
    {-0.04f, -2.1f}, {2.08f, -0.2f}, {2.6f, -1.4f},    {-1.9f, 3.5f},  {4.6f, 2.1f},   {-4.03f, -0.25f},
    {1.35f, -2},     {0, -4},        {-2, 1.9f},       {2.8f, 2.5f},
}};

}  // namespace

std::optional<QuestText> ReadQuestText(const std::string& document) {
    pugi::xml_document doc;
    if (!doc.load_string(document.c_str())) return std::nullopt;
    pugi::xml_node node = doc.document_element().child("QuestText");
    if (!node) return std::nullopt;
    // An absent attribute or child reads as an empty string; only a missing element makes the
    // whole result empty.
    return QuestText{node.attribute("title").as_string(), node.child("description").text().as_string(),
                     node.attribute("amount").as_string(), node.attribute("level").as_string(),
                     node.child("summary").text().as_string()};
}

std::vector<int> SideQuestPool(int heroLevel) {
    std::vector<int> pool;
    if (heroLevel < 9) {
        AddRange(pool, 0, 3);
        pool.push_back(kCrystalQuest);
    } else if (heroLevel <= 18) {
        AddRange(pool, 4, 10);
        pool.push_back(30);
    } else if (heroLevel <= 28) {
        AddRange(pool, 11, 20);
        pool.push_back(31);
    } else {
        AddRange(pool, 21, 32);
        // AddRange has already added 32, so it now fills two of the 13 places.
        pool.push_back(32);  // twice, so the last quest is drawn more often
    }
    return pool;
}

// Relies on the limits ascending. A limit equal to the level is open: level 10 passes 3 and 10,
// stops at 24 and returns 2.
int FirstLockedGate(int heroLevel) {
    for (int i = 0; i < static_cast<int>(kMultiMissionLevelLimit.size()); ++i)
        if (kMultiMissionLevelLimit[i] > heroLevel) return i;
    return static_cast<int>(kMultiMissionLevelLimit.size());
}

std::array<float, 2> SideSignPosition(int index) {
    // An index outside the table gets the map's origin instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(kSubMissionPosition.size())) return {0, 0};
    return kSubMissionPosition[index];
}

}  // namespace flow
