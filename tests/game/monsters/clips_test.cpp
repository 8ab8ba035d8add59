// A monster on a model with clips: its blows come from the clips' events, and a new attack plays from the start.

#include "engine/animation/animation.h"
#include "engine/animation/clip.h"
#include "game/monsters/families/goblin.h"
#include "monster_fixture.h"

namespace {

// Puts a goblin on a model whose clips are built in memory, and checks that the attack clip's
// event deals the blow and that each attack restarts the clip. The fixture hangs the clips on an
// Animation before the controller joins the same object, and the tests then set the hero within
// reach, run the world and read the clip states and the hero's hits.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, engine::WrapMode wrap,
                                            std::vector<engine::AnimationEvent> events = {}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    clip->events = std::move(events);
    // Called last, once the length and the events are in place.
    clip->Finish();
    return clip;
}

class OnAModel : public MonsterWorld {
protected:
    Orvek_EnemyCom_Small_Goblin* goblin = nullptr;
    engine::Animation* anim = nullptr;
    void SetUp() override {
        MonsterWorld::SetUp();
        engine::Object* obj = world.CreateObject("Goblin");
        anim = obj->AddComponent<engine::Animation>();
        using W = engine::WrapMode;
        for (const char* loop :
             {"Idle01", "Idle02", "Walk01", "Run01", "CombatStandby01", "Walk_Left01", "Walk_Right01"})
            anim->AddClip(Clip(loop, 1, W::Loop));
        // The event fires halfway through the half-second clip and names the controller method
        // that lands the hit.
        anim->AddClip(Clip("Attack01", 0.5f, W::Once, {{0.25f, "OnHit_Attack", {}}}));
        anim->AddClip(Clip("Damage01", 0.3f, W::Once));
        anim->AddClip(Clip("Death01", 1, W::Hold));
        goblin = obj->AddComponent<Orvek_EnemyCom_Small_Goblin>();
        goblin->SetPlayerCom(heroObj);
        goblin->SetStartPosition({0, 0, 0});
        goblin->HP = 100;
        goblin->AP = 9;
        goblin->AiAlertRadius = 8;
        // With both chances at zero no random leap or shield can take the place of the plain
        // attack.
        goblin->Posibility_BuckJump = goblin->Posibility_SteelShield = 0;
        goblin->currentKey = 1;
        // The registry key has to match currentKey above.
        monsters::RegistryAdd(1, obj);
        world.Step();
    }
};

}  // namespace

TEST_F(OnAModel, ItsAttackClipDealsTheBlowOnItsHitFrame) {
    heroObj->SetPosition({0, 0, 0.8f});
    goblin->Object().SetForward({0, 0, 1});
    Steps(0.5f);
    ASSERT_FALSE(hero->hits.empty()) << "the Attack01 clip's event lands the hit";
    EXPECT_FLOAT_EQ(hero->hits[0].ap, 9);
    // Death plays on a higher layer than the attack.
    EXPECT_EQ(anim->State("Attack01").layer, 1);
    EXPECT_EQ(anim->State("Death01").layer, 4);
}

TEST_F(OnAModel, ANewAttackPlaysFromTheStart) {
    heroObj->SetPosition({0, 0, 0.8f});
    goblin->Object().SetForward({0, 0, 1});
    Steps(0.4f);
    // The clip must be well under way, or the check at the end would pass without a restart.
    ASSERT_GT(anim->State("Attack01").time, 0.1);
    // Ends the recovery by hand, so that the next step can begin another attack while the old clip
    // is still partway through.
    goblin->attackNumbTime = 0;
    goblin->enemyStatus = OrvekEnemyStatus::CombatStandby01;
    world.Step();
    EXPECT_LT(anim->State("Attack01").time, 0.05);
}
