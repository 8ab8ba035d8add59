// Health, mana and experience with their bars, rage, the level-up, the potion and the suits that heal.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/world/neighbours.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/controller/rules.h"

using hero::LogLevel;

namespace {
// The green shared by the potion's and the healing suits' numbers.
constexpr std::array<float, 4> kHealColour{0.36f, 0.89f, 0.1f, 1};
}

// Callers write the raw health first and then call this to bring it into range, recheck rage and
// redraw the bar. An undead hero cannot fall below 1.
void Orvek_PlayerCom::SetHP() {
    if (!profile) return;
    float maxHp = profile->MaxHp();
    float low = profile->Undead() ? 1.0f : 0.0f;
    // std::clamp needs its lower bound not to exceed the upper one; the inner min keeps that true
    // when maxHp is below 1.
    profile->SetHp(std::clamp(profile->Hp(), std::min(low, maxHp), maxHp));
    CheckRage();
    if (Hud()) Hud()->SetClipHP(maxHp > 0 ? std::clamp(profile->Hp() / maxHp, 0.0f, 1.0f) : 0);
}

void Orvek_PlayerCom::SetMP() {
    if (!profile) return;
    profile->SetMp(std::clamp(profile->Mp(), 0.0f, profile->MaxMp()));
    CheckRage();
    if (!Hud()) return;
    // Whole numbers are used from here on, so a ball size below 1 becomes 0 and must return before
    // the modulo.
    int ball = static_cast<int>(profile->MpForOneBall());
    if (ball <= 0) return;
    int mp = static_cast<int>(profile->Mp());
    // The bar shows the part of the ball being filled: 250 mana at 100 per ball gives a bar of 0.5
    // and the number 2.
    Hud()->SetClipEnergy(static_cast<float>(mp % ball) / static_cast<float>(ball));
    int balls = mp / ball;
    // The gain effect plays when the count rises above the last one shown, not when balls are
    // spent. mpCountIndex must therefore be updated on each pass, also downward.
    if (balls > mpCountIndex) Hud()->PlayEnergyAddPtl();
    mpCountIndex = balls;
    Hud()->SetEnergyNumber(balls);
}

// Called from both SetHP and SetMP, since either value can start or end rage: it needs full mana
// and at most 35% health, such as 350 of 1000. Comparing with bRage makes the effect spawn and
// vanish only on a change.
void Orvek_PlayerCom::CheckRage() {
    if (!HasWorld()) return;
    bool rage = profile->PassiveLevel(hero::kRage) > 0 && profile->Mp() >= profile->MaxMp() &&
                profile->Hp() <= 0.35f * profile->MaxHp();
    if (rage && !bRage) {
        bRage = true;
        // The handle is kept because CheckRage itself removes this effect when rage ends; -1 in
        // ptlRageObj means there is none.
        ptlRageObj = world->SpawnEffect({.path = "Prefabs/lastwar/lastwar_pfb", .destroyAfter = -1});
    } else if (!rage && bRage) {
        bRage = false;
        if (ptlRageObj >= 0) world->DestroyEffect(ptlRageObj);
        ptlRageObj = -1;
    }
}

// The daily count takes whole points, so a gain of 12.7 adds 12 there while the experience keeps
// the fraction.
void Orvek_PlayerCom::SetEXP(float expUp) {
    if (!profile) return;
    profile->SetExp(profile->Exp() + expUp);
    profile->AddDailyExp(static_cast<int>(expUp));
    SetEXP();
}

void Orvek_PlayerCom::SetEXP() {
    if (!profile) return;
    // A dead hero keeps its experience but rises no level: a level-up would heal it back to life.
    if (profile->Exp() >= profile->ExpNeeded() && IsAlive()) {
        if (profile->Level() < profile->LevelMax()) {
            // One level a gain; the surplus is dropped.
            profile->SetExp(0);
            int lv = profile->Level() + 1;
            profile->SetLevel(lv);
            profile->SetExpNeeded(static_cast<float>(hero::ExpForLevel(lv)));
            profile->ResetAbility();
            // Health is filled after the new level and ResetAbility are in place, so MaxHp is read
            // in its new state. SetHP then refreshes the bar and rage, and the profile is saved
            // after the skill point is added.
            profile->SetHp(profile->MaxHp());
            SetHP();
            profile->AddPassiveSkillPoint();
            profile->SavePlayerBase();
            if (world) {
                world->SpawnEffect({.path = "Prefabs/level up/level up_w/level up_w_pfb",
                                    .position = {0, 1.573f, 0},
                                    .destroyAfter = -1});
                world->SpawnEffect(
                    {.path = "Prefabs/level up/level up_pfb", .angles = {270, 0, 0}, .destroyAfter = 1.5f});
                world->PlaySound(hero::HeroSound::LevelUp);
                world->Analytics("Level_Up", std::to_string(lv), "Hero_Level");
            }
        } else {
            // At the top level the experience is held at the needed amount, which keeps the bar
            // full and stops it from growing.
            profile->SetExp(profile->ExpNeeded());
        }
    }
    if (Hud()) {
        float need = profile->ExpNeeded();
        Hud()->SetClipExp(need > 0 ? std::clamp(profile->Exp() / need, 0.0f, 1.0f) : 0);
    }
}

void Orvek_PlayerCom::OnPlayerAttack_TakeMedicine() {
    if (!HasWorld() || !IsAlive()) return;
    auto potion = profile->WornItem(9);
    if (!potion) {
        world->Log(LogLevel::Error, "add blood, but the node is not exist!!");
        return;
    }
    float heal = potion->bloodHP;
    // For this one bottle bloodHP is a share of maximum health, for the others it is points. A
    // share of 0.5 at 1000 health heals 500, and alchemy level 2 raises that to 550.
    if (potion->serial == "bottle_blood_0006") heal = profile->MaxHp() * potion->bloodHP;
    heal *= 1 + 0.05f * static_cast<float>(profile->PassiveLevel(hero::kAlchemyLore));
    world->Log(LogLevel::Info, "hp raise " + std::to_string(heal) + " points!!" + std::to_string(potion->count));
    profile->SetPotionCount(potion->count - 1);
    profile->SetHp(profile->Hp() + heal);
    SetHP();
    ResetCurrentBottle();
    // The number shown is the potion's full strength, even when SetHP has cut the health off at
    // its maximum.
    PlayTakeMedicineEffect(static_cast<int>(heal));
    if (profile->BeSuitBySerial("gloves_warrior_0011")) {
        profile->SetMp(profile->Mp() + hero::PotionManaBonus(potion->serial));
        SetMP();
    }
    profile->AddQuestBottle();
}

void Orvek_PlayerCom::PlayTakeMedicineEffect(int addHP) {
    ShowHurtNumber({0, 0.7f, 0}, "+" + std::to_string(addHP), 0.01f, 0.35f, 1, kHealColour, true);
    if (world) world->ShowTakeMedicine();
}

// Of the offset just the height is passed on; x, z and the last flag have no effect here.
void Orvek_PlayerCom::ShowHurtNumber(glm::vec3 posOffset, std::string text, float spaceSize, float cellSize, int style,
                                     std::optional<std::array<float, 4>> color, bool) {
    if (!world) return;
    world->ShowNumber({.raise = posOffset.y,
                       .text = std::move(text),
                       .space = spaceSize,
                       .cell = cellSize,
                       .style = style,
                       .color = color});
}

void Orvek_PlayerCom::updateSuitRegeneration() {
    if (!HasWorld() || !IsAlive()) return;
    float dt = world->DeltaTime();
    // The timer is one of the hero's fields, taken by reference so that it carries over between
    // frames. It restarts at 0 after a heal, dropping any overshoot, so a long frame heals once at
    // most.
    auto regenerate = [&](float& timer, float interval, float share) {
        if (timer < interval) timer += dt;
        if (timer < interval) return;
        timer = 0;
        float amount = share * profile->MaxHp();
        profile->SetHp(profile->Hp() + amount);
        SetHP();
        ShowHurtNumber({0, 0.7f, 0}, "+" + std::to_string(static_cast<int>(amount)), 0, 0.35f, 1, kHealColour, true);
    };
    // The suits have separate timers and can heal side by side. At 1000 maximum health Valor gives
    // 10 every 2 seconds and Revenant 20 every second.
    if (profile->BeSuit("Valor", 3)) regenerate(hpRecoverInterval, 2, 0.01f);
    if (profile->BeSuit("Revenant", 4)) regenerate(hpRevenantInterval, 1, 0.02f);
}

namespace {
// A monster's drops give their experience to the hero the kill is credited to.
struct LinkExperience {
    // Constructing the file's static object installs the hook, so no explicit call is needed. A
    // null hero, or one without this component, gains nothing.
    LinkExperience() {
        HeroLink::SetEXP = [](engine::Object* hero, float exp) {
            if (auto* com = hero ? hero->GetComponent<Orvek_PlayerCom>() : nullptr) com->SetEXP(exp);
        };
    }
} linkExperience;
}  // namespace
