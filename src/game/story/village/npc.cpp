/*
 * Drives the villagers' speech and turning, and the storage chest's opening. A talker builds two
 * text lines in preStart; BeActived then sets the facing target and, when no bubble is playing,
 * writes a random pair into the lines and restarts the bubble's clip. The shared OnUpdate eases
 * the object toward the target and keeps a playing bubble on the screen. The chest works through
 * clip events instead: a kick plays Open, whose events call OnAudioOpen and OnOpen.
 */
#include "game/story/village/npc.h"

#include <glm/geometric.hpp>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/story/speech/speech_bubble.h"

ENGINE_COMPONENT(Orvek_NPC_ArmorShop);
ENGINE_COMPONENT(Orvek_NPC_EnchantShop);
ENGINE_COMPONENT(Orvek_NPC_ItemShop);
ENGINE_COMPONENT(Orvek_NPC_Quest);
ENGINE_COMPONENT(Orvek_NPC_Billboard);
ENGINE_COMPONENT(Orvek_NPC_StorageBox);

void VillageNpc::Describe(engine::Schema& s) { s.Field("dialogBoxObj", dialogBoxObj); }

std::string_view VillageNpc::ObjectName() const {
    // The hero acts on the name of the object whose collider it probed: this one, or the parent that carries it.
    const engine::Object& self = Object();
    // Looks one level up, and only when this object has no collider of its own; if the parent has
    // none either, the object's own name is returned.
    if (!self.GetComponent<engine::Collider>() && self.Parent() && self.Parent()->GetComponent<engine::Collider>())
        return self.Parent()->Name();
    return self.Name();
}

void VillageNpc::preStart() {
    engine::Object* box = dialogBoxObj.Get();
    if (!box) {
        engine::log::Error("dialogBoxObj is Null!!");
        return;
    }
    glm::ivec2 screen = engine::Input::ScreenSize();
    if (((screen.x == 480 && screen.y == 320) || (screen.x == 320 && screen.y == 480)) && box->Parent())
        box->Parent()->SetLocalScale({0.1f, 0.2f, 0.22f});
    // Each line is a child of the box, so it moves and scales with it, and it takes the box's
    // layer. Font, gap and size are given once here; ShowBubble passes just the text.
    auto line = [&](glm::vec3 at) {
        engine::Object* o = GetWorld().CreateObject("dialogObj", box);
        o->SetLocalPosition(at);
        o->SetLocalScale({1, 1, 1});
        o->SetLayer(box->Layer());
        auto* font = o->AddComponent<Orvek_S_Font3D>();
        font->SetFont("OrvekFont_C_Dialog");
        font->SetString("", font->FaceGap(0.05f, 0.78f), 0.78f, {270, 0, 0}, Orvek_S_Font3D::BoardType::Hold);
        return font;
    };
    dialogLine1Com = line({2.3f, 0, -2});
    dialogLine2Com = line({2.3f, 0, -1.2f});
}

void VillageNpc::OnUpdate() {
    glm::vec3 f = Object().Forward();
    // Weighs the current facing 0.8 and the target 0.2. BeActived stores the target as a plain
    // offset, so distance adds to its weight: with a hero 2 units away, a unit facing gives 0.8 of
    // itself plus 0.4 of the hero's direction.
    Object().SetForward(f + (NPCCurrentDirection - f) * 0.2f);
    engine::Object* box = dialogBoxObj.Get();
    engine::Object* holder = box ? box->Parent() : nullptr;
    if (!holder) return;
    // Taken once, before KeepOnScreen first runs, so that a shifted position is never recorded as
    // the resting one.
    if (!bubbleRestKnown) bubbleRest = holder->LocalPosition(), bubbleRestKnown = true;
    if (BubblePlaying()) story::KeepOnScreen(*holder, *box, bubbleRest);
}

bool VillageNpc::BubblePlaying() const {
    engine::Object* box = dialogBoxObj.Get();
    auto* clips = box ? box->GetComponent<engine::Animation>() : nullptr;
    return clips && clips->IsPlaying("Anim_dialogbox");
}

void VillageNpc::ShowBubble(const std::string& line1, const std::string& line2) {
    if (auto* l1 = dialogLine1Com.Get()) l1->SetString(line1);
    if (auto* l2 = dialogLine2Com.Get()) l2->SetString(line2);
    engine::Object* box = dialogBoxObj.Get();
    if (box) story::FitBoardToLines(*box);
    if (auto* clips = box ? box->GetComponent<engine::Animation>() : nullptr) {
        // Stopped first so that Play begins the clip anew even if it is still running.
        clips->Stop("Anim_dialogbox");
        clips->Play("Anim_dialogbox");
    }
}

void VillageNpc::CrossFade(const std::string& clip) {
    if (auto* clips = Object().GetComponentInChildren<engine::Animation>()) clips->CrossFade(clip);
}

void VillageTalker::Describe(engine::Schema& s) {
    VillageNpc::Describe(s);
    s.Field("dialogs", dialogs);
}

void VillageTalker::OnStart() {
    preStart();
    NPCCurrentDirection = Object().Forward();
    if (auto* clips = Object().GetComponentInChildren<engine::Animation>())
        if (auto* talk = clips->Find("Talk01")) talk->layer = 1;
}

void VillageTalker::BeActived(const glm::vec3& playerPosition) {
    CrossFade("Talk01");
    glm::vec3 toHero = playerPosition - Object().Position();
    // Dropping the height keeps the villager upright when the hero stands higher or lower.
    toHero.y = 0;
    NPCCurrentDirection = toHero;
    // The gesture and the turn above happen on every call; a bubble and its sound wait until the
    // last bubble's clip has ended, and need at least one full pair of lines.
    if (BubblePlaying() || dialogs.size() < 2) return;
    // The number picks a pair: six strings make three pairs, and k = 2 reads entries 4 and 5.
    int k = engine::Random::Range(0, static_cast<int>(dialogs.size() / 2));
    ShowBubble(dialogs[2 * static_cast<size_t>(k)], dialogs[2 * static_cast<size_t>(k) + 1]);
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_NPCTalkShow, &Object());
}

// Strings go in pairs, so add or remove two at a time; a single missing string would shift every
// later pair.
Orvek_NPC_ArmorShop::Orvek_NPC_ArmorShop() {
    dialogs = {"Son, do you really expect to", "survive in that ratty gear?", "It's about time to get a new",
               "weapon, don'tcha think?",      "Invest in good armor and",    "save on potion expenses!"};
}

Orvek_NPC_EnchantShop::Orvek_NPC_EnchantShop() {
    dialogs = {"Magicky stuff doesn't",       "come cheap.",
               "Scare off baddies with",      "a magical weapon glow!",
               "Pinpoint magical weaknesses", "and you'll never lose!"};
}

Orvek_NPC_ItemShop::Orvek_NPC_ItemShop() {
    dialogs = {"Hey fella, you better",        "stock up.",         "My potions are pure and",
               "natural, no gas or bloating!", "Potions, potions,", "they're good for your heart!"};
}

Orvek_NPC_Quest::Orvek_NPC_Quest() {
    dialogs = {"At the end of every road...", "new paths will appear.",   "Hope burns brightest in you,",
               "young adventurer.",           "Night is falling and the", "dark approaches.",
               "The key is always hidden",    "right under your nose.",   "Will you be the one to",
               "brave the darkness?"};
}

void Orvek_NPC_StorageBox::Describe(engine::Schema& s) {
    VillageNpc::Describe(s);
    s.Event("OnAudioOpen", &Orvek_NPC_StorageBox::OnAudioOpen);
    s.Event("OnOpen", &Orvek_NPC_StorageBox::OnOpen);
}

// Does not call preStart, so the chest gets no bubble lines. The target is its present facing, so
// OnUpdate leaves it unturned.
void Orvek_NPC_StorageBox::OnStart() {
    NPCCurrentDirection = Object().Forward();
    hero = GetWorld().Find("Warrior");
    if (auto* clips = Object().GetComponent<engine::Animation>())
        if (auto* open = clips->Find("Open")) open->layer = 1;
}

void Orvek_NPC_StorageBox::BeKicked() { CrossFade("Open"); }

void Orvek_NPC_StorageBox::OnAudioOpen() {
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_StorageOpen, &Object(), 1.5f);
}

void Orvek_NPC_StorageBox::OnOpen() {
    Orvek_S_LevelManager::LoadLevel("Orvek_UI_Storage", true, false);
    // The storage screen is requested before this and does not depend on a hero or controller
    // being found.
    if (engine::Object* h = hero.Get())
        if (auto* controller = h->GetComponent<Orvek_PlayerCom>()) controller->StartContinousMove({0, 0});
}
