// The tutorial level's cut-scenes. Each script reads the scene's positions when it is built, at the start of the
// level; times are milliseconds after the start of its play, bubble lengths milliseconds.

#include "engine/scene/world.h"
#include "game/hero/controller/player_com.h"
#include "game/story/tutorial/entry.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/tutorial/ui_tutor.h"

namespace {

using M = Orvek_Movie;
using Obj = engine::Handle<engine::Object>;

/// A small script writer over one movie.
struct Script {
    // Only a reference, so a writer must not outlive its movie; the builders use it as a local and
    // then drop it.
    M& movie;
    // The default length fits the scripts' spacing: a line at 13000 ms ends at 16500, where the
    // next one starts.
    void Text(float t, Obj who, std::vector<std::string> lines, float ms = 3500) {
        movie.InsertKeyFrame(t, M::KFT_TEXT, M::STextKeyFrameData{std::move(lines), ms, who});
    }
    void Clip(float t, Obj who, const char* clip) {
        // Mode 4 makes the movie's CrossFade stop the clips on all layers, where other values stop
        // only the same layer.
        movie.InsertKeyFrame(t, M::KFT_ANIM, M::SAnimKeyFrameData{who, clip, 4});
    }
    // There is no start position: the glide leaves from wherever the camera stands when the frame
    // runs.
    void Camera(float t, Obj camera, glm::vec3 to, float ms) {
        movie.InsertKeyFrame(t, M::KFT_CAMERA, M::SCameraKeyFrameData{ms, to, camera});
    }
    void Move(float t, Obj what, glm::vec3 from, glm::vec3 to, float ms, const char* clip, Obj anim) {
        // A null clip becomes an empty string, which the movie takes as "leave the animation
        // alone".
        movie.InsertKeyFrame(t, M::KFT_MOVE, M::SMoveKeyFrameData{from, to, ms, clip ? clip : "", what, anim});
    }
    void Place(float t, Obj what, glm::vec3 at) {
        // The identity rotation also resets the facing. Where a Move shares the same time, it has
        // to be written after the Place so that its own turn stays.
        movie.InsertKeyFrame(t, M::KFT_OBJTRANS, M::SSetObjTransKeyFrameData{at, glm::quat(1, 0, 0, 0), what});
    }
    void Face(float t, Obj who, Obj toward) {
        movie.InsertKeyFrame(t, M::KFT_ORIENTATION, M::SOrientationKeyFrameData{who, toward});
    }
    void Call(float t, std::function<void()> f) { movie.InsertKeyFrame(t, M::KFT_FUNC, M::SFuncKeyFrameData{f}); }
    void Show(float t, Obj what, bool on) { movie.InsertKeyFrame(t, M::KFT_OBJECT, M::SObjectKeyFrameData{on, what}); }
};

// An empty handle gives the origin; frames written for it later only log an error when they run.
glm::vec3 At(const Obj& o) { return o.Get() ? o.Get()->Position() : glm::vec3(0); }

}  // namespace

void Orvek_Entry::BuildStartMovie() {
    m_cStartMovie = std::make_unique<M>();
    Script s{*m_cStartMovie};
    engine::Object* rootObj = m_objMainChaRoot.Get();
    const glm::vec3 start = rootObj ? rootObj->Position() : glm::vec3(0);
    const glm::vec3 camAtBuild = At(mainCamera);
    s.Camera(0, mainCamera, {0.6f, 1.55f, 27.5f}, 0.1f);
    // The root is moved while the clip plays on the model, two separate objects: 4 units in 2000
    // ms, or 2 units a second.
    s.Move(0, m_objMainChaRoot, start, start + glm::vec3(0, 0, -4), 2000, "Run01", m_objMainCharacter);
    // The hero looks about him once he has landed.
    s.Clip(2000, m_objMainCharacter, "Discursive01");
    s.Text(9000, m_objMainCharacter, {"Huh? Where am I now??"}, 2000);
    s.Clip(9000, m_objMainCharacter, "Idle01");
    s.Camera(11000, mainCamera, {2.8f, 2.6f, 18}, 2000);
    s.Text(13000, m_objNPC, {"Help!"});
    s.Clip(13000, m_objNPC, "Talk01");
    s.Text(16500, m_objNPC, {"Over here!"});
    s.Clip(16500, m_objNPC, "Talk01");
    // Shifted by the same -4 as the hero's run, so the camera stands to him as it did when the
    // level was built.
    s.Camera(20000, mainCamera, camAtBuild + glm::vec3(0, 0, -4), 0.1f);
    // The HUD is looked up when the frame runs, not when the script is built, and a missing one is
    // passed over.
    s.Call(20000, [this] {
        if (Orvek_UI_V_Main* h = Hud()) h->InitBaseManager_SteeringWheel();
    });
    s.Call(20000, [] { Orvek_UITutor::GetInstance().Play(); });
    s.Clip(20000, m_objNPC, "Idle01");
    s.Show(20000, m_tutorArrow.Get() ? &m_tutorArrow.Get()->Object() : nullptr, true);
}

void Orvek_Entry::BuildFirstMovie() {
    m_cFirstMovie = std::make_unique<M>();
    Script s{*m_cFirstMovie};
    // With no goblins the handle stays empty, and the Place and Move below do nothing but log.
    Obj first = m_arrEnemy.empty() ? Obj{} : m_arrEnemy[0];
    const glm::vec3 p = At(first);
    s.Camera(0, mainCamera, {0.5f, 2.5f, 0.5f}, 3000);
    s.Face(0, m_objNPC, m_objMainCharacter);
    s.Place(2000, first, p);
    // The steps meet end to end: the run lasts from 2000 to 5000 ms, the camera glides back until
    // 8000, and the line shows until 11500, when the attack buttons appear.
    s.Move(2000, first, p, p + glm::vec3(0, 0, 7), 3000, "Run01", first);
    s.Camera(5000, mainCamera, {2.8f, 2.6f, 18}, 3000);
    s.Text(8000, m_objNPC, {"Time to deal with those", "goblins! Tap to attack!"});
    s.Clip(8000, m_objNPC, "Talk01");
    s.Call(11500, [this] {
        if (Orvek_UI_V_Main* h = Hud()) h->InitBaseManager_AttackBtns();
    });
    s.Call(11500, [] { Orvek_UITutor::GetInstance().Play(); });
    s.Clip(11500, m_objNPC, "Idle01");
}

void Orvek_Entry::BuildRefreshMovie() {
    m_cRefreshEnemyMovie = std::make_unique<M>();
    Script s{*m_cRefreshEnemyMovie};
    // Indexed like m_arrEnemy. Entry 0 is never used, since the first goblin belongs to the first
    // movie.
    const glm::vec3 offsets[] = {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {0, 0, 7}};
    s.Face(0, m_objNPC, m_objMainCharacter);
    s.Camera(1000, mainCamera, {-0.37f, 1.88f, 0.26f}, 3000);
    // Each goblin sets off a second after the one before: goblin 1 runs from 5000 to 8000 ms,
    // goblin 3 from 7000 to 10000, before the camera turns away at 11000.
    for (size_t k = 1; k < m_arrEnemy.size() && k < 4; ++k) {
        const Obj& e = m_arrEnemy[k];
        if (!e.Get()) continue;
        const glm::vec3 p = e.Get()->Position();
        const glm::vec3 o = offsets[k];
        const float lead = 1000.0f * static_cast<float>(k);
        s.Place(4000, e, p);
        s.Move(4000 + lead, e, p, p + o, 3000, "Run01", e);
        // A move of no length turns the goblin along its run and sets it idling.
        s.Move(7000 + lead, e, p + o, p + 1.001f * o, 0, "Idle01", e);
    }
    s.Camera(11000, mainCamera, {2.8f, 2.6f, 18}, 3000);
    s.Text(14000, m_objNPC, {"Yikes, looks like you", "could use some extra", "buttons for this fight."});
    s.Clip(14000, m_objNPC, "Talk01");
    s.Call(17500, [this] {
        if (Orvek_UI_V_Main* h = Hud()) {
            h->InitBaseManager_InfoBar();
            h->InitBaseManager_SkillBtns();
        }
    });
    s.Call(17500, [] { Orvek_UITutor::GetInstance().Play(); });
    s.Clip(17500, m_objNPC, "Idle01");
    // Runs half a second after the bars and skill buttons were set up, and half a second before
    // the play ends at 18500.
    s.Call(18000, [this] {
        engine::Object* root = m_objMainChaRoot.Get();
        if (auto* hero = root ? root->GetComponent<Orvek_PlayerCom>() : nullptr) {
            hero->SetCurrentWeapon();
            hero->ResetCurrentBottle();
            hero->SetMP();
        }
    });
}

void Orvek_Entry::BuildMainChaMovie() {
    m_cMainChaMovie = std::make_unique<M>();
    Script s{*m_cMainChaMovie};
    const glm::vec3 chest = At(m_objGoods);
    s.Camera(0, mainCamera, {2.8f, 2.6f, 18}, 3000);
    s.Text(3000, m_objNPC, {"Good job, lad! Let's", "see how my wares fared."});
    s.Clip(3000, m_objNPC, "Talk01");
    // The glide ends at 8500 ms, a second before the return frame that PlayMainChaMovie adds at
    // 9500.
    s.Camera(6500, mainCamera, {2.5f, 2.4f, -0.3f}, 2000);
    s.Clip(6500, m_objNPC, "Idle01");
    s.Place(6500, m_objGoods, chest);
}

void Orvek_Entry::BuildNPCMovie() {
    // Played for no time at all: only its end action takes effect.
    Script s{*m_cNPCMovie};
    // The list must not be empty, or Play would return at once and the end callback that shows the
    // arrow would never run.
    s.Camera(0, mainCamera, {2.8f, 2.6f, 18}, 3000);
    s.Face(0, m_objNPC, m_objMainCharacter);
    s.Text(3000, m_objNPC, {"Thanks! Now come back to me!"});
    s.Clip(3000, m_objNPC, "Talk01");
    s.Clip(6500, m_objNPC, "Idle01");
}

void Orvek_Entry::BuildOverMovie() {
    m_cOverMovie = std::make_unique<M>();
    Script s{*m_cOverMovie};
    s.Face(0, m_objNPC, m_objMainCharacter);
    // Hides the guiding arrow first, since the story has no further place to lead to.
    s.Show(0, m_tutorArrow.Get() ? &m_tutorArrow.Get()->Object() : nullptr, false);
    s.Text(1000, m_objNPC, {"Everything's here!"});
    s.Clip(1000, m_objNPC, "Talk01");
    s.Text(4500, m_objNPC, {"If you're heading to", "the village, let me show", "you a shortcut."});
    s.Clip(4500, m_objNPC, "Talk01");
    s.Clip(8000, m_objNPC, "Idle01");
}
