/*
 * Loads the two tables once in OnStart, then runs the compendium from the touches OnUpdate reads.
 * A touch that begins on something goes to OnTouchBegan, which turns pages through ShowPage or
 * fills the data panel through RefreshDataPanel, and that takes its model from ModelFor. Three
 * members carry state between frames: timeLeft holds off opening and closing while a panel clip
 * runs, doubleClickTime pairs the taps that lead to PlaySpecialAnimation, and rotFingerID ties the
 * turning to one finger. Page sums, icon lookup and the weighted draw are functions of their
 * arguments alone.
 */
#include "game/story/village/beastiary.h"

#include <cstdlib>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/helpers/global_func.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/text/font3d.h"
#include "game/core/world/timer.h"
#include "game/hero/enemy_base.h"
#include "game/story/village/resistance_radar.h"

ENGINE_COMPONENT(Orvek_Beastiary);

int bestiary::PageCount(int monsterCount, int panels) {
    if (panels <= 0) return 1;
    // Rounds up in whole numbers: with 9 panels, 9 monsters give 8 / 9 + 1 = 1 page and 10 give 9
    // / 9 + 1 = 2. The max matters for no monsters on a single panel, where -1 / 1 + 1 comes to 0.
    return std::max(1, (monsterCount - 1) / panels + 1);
}

std::optional<int> bestiary::MonsterOnPanel(int page, int panel, int panels, int monsterCount) {
    // Panel 2 of page 1 with 9 panels gives 2 + 9 + 1 = 12. RefreshDataPanel repeats this sum, so
    // the two have to change together.
    int n = panel + page * panels + 1;
    if (n > monsterCount) return std::nullopt;
    return n;
}

std::optional<size_t> bestiary::IconIndex(const std::string& kind, size_t iconCount) {
    constexpr std::string_view prefix = "Monster";
    if (kind.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    char* end = nullptr;
    long n = std::strtol(kind.c_str() + prefix.size(), &end, 10);
    // The whole rest of the kind has to be a number: "Monster" has no digits and "Monster12x"
    // leaves a tail, so both give none. Zero must be refused here, as n - 1 would otherwise wrap
    // to the largest size_t.
    if (end == kind.c_str() + prefix.size() || *end != '\0' || n < 1 || static_cast<size_t>(n) > iconCount)
        return std::nullopt;
    return static_cast<size_t>(n - 1);
}

std::optional<std::string> bestiary::SpecialClip(const std::vector<std::pair<std::string, float>>& clips, float r) {
    float sum = 0;
    for (const auto& [name, weight] : clips) {
        sum += weight;
        if (r < sum) return name;
    }
    return std::nullopt;
}

namespace {

void SetLayerDeep(engine::Object* obj, int layer) {
    obj->SetLayer(layer);
    for (engine::Object* child : obj->Children()) SetLayerDeep(child, layer);
}

void SetHeight(engine::Object* obj, float y) {
    glm::vec3 p = obj->LocalPosition();
    obj->SetLocalPosition({p.x, y, p.z});
}

void Write(engine::Object* obj, const std::string& text, float cell, int align) {
    flow::WriteText(obj, "OrvekFont_Mission", text, 0, cell, {-90, 0, 0}, align);
}

// A missing object, animation or clip counts as length 0, so a timeLeft set from it runs out at
// the next frame instead of blocking the panel.
float ClipLength(engine::Object* obj, const char* clip) {
    auto* clips = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    const engine::AnimationState* state = clips ? clips->Find(clip) : nullptr;
    return state ? state->Length() : 0;
}

}  // namespace

void Orvek_Beastiary::Describe(engine::Schema& s) {
    s.Field("monsterAtlasXml", monsterAtlasXml);
    s.Field("beastiaryXml", beastiaryXml);
    s.Field("monsterDataPanel", monsterDataPanel);
    s.Field("arrMonsterPanels", arrMonsterPanels);
    s.Field("arrMonsterIcons", arrMonsterIcons);
    s.Field("arrMonsterDescs", arrMonsterDescs);
    s.Field("monsterName", monsterName);
    s.Field("defaultIcon", defaultIcon);
    s.Field("camera", cmr);
    s.Field("resistanceDescribe", resistanceDescribe);
}

void Orvek_Beastiary::OnCreate() {
    // ShowPage looks monsters up in the profile's ltKnownEnemy, so the profile has to be set up
    // before OnStart draws the first page.
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
}

void Orvek_Beastiary::OnStart() {
    if (engine::Object* panel = monsterDataPanel.Get())
        panel->SetLocalPosition(panel->LocalPosition() + glm::vec3(0, -10, 0));
    atlasDoc.load_string(Utils::TableText(monsterAtlasXml.get()).c_str());
    layoutDoc.load_string(Utils::TableText(beastiaryXml.get()).c_str());
    // These nodes are only views into atlasDoc and layoutDoc, which is why both documents are
    // members; loading either again would invalidate its node.
    xmlMonsterAtlas = atlasDoc.document_element();
    xmlBeastiary = layoutDoc.document_element();
    monsterCount = 0;
    // Comments and text between the elements don't count. The count also serves as the highest
    // monster number, so the atlas must number its kinds without gaps: with only Monster1 and
    // Monster3 the count is 2, and number 3 gets no panel.
    for (pugi::xml_node n : xmlMonsterAtlas.children())
        if (n.type() == pugi::node_element) ++monsterCount;
    curPage = 0;
    maxPage = bestiary::PageCount(monsterCount, static_cast<int>(arrMonsterPanels.size()));
    ShowPage(0);
    dicMonsters.clear();
    rotFingerID = -1;
    defaultAnimName = "Idle01";
    // The name and every line are set in the compendium's font from the start.
    Write(monsterName.Get(), "", 0.45f, 1);
    for (auto& line : arrMonsterDescs) Write(line.Get(), "", 0.25f, 0);
}

void Orvek_Beastiary::ShowPage(int page) {
    if (page >= maxPage) return;
    const int panels = static_cast<int>(arrMonsterPanels.size());
    const auto& known = Orvek_PlayerPref::ltKnownEnemy;
    bool past = false;
    for (int i = 0; i < panels; ++i) {
        engine::Object* panel = arrMonsterPanels[static_cast<size_t>(i)].Get();
        if (!panel) continue;
        auto n = bestiary::MonsterOnPanel(page, i, panels, monsterCount);
        past = past || !n;
        // The height is set on every call, so a panel lowered on a short last page comes back on a
        // full one. With 12 monsters and 9 panels, page 1 keeps panels 0 to 2 and lowers 3 to 8.
        SetHeight(panel, past ? -10.0f : 0.0f);
        if (past) continue;
        std::string kind = "Monster" + std::to_string(*n);
        bool met = std::find(known.begin(), known.end(), kind) != known.end();
        engine::Object* picture = panel->ChildCount() > 0 ? panel->Child(0) : nullptr;
        if (!picture) continue;
        std::shared_ptr<engine::Texture> icon = defaultIcon;
        if (met) {
            // A met monster without an icon in the list keeps the default one, and the error is
            // logged.
            if (auto index = bestiary::IconIndex(kind, arrMonsterIcons.size()))
                icon = arrMonsterIcons[*index];
            else
                engine::log::Error("index is out of range, index: {}", *n);
        }
        if (auto* r = picture->GetComponentInChildren<engine::Renderable>(true))
            if (engine::Material* m = r->GetMaterial()) m->mainTexture = icon;
        // A touch opens a monster through its picture's collider, so this switch is what keeps an
        // unmet one shut.
        if (auto* c = picture->GetComponent<engine::Collider>()) c->SetEnabled(met);
    }
}

void Orvek_Beastiary::OnUpdate() {
    float dt = engine::Time::DeltaTime();
    // Both clocks run on below zero. Opening and closing need timeLeft strictly negative, and as
    // it starts at 0 the first frame's step makes it so.
    timeLeft -= dt;
    doubleClickTime -= dt;
    const uint32_t mask = engine::LayerMask::GetMask({"UI1"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase == flow::kEnded) {
            auto hit = Cast(t, mask, 20);
            // Tested before rotFingerID is released below, so lifting the finger that turned the
            // model over the background doesn't close the panel. The timeLeft test likewise
            // ignores the lift of the tap that has just opened it, while the opening clip runs.
            if (hit && hit->name == "SM_MINIMAP_CM_Background02" && timeLeft < 0 && rotFingerID == -1) {
                flow::PlayClip(monsterDataPanel.Get(), "Anim_BEASTIARY_close");
                timeLeft = ClipLength(monsterDataPanel.Get(), "Anim_BEASTIARY_close");
            }
            if (t.fingerId == rotFingerID) rotFingerID = -1;
        } else if (t.phase == flow::kMoved) {
            // The first finger to move takes the model and keeps it until it lifts; the moves of
            // other fingers are passed over.
            if (rotFingerID == -1) rotFingerID = t.fingerId;
            if (t.fingerId != rotFingerID) continue;
            if (engine::Object* model = curMonster.Get()) model->Rotate({0, -10 * t.deltaPosition.x * dt, 0});
        } else if (t.phase == flow::kBegan) {
            auto hit = Cast(t, mask, 20);
            if (!hit) continue;
            engine::log::Info("{}", hit->name);
            // The frame's remaining touches are dropped after this call, because it may have
            // destroyed the board this screen belongs to.
            OnTouchBegan(hit->object);
            return;
        }
    }
}

void Orvek_Beastiary::OnTouchBegan(engine::Object* hit) {
    const std::string name = hit->Name();
    if (name == "SM_TEACHING_arrowhead_L") {
        // Pages wrap both ways: of 3 pages, left from page 0 goes to 2 and right from 2 goes to 0.
        // A single page stays at 0.
        curPage = curPage == 0 ? maxPage - 1 : curPage - 1;
        ShowPage(curPage);
    } else if (name == "SM_TEACHING_arrowhead_R") {
        curPage = curPage >= maxPage - 1 ? 0 : curPage + 1;
        ShowPage(curPage);
    } else if (name == "SM_MINIMAP_CM_Cancel") {
        hit->Root()->Destroy();
        Orvek_Sys::InNPC(false);
    } else if (name == "MINIMAP_SHOP_BEASTIARY") {
        if (timeLeft >= 0) return;
        for (size_t i = 0; i < arrMonsterPanels.size(); ++i)
            if (arrMonsterPanels[i].Get() == hit->Parent()) choiceIndex = static_cast<int>(i);
        // Reads choiceIndex, so the loop above has to find the touched panel first.
        RefreshDataPanel();
        flow::PlayClip(monsterDataPanel.Get(), "Anim_BEASTIARY");
        timeLeft = ClipLength(monsterDataPanel.Get(), "Anim_BEASTIARY");
    } else if (name == "SM_MINIMAP_CM_Monster") {
        // The first tap opens a window of 0.3 seconds and a second one inside it plays the clip.
        // Setting the clock to -1 then makes a third quick tap start a new pair instead of
        // completing another.
        if (doubleClickTime > 0) {
            doubleClickTime = -1;
            PlaySpecialAnimation();
        } else {
            doubleClickTime = 0.3f;
        }
    }
}

void Orvek_Beastiary::RefreshDataPanel() {
    const int n = choiceIndex + curPage * static_cast<int>(arrMonsterPanels.size()) + 1;
    const std::string kind = "Monster" + std::to_string(n);
    pugi::xml_node atlas = xmlMonsterAtlas.child(kind.c_str());
    if (auto* radar = resistanceDescribe.Get()) {
        // An attribute or a whole atlas entry that is missing reads as 0.
        radar->SetValue(Orvek_ResistanceDescribe::FIRE, atlas.attribute("fireDef").as_int());
        radar->SetValue(Orvek_ResistanceDescribe::ICE, atlas.attribute("iceDef").as_int());
        radar->SetValue(Orvek_ResistanceDescribe::LIGHT, atlas.attribute("lightDef").as_int());
        radar->SetValue(Orvek_ResistanceDescribe::POISION, atlas.attribute("poisionDef").as_int());
    }
    pugi::xml_node layout = xmlBeastiary.child(kind.c_str());
    if (!layout) return;
    openedMonster = n;
    if (pugi::xml_node nameNode = layout.child("Name"))
        Write(monsterName.Get(), nameNode.attribute("text").as_string(), 0.45f, 1);
    // Every line is written, the ones past this monster's description blank, so none of the last one stays.
    pugi::xml_node line = layout.child("Description").first_child();
    for (auto& desc : arrMonsterDescs) {
        while (line && line.type() != pugi::node_element) line = line.next_sibling();
        Write(desc.Get(), line ? line.attribute("text").as_string() : "", 0.25f, 0);
        if (line) line = line.next_sibling();
    }
    // The old model is moved aside, not destroyed, since dicMonsters keeps it for the next
    // opening. Reopening the same monster works too, because its position is set outright further
    // down.
    if (engine::Object* shown = curMonster.Get())
        shown->SetLocalPosition(shown->LocalPosition() + glm::vec3(-100, 0, 0));
    // Cleared before the lookup, so that with no model to show, turning and double taps find
    // nothing to act on.
    curMonster = nullptr;
    engine::Object* model = ModelFor(atlas.attribute("kindAndName").as_string());
    if (!model) return;
    curMonster = model;
    model->SetParent(monsterDataPanel.Get(), false);
    auto& g = Orvek_GlobalFunc::Instance();
    model->SetLocalPosition(g.StringToVector3(layout.attribute("position").as_string()).value_or(glm::vec3(0)));
    model->SetLocalScale(g.StringToVector3(layout.attribute("scale").as_string()).value_or(glm::vec3(1)));
    // A model taken from the map may have been left in a special clip, so it is sent back to idle.
    if (auto* clips = model->GetComponent<engine::Animation>()) clips->CrossFade(defaultAnimName);
}

engine::Object* Orvek_Beastiary::ModelFor(const std::string& path) {
    if (path.empty()) return nullptr;
    // A handle whose object is gone tests false, so the model is made afresh and its entry
    // replaced.
    if (auto it = dicMonsters.find(path); it != dicMonsters.end() && it->second) return it->second.Get();
    engine::log::Info("FBX/Character/{}", path);
    engine::Object* model = sceneops::Instantiate("FBX/Character/" + path);
    if (!model) return nullptr;
    // OnUpdate casts touches against UI1 alone, and the layer is set object by object, hence the
    // walk through all the children.
    SetLayerDeep(model, engine::Layers::FromName("UI1"));
    // The character comes with its enemy behaviour; the cast also catches classes derived from
    // Orvek_EnemyCom, and switching them off leaves a figure for display.
    for (auto& c : model->Components())
        if (dynamic_cast<Orvek_EnemyCom*>(c.get())) c->SetEnabled(false);
    // Set only when the model is made; RefreshDataPanel later sets position and scale but not
    // rotation.
    model->SetLocalEulerAngles({-90, 0, 0});
    dicMonsters[path] = model;
    return model;
}

void Orvek_Beastiary::PlaySpecialAnimation() {
    engine::Object* model = curMonster.Get();
    auto* clips = model ? model->GetComponent<engine::Animation>() : nullptr;
    // A special clip starts only out of idle, so double taps are ignored once idle has stopped
    // playing.
    if (!clips || !clips->IsPlaying(defaultAnimName)) return;
    // The clip is the opened monster's, even after the page has been turned under the panel.
    pugi::xml_node layout = xmlBeastiary.child(("Monster" + std::to_string(openedMonster)).c_str());
    std::vector<std::pair<std::string, float>> choices;
    for (pugi::xml_node c : layout.child("Animation").children())
        if (c.type() == pugi::node_element)
            choices.emplace_back(c.attribute("name").as_string(), c.attribute("weight").as_float());
    auto clip = bestiary::SpecialClip(choices, engine::Random::Value());
    // Weights that add up to less than the draw leave the model in idle, as does a monster with no
    // Animation entry.
    if (!clip) return;
    clips->CrossFade(*clip);
    curAnimState = *clip;
    const engine::AnimationState* state = clips->Find(*clip);
    float length = state ? state->Length() : 0;
    // Owned by the screen: a screen closed before the clip ends takes the return to idle with it.
    Orvek_Timer::GetInstance().Add(
        length, Orvek_Timer::Callback(this, "Orvek_Beastiary.BackToIdle", [this] {
            // curMonster is read when the timer fires, so if another monster was opened meanwhile,
            // its model gets the idle clip.
            if (auto* c = curMonster.Get() ? curMonster.Get()->GetComponent<engine::Animation>() : nullptr)
                c->CrossFade(defaultAnimName);
            return false;
        }));
}
