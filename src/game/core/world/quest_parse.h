#pragma once
// The mission being played: the accepted quest, the map-link table of its exits, the quest items collected, the
// star conditions of the result board and the four reward lists by star count, read from the quest's document.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/drops/orvek_drop_items.h"

namespace engine {
class TextAsset;
}

enum class QuestKind { None = 0, Collection = 1, MonsterKiller = 2, BossKiller = 3, Survival = 4 };

struct QuestNode {
    std::string name;
    QuestKind kind = QuestKind::None;
    std::vector<std::string> collection_targetName;  // monster object names whose death drops a quest item
    int collection_aimNumber = 0;
    float survival_time = 0;
};

/// The target of one map link.
struct MapPortNode {
    std::string mapKey;
    std::string mapName;
    std::string portName;
    glm::vec3 standPosition{0};
    glm::vec3 standForward{0};
    std::string dispose;
};

struct Orvek_S_QuestParse {
    /// "<map key>|<scene>|<exit object>" to its target.
    static inline std::map<std::string, MapPortNode> mapLinkList;
    static inline std::optional<QuestNode> currentQuest;
    static inline std::vector<std::string> hasQuestItems;
    static inline float starConditions_time = 0;
    static inline int starConditions_kills = 0;
    static inline int starConditions_bottle = 0;
    static inline std::array<OrvekDropList, 4> dropListWithStar{};

    static void ParseCurrentAcceptQuest(const engine::TextAsset& xmlQuest, const engine::TextAsset& xmlEquip);
    /// The same from the documents' texts.
    static void ParseCurrentAcceptQuest(const std::string& questText, const std::string& equipText);
    static bool GoToMapFrom(const std::string& currentMapAndPort, bool bLoading);
    static void ResetQuest();
};
