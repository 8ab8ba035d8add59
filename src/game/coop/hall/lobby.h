#pragma once
// The co-op lobby scene "Orvek_UI_Network": a card per co-op scene, each with a button that opens the room
// boards and one that looks for a quick match, a village button and a solo button back to the world map. The
// boards, one shown at a time, are the room list (paged), the difficulty cards that make a room, and the waiting
// board with the members, start and kick. A game started here follows the quest's link from the lobby; the
// quest is the one of the scene entry for the room's difficulty, and a room of a difficulty with no entry is
// neither listed nor started. Every listener and timer callback is removed when its board goes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/schema.h"
#include "game/coop/commands.h"
#include "game/coop/quick_match.h"
#include "game/ui/touch/iphone_input_mgr.h"
#include "net/connection.h"
#include "net/event_data.h"
#include "net/room_model.h"

namespace engine {
class TextAsset;
}

class Orvek_UI_NetworkRoom;

/// One co-op scene of the lobby: its button, its scene document (level ranges and waves) and its quest.
class SceneInfo : public engine::Component {
public:
    engine::Handle<engine::Object> m_anim;      // the button's animation, none for a plain button
    engine::Handle<engine::Object> m_collider;  // the button's hit area; without one the entry is no button
    std::shared_ptr<engine::TextAsset> m_config, m_questCfg, m_equipmentCfg;

    void Describe(engine::Schema& schema) override;
    /// Reads the scene document once; false when read already or there is none.
    bool Initialize();
    /// The level range of a difficulty (KNIGHT, HERO, MARTYR), 0 and 0 when the document has none.
    void GetLevelInfo(int difficulty, int& minLevel, int& maxLevel) const;
    /// Prepares the scene's quest; false without a quest document.
    bool ParseQuest() const;

private:
    bool m_isInit = false;
    std::string m_text;  // the document, kept whole; parsed when asked
};

/// Rays from a board's camera through the touches, against its colliders within ten units.
struct LobbyRays {
    static std::optional<engine::RaycastHit> Cast(engine::Object* camera, const UITouchInner& touch);
    static bool Hits(const std::optional<engine::RaycastHit>& hit, const engine::Handle<engine::Object>& obj) {
        return hit && obj.Get() && hit->object == obj.Get();
    }
};

class Orvek_UI_Network : public engine::Component {
public:
    std::vector<engine::Handle<SceneInfo>> m_sceneInfoList;  // entry d - 1 serves the rooms of difficulty d
    engine::Handle<engine::Object> m_camera;
    engine::Handle<engine::Object> m_soloAnim, m_soloCollider, m_villageAnim, m_villageCollider;
    engine::Handle<Orvek_UI_NetworkRoom> m_networkRoomScript;

    void Describe(engine::Schema& schema) override;
    /// Prepares the quest of the entry for a room's difficulty; false when that difficulty has no entry.
    bool ParseQuest(int difficulty);
    /// Whether rooms of this difficulty have a scene here.
    bool HasScene(int difficulty) const;
    void UpdateDifficultyLevelInfo(class Orvek_UI_NetworkRoomDifficulty* board, SceneInfo* entry);
    static Orvek_UI_Network* Current();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    int m_clickSceneButtonFingerID = -1;
    engine::Handle<engine::Object> m_lastClickSceneButtonAnim;
};

/// Shows one board at a time over a mask, and freezes the scene's own buttons while one is open.
class Orvek_UI_NetworkRoom : public engine::Component {
public:
    enum PanelType { DIFFICULTY = 0, PREVIEW = 1, WAIT = 2 };
    engine::Handle<class Orvek_UI_NetworkRoomDifficulty> m_difficultyScript;
    engine::Handle<class Orvek_UI_NetworkRoomPreview> m_previewScript;
    engine::Handle<class Orvek_UI_NetworkRoomWait> m_waitScript;
    engine::Handle<engine::Object> m_maskObj;

    void Describe(engine::Schema& schema) override;
    Orvek_UI_NetworkRoomDifficulty* DifficultyScript() { return m_difficultyScript.Get(); }
    void Run();
    void End();
    void SwitchPanel(int panel);

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// What the three boards share: their camera, the board's clip, the lock while a clip or a reply runs.
class LobbyBoard : public engine::Component {
public:
    engine::Handle<engine::Object> m_camera;
    engine::Handle<Orvek_UI_NetworkRoom> m_networkRoomScript;
    engine::Handle<engine::Object> m_panelAnim;  // the board's object, which carries its clips
    bool m_isPanelLocking = false;

    /// Enables the board and swings it in; it reads touches once the clip is over.
    virtual void Run();
    void End() { SetEnabled(false); }
    /// Puts the board's listeners and handlers on the session's current connection, once; a lobby entered
    /// before its session was made gets them when the session comes.
    void EnsureBound();

protected:
    void DescribeBoard(engine::Schema& schema);
    /// Locks the board, swings it away and, after the clip, unlocks and goes on with `then`.
    void Leave(const std::string& step, std::function<void()> then);
    float ClipLength(const std::string& clip) const;
    static void Press(const engine::Handle<engine::Object>& button);
    void RemoveSteps(std::initializer_list<const char*> steps);
    /// The reply wait of the difficulty and room-list boards: ten seconds at most.
    void StartWait();
    void StopWait();
    void TickWait();
    /// Adds (or removes) the board's listeners on a connection and its handlers on the transport.
    virtual void Listen(net::RNetObject* object, bool add) = 0;
    void Unbind();
    engine::Handle<engine::Object> m_indication;
    const void* boundTo = nullptr;
    bool m_isTiming = false;
    float m_time = 0, m_maxTime = 10;
};

class Orvek_UI_NetworkRoomDifficulty : public LobbyBoard {
public:
    struct LevelInfo {
        int m_minLevel = 0, m_maxLevel = 0;
    };
    engine::Handle<engine::Object> m_knightAnim, m_heroAnim, m_martyrAnim, m_backAnim, m_startAnim;
    engine::Handle<engine::Object> m_levelContent;
    LevelInfo m_levelInfoList[4];
    int m_lastSelectedDifficulty = 0;

    void Describe(engine::Schema& schema) override;
    void Run() override;
    void SetLevelInfo(int difficulty, int minLevel, int maxLevel);
    void ActivateDifficulty(int difficulty);
    void OnRoomCreation(const net::RNetEventData& event);
    void OnJoinRoom(const net::RNetEventData& event);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ShowLevel();
    void Listen(net::RNetObject* object, bool add) override;
};

class Orvek_UI_NetworkRoomPreview : public LobbyBoard {
public:
    struct Row {
        engine::Handle<engine::Object> host, difficulty, players;
    };
    std::vector<engine::Handle<engine::Object>> m_lineColliderList;  // one per row; its texts are children
    float m_previewInfoUpdateInterval = 1;
    engine::Handle<engine::Object> m_leftArrowAnim, m_rightArrowAnim, m_newRoomAnim, m_backAnim, m_joinAnim;
    engine::Handle<engine::Object> m_lightTrans, m_pageContent;
    int m_currentPage = 0, m_maxPage = 1, m_currentSelectLine = -1;
    net::RoomList m_roomList;

    void Describe(engine::Schema& schema) override;
    bool RequestList();
    void OnGetRoomList(const net::RNetEventData& event);
    void OnJoinRoom(const net::RNetEventData& event);
    /// The difficulty's name on the list.
    static std::string DifficultyText(int difficulty);
    void ShowPage(int page, int pages, const net::RoomList& rooms);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ClearRows();
    /// A line across the list's second row, which says whether the page is still awaited or has no room.
    void Note(const std::string& text);
    void JoinSelected();
    void Turn(int by);
    void Listen(net::RNetObject* object, bool add) override;
    engine::Handle<engine::Object> m_note;
};

class Orvek_UI_NetworkRoomWait : public LobbyBoard {
public:
    std::vector<engine::Handle<engine::Object>> m_lineColliderList;  // one per row, with the texts user, level, gear
    float m_waitInfoUpdateInterval = 1;
    engine::Handle<engine::Object> m_backAnim, m_startAnim, m_kickAnim;
    engine::Handle<engine::Object> m_lightTrans, m_kickTrans, m_startObject;
    engine::Handle<Orvek_UI_Network> m_networkScript;
    int m_currentSelectLine = -1;
    std::optional<std::vector<std::shared_ptr<net::RNetUser>>> m_userList;

    void Describe(engine::Schema& schema) override;
    void Run() override;
    bool Refresh();
    bool OnStartGame(Orvek_CommandDatas& payload);
    bool OnKickPlayer(Orvek_CommandDatas& payload);
    void OnUserExitRoom(const net::RNetEventData& event);
    /// Every member's way into the room's mission; false when the room's difficulty has no scene here.
    bool LobbyStart();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void BackToList();
    void Listen(net::RNetObject* object, bool add) override;
};

/// The lobby's quick match: a card's quick button looks for a quick-match room of its difficulty, joins one at
/// random or makes one, and waits until it is full; the master then starts the game, and the others start on
/// hearing it through the waiting board.
class QuickMatchInfo : public engine::Component {
public:
    engine::Handle<engine::Object> m_anim, m_collider;
    std::shared_ptr<engine::TextAsset> m_config, m_questCfg, m_equipmentCfg;
    int m_difficulty = 0;
    void Describe(engine::Schema& schema) override;
};

class Orvek_NetworkQuickMatch : public engine::Component {
public:
    std::vector<engine::Handle<QuickMatchInfo>> m_quickMatchInfoList;
    float m_roomInfoUpdateInterval = 1;
    engine::Handle<engine::Object> m_camera, m_cancelCollider, m_cancelAnim, m_indication, m_waitingPanelObj;
    std::vector<engine::Handle<engine::Object>> m_arrPlayerCountObjs;
    bool m_isWaitingRoomList = false, m_isWaitingServerReply = false, m_isTiming = false;
    float m_time = 0, m_maxTime = 10;
    int m_curRoomDifficulty = 0;

    void Describe(engine::Schema& schema) override;
    void RequestRoomList();
    void OnGetRoomList(const net::RNetEventData& event);
    void OnJoinRoom(const net::RNetEventData& event);
    void OnUserExitRoom(const net::RNetEventData&) {}
    bool CheckRoom();
    void Cancel();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ShowCount();
    void EnsureBound();
    LoneRoomRegroup regroup;
    int m_clickSceneButtonFingerID = -1;
    engine::Handle<engine::Object> m_lastClickSceneButtonAnim;
    const void* boundTo = nullptr;
};
