#pragma once
// The director of the first-run tutorial level. It asks first whether the player wants to skip, builds the level's
// seven cut-scenes, sets up a one-link quest whose only exit leads to the tutorial village, parks and registers the
// level's goblins, and reveals the HUD piece by piece through its cut-scenes and the HUD tips. The trigger zones
// move the story on by calling the play operations below. While the director lives the hero cannot die.
//
// The movies and flags are process-wide so that the zones can reach them; the director resets them, and the
// zones' shared state, whenever a level starts, so that a replayed tutorial starts from its beginning.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/screens/flow/hud.h"
#include "game/story/tutorial/movie.h"

class Orvek_TutorArrow;
class Orvek_UI_Dialog_Confirm;

class Orvek_Entry : public engine::Component {
public:
    engine::Handle<engine::Object> m_objArrow, m_objDlgBox;  // the HUD tip arrow and box
    engine::Handle<engine::Object> m_objMainCharacter;       // the hero's model
    engine::Handle<engine::Object> m_objMainChaRoot;         // the hero's root, with its controller
    engine::Handle<engine::Object> m_objNPC;                 // the merchant
    engine::Handle<engine::Object> m_objGoods;               // the wares chest, with its child "PortBlock"
    std::vector<engine::Handle<engine::Object>> environmentAudios;
    std::vector<engine::Handle<engine::Object>> m_arrEnemy;       // at most four goblins
    std::vector<engine::Handle<engine::Object>> m_arrEnemyMovie;  // only its presence is read
    engine::Handle<Orvek_TutorArrow> m_tutorArrow;
    engine::Handle<engine::Object> skipConfirm;  // the skip question's dialog template instance, made at start
    engine::Handle<engine::Object> firstContent, secondContent;

    // Process-wide, shared with the play operations that the zones call.
    static inline bool m_bSkip = false;
    static inline bool m_bEnd = false;
    static inline bool m_bMainChaMoviePlayed = false;
    static inline bool m_bModal = false;
    static inline std::unique_ptr<Orvek_Movie> m_cFirstMovie, m_cRefreshEnemyMovie, m_cMainChaMovie, m_cNPCMovie,
        m_cOverMovie, m_cEmptyMovie;

    void Describe(engine::Schema& schema) override;

    static void PlayFirstMovie();
    static void PlayRefreshMovie();
    static void PlayMainChaMovie();
    static void PlayNPCMovie();
    static void PlayOverMovie();
    static void PlayEmptyMovie();

    void OnSkipTutor();
    void OnDontSkipTutor();
    void NPCMovieEnd();

    class UIMain_Callback : public Orvek_UIMain_CallBack {
    public:
        explicit UIMain_Callback(engine::Handle<Orvek_TutorArrow> arrow) : tutorArrow(arrow) {}
        engine::Handle<Orvek_TutorArrow> tutorArrow;
        void CallBack_OnEquipOpenFirstTime() override;
        void CallBack_OnPassiveSkillOpenFirstTime() override;
        void CloseEquipUICallback();
        void CloseSkillUICallback();
    };

    /// Puts the starter kit into package slots 0 to 2 and saves what a skip changes, the kit included.
    static void GiveStarterKitAndSave();

private:
    std::unique_ptr<Orvek_Movie> m_cStartMovie;
    std::unique_ptr<UIMain_Callback> m_uiCallback;
    engine::Handle<engine::Object> mainCamera;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildStartMovie();
    void BuildFirstMovie();
    void BuildRefreshMovie();
    void BuildMainChaMovie();
    void BuildNPCMovie();
    void BuildOverMovie();
    void SetUpQuest();
    void RegisterMonsters();
    void AskSkip();
    Orvek_UI_V_Main* Hud() const;
    static void AppendCameraReturn(Orvek_Movie& movie, float time);
};
