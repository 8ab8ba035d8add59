#pragma once
// The painted island: a road that grows with the story, a sign per main mission reached, two side-quest signs
// drawn by the hero's level, five co-op gates locked by level and, on a first run, one tutorial sign. A sign
// opens the quest panel, whose buttons start the mission, go back, or enter the co-op lobby.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/screens/flow/map_rules.h"
#include "game/screens/flow/ray_screen.h"

namespace engine {
class TextAsset;
class Material;
}  // namespace engine

class Orvek_UI_Map : public Orvek_RayScreen {
public:
    struct MissionNode {
        int questIndex = 0;
        glm::vec3 signPosition{0};
        std::shared_ptr<engine::TextAsset> questAsset;
    };

    static inline bool bLocked = false;         // a message dialog is open
    static inline int multiRoomDifficulty = 0;  // co-op mission index + 5, read by the lobby

    std::shared_ptr<engine::TextAsset> equipmentForQuestReward;
    std::vector<std::shared_ptr<engine::TextAsset>> tutorQuest, mainQuest, sideQuest, multiQuest;
    std::vector<engine::Handle<engine::Object>> signObjs;
    std::shared_ptr<engine::Material> matMainQuestIcon;
    engine::Handle<engine::Object> sideSignObj;
    std::vector<engine::Handle<engine::Object>> multiSignObjs;
    std::vector<std::shared_ptr<engine::Material>> matMultiQuestLockIcons;  // 0-4 gate levels, 5 sign, 6 shadow
    std::vector<engine::Handle<engine::Object>> sideSignObjs;
    engine::Handle<engine::Object> roadObj, homeObj, indicationObj, questMaskObj, questInfoObj;
    std::vector<engine::Handle<engine::Object>> questDesc_Buttons;  // 0-1 solo, 2-4 co-op
    float roadHeihtRaiseDeltaTime = 0.2f;                           // seconds to the road's next step
    std::vector<MissionNode> subMissionListAll;
    MissionNode currentNode;
    float reconnectInterval = 0;  // seconds before another connection attempt

    void Describe(engine::Schema& schema) override;

    /// The panel's texts for the quest key in `title`, from the "QuestText" of the map's quest document of that
    /// name; unchanged, with an error, for a key that no document of the map answers.
    void GetQuestInfo(std::string& title, std::string& content, std::string& number, std::string& level,
                      std::string& summary);
    void TryToConnect();
    void NewVersionTip();
    void OnOK() { bLocked = false; }

    void OnTouchHit(int phase, const std::string& name, engine::Object* hit);
    /// One step of the road's climb toward the next mission.
    void GrowRoad(float dt);

private:
    std::vector<engine::Handle<engine::Object>> panelTexts;
    std::optional<std::map<std::string, flow::QuestText>> questTexts;  // by document name, read on first use
    bool ignoreRestOfFrame = false;
    void SetupSigns();
    void FitIslandToScreen();
    void OpenPanel();
    void ClosePanelTexts();
    void ShrinkPanel();
    void ShowButtons(bool solo);
    void StartMission();
    void CheckConnection();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
