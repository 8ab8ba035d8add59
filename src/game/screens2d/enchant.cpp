/*
 * Runs the screen where a stone from a turning wheel is dropped on a weapon to give it a rune.
 * OnStart builds a locked, weapons-only backpack, the weapon's stand, a hub with twelve stones and
 * their camera. A press on a weapon selects it and stands its model up; a drag spins the wheel or
 * lifts the front stone, and a stone dropped on the frame opens a question whose YES runs
 * PutDownToEnchant. uiEnchantStoneIndex is -1 while a finger spins the wheel; after the release
 * OnUpdate lets it coast and settle.
 */
#include "game/screens2d/enchant.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderable.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/text/image3d.h"
#include "game/core/world/level_manager.h"
#include "game/hero/components/loot_components.h"
#include "game/screens/inventory/enchant.h"
#include "game/screens2d/kit2d.h"
#include "game/ui/legacy/item_icons.h"

ENGINE_COMPONENT(Orvek_UI_Shop_Enchant);

namespace {
// The weapon, the wheel and their camera stand at a spot of their own, so nothing of the scene beneath is seen.
const glm::vec3 kSpot{0, -800, 0};
// Our stone material draws its texture times its colour: a lit stone at full colour, the others at half.
const glm::vec4 kDim{0.5f, 0.5f, 0.5f, 1}, kLit{1, 1, 1, 1};

/// Stands a weapon model up above the wheel: its length along the display's tilted upright, its middle at the
/// display's centre, a unit long. Our weapon meshes are made in the hero's hand, so they are
/// placed from their own extent.
void StandUp(engine::Object& model) {
    // Starts inside out, so a model without vertices leaves lo above hi and is then left as it is.
    glm::vec3 lo(1e9f), hi(-1e9f);
    auto grow = [&](const std::shared_ptr<engine::Mesh>& mesh) {
        if (!mesh) return;
        for (const glm::vec3& p : mesh->positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    };
    for (auto* r : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) grow(r->mesh);
    for (auto* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) grow(r->mesh);
    if (lo.x > hi.x) return;
    const glm::vec3 size = hi - lo, centre = (lo + hi) * 0.5f;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    glm::vec3 along(0);
    along[axis] = 1;
    // The wider end (an axe's or a hammer's head, a sword's guard) is shown at the top.
    glm::vec3 endLo[2] = {glm::vec3(1e9f), glm::vec3(1e9f)}, endHi[2] = {glm::vec3(-1e9f), glm::vec3(-1e9f)};
    auto measure = [&](const std::shared_ptr<engine::Mesh>& mesh) {
        if (!mesh) return;
        for (const glm::vec3& p : mesh->positions) {
            // t runs from 0 at the low end to 1 at the high end; the middle is skipped so that the
            // two ends are measured apart.
            const float t = (p[axis] - lo[axis]) / std::max(size[axis], 1e-3f);
            if (t > 0.3f && t < 0.7f) continue;
            const int end = t >= 0.7f;
            endLo[end] = glm::min(endLo[end], p), endHi[end] = glm::max(endHi[end], p);
        }
    };
    for (auto* r : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) measure(r->mesh);
    for (auto* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) measure(r->mesh);
    auto width = [&](int end) {
        // An end that got no vertices is still inside out; the max makes its width 0 instead of
        // hugely negative.
        const glm::vec3 e = glm::max(endHi[end] - endLo[end], glm::vec3(0));
        return e.x + e.y + e.z - e[axis];
    };
    // along points to the end that goes up, so it is reversed when the low end is the wider one.
    if (width(0) > width(1)) along = -along;
    const float scale = 1.0f / std::max(size[axis], 1e-3f);
    const float tilt = glm::radians(20.0f);
    const glm::quat turn = glm::rotation(along, glm::vec3(-std::sin(tilt), std::cos(tilt), 0));
    model.SetLocalScale(glm::vec3(scale));
    model.SetLocalRotation(turn);
    // Scale and turn act about the model's origin, so the centre, scaled and turned likewise, is
    // taken off to bring the middle to the display's centre.
    model.SetLocalPosition(glm::vec3(0, 0.25f, 0) - turn * (centre * scale));
}
int ItemsLayer() { return engine::LayerMask::NameToLayer("Items"); }
}  // namespace

UIRect Orvek_UI_Shop_Enchant::WheelViewport() {
    const float s = s2d::Size();
    return {Orvek_Sys::screenOffset.x, Orvek_Sys::screenOffset.y, 240 * s, 320 * s};
}

// Brings the yaw into one positive turn, as CurrentStoneInRegion divides it by 30. fmod keeps the
// sign, so -30 comes out of it as -30 and becomes 330. Without a hub it is 0.
float Orvek_UI_Shop_Enchant::HubYaw() const {
    engine::Object* hub = stoneNode.Get();
    if (!hub) return 0;
    float y = hub->EulerAngles().y;
    y = std::fmod(y, 360.0f);
    return y < 0 ? y + 360 : y;
}

void Orvek_UI_Shop_Enchant::SetHubYaw(float degrees) {
    if (engine::Object* hub = stoneNode.Get()) {
        glm::vec3 e = hub->EulerAngles();
        hub->SetEulerAngles({e.x, degrees, e.z});
    }
}

void Orvek_UI_Shop_Enchant::TurnHub(float degrees) { SetHubYaw(HubYaw() + degrees); }

// Colours the stone's own material copy, made in OnStart, so its neighbours keep theirs. An index
// outside 0 to 11 is ignored.
void Orvek_UI_Shop_Enchant::LightStone(int index, bool lit) {
    if (index < 0 || index >= 12) return;
    engine::Object* stone = uiEnchantStoneObj[static_cast<size_t>(index)].Get();
    if (!stone) return;
    if (auto* r = stone->GetComponentInChildren<engine::Renderable>(true))
        if (auto* m = r->GetMaterial()) m->color = lit ? kLit : kDim;
}

void Orvek_UI_Shop_Enchant::OnStart() {
    if (!Orvek_TutorCenter::bShopEnchant) {
        Orvek_TutorCenter::bShopEnchant = true;
        Orvek_GameData::SavePlayerData("Tutor");
        s2d::LoadHelpOnTop("Orvek_Tutor_Enchant");
    }
    // Both flags are set before AddPackageManager, which filters by onlyWeaponVisible as it draws
    // the items. packageLock makes a press select a weapon instead of picking it up.
    packageLock = true;
    onlyWeaponVisible = true;
    AddBaseManager(this, true, true);
    AddPackageManager(this);
    AddMovingItemManager(this);
    AddDetailManager(this);
    AddDialogManager(this);
    uiMatEnchant = s2d::Mat("UI/uiEnchant_M");
    uiMatStone = s2d::Mat("UI/uiStone_M");
    uiManagerBase->Add(s2d::Image(uiMatEnchant, {0, 264, 240, 42}, {0, 0, 172, 32}));
    const auto hint = EnchantHint();
    uiEnchantHint = s2d::Text("Fonts/OrvekFont02", {20, 150, 200, 44}, std::string(hint[0]) + "\n" + hint[1],
                              UIText::enAlignStyle::center);
    uiManagerBase->Add(uiEnchantHint);

    engine::World& world = GetWorld();
    const int items = ItemsLayer();
    engine::Object* w = world.CreateObject("UI_EnchantWeapon");
    w->SetTag("tagUI");
    w->SetPosition(kSpot);
    w->AddComponent<Orvek_S_AutoRotate>()->StartRotateMode1(kSpot, {0, 1, 0}, 1, 20, 0);
    weaponNode = w;
    engine::Object* hub = world.CreateObject("UI_EnchantStoneNode");
    hub->SetTag("tagUI");
    hub->SetPosition(kSpot + glm::vec3(0.08f, -0.6f, 0));
    stoneNode = hub;
    for (int i = 0; i < 12; ++i) {
        engine::Object* stone = world.CreateObject("UI_EnchantStone", hub);
        stone->SetTag("tagUI");
        if (items >= 0) stone->SetLayer(items);
        stone->SetLocalScale(glm::vec3(0.2f));
        // Stone 0 sits at 90 degrees, on the +z side where the camera stands, and the others
        // follow every 30. A hub yaw of 30 * i therefore brings stone i to the front, which
        // CurrentStoneInRegion relies on.
        const float t = static_cast<float>(i + 3) * 30 * s2d::kPi / 180;
        stone->SetLocalPosition(0.55f * glm::vec3(std::cos(t), 0, std::sin(t)));
        auto* quad = stone->AddComponent<Orvek_S_Image3D>();
        auto mat = uiMatStone ? uiMatStone->Copy() : nullptr;
        // The quad and the flat picture show the same atlas cell, 4 to a row. Here v counts from
        // the bottom, so stone 5 starts at (0.25, 0.5), while the flat picture counts from the top
        // and starts at (64, 64).
        quad->AddImage(mat,
                       {0.25f * static_cast<float>(i % 4), 0.75f - 0.25f * static_cast<float>(i / 4), 0.25f, 0.25f},
                       glm::vec2(1.3f));
        uiEnchantStoneObj[static_cast<size_t>(i)] = stone;
        LightStone(i, false);
        uiEnchantStoneImg[static_cast<size_t>(i)] = s2d::Image(
            uiMatStone, {0, 0, 0, 0}, {64.0f * static_cast<float>(i % 4), 64.0f * static_cast<float>(i / 4), 64, 64});
    }
    // The new hub stands at yaw 0, so this settles at once and lights stone 0, which has to exist
    // by now.
    CurrentStoneInRegion();

    engine::Object* cam = world.CreateObject("UI_EnchantCamera");
    cam->SetTag("tagUI");
    if (items >= 0) cam->SetLayer(items);
    cam->SetPosition(kSpot + glm::vec3(0, 0.1f, 2.342f));
    cam->SetEulerAngles({0, 180, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->depth = 3;
    // Clearing depth alone keeps what is already drawn visible behind the weapon and the wheel.
    camera->clearFlags = engine::CameraClear::Depth;
    camera->cullingMask = items >= 0 ? 1u << items : 0;
    const UIRect v = WheelViewport();
    camera->SetPixelRect({v.x, v.y, v.width, v.height});
    wheelCamera = cam;
}

// Eases the wheel to the nearest stone, one step a call. From 1 degree off it covers 40 percent of
// the rest: yaw 40 goes to 36, then 33.6, and once below 31 it snaps to 30 and lights the stone.
// Yaw 50 climbs towards 60 instead.
void Orvek_UI_Shop_Enchant::CurrentStoneInRegion() {
    const float phi = HubYaw();
    uiEnchantStoneIndex = static_cast<int>(phi) / 30;
    const float a = std::fmod(phi, 30.0f);
    if (a >= 1 && a <= 29) {
        const float t = a < 15 ? 0 : 30;
        TurnHub((t - a) * 0.4f);
        return;
    }
    uiEnchantStoneAutoRotating = false;
    if (a > 29) ++uiEnchantStoneIndex;
    // Just short of a full turn the count reaches 12, which is stone 0 again.
    uiEnchantStoneIndex %= 12;
    SetHubYaw(30.0f * static_cast<float>(uiEnchantStoneIndex));
    LightStone(uiEnchantStoneIndex, true);
}

void Orvek_UI_Shop_Enchant::OnUpdate() {
    // Touches come first, so a finger that grabs the wheel stops it before this update can turn it
    // further.
    RouteTouches(true);
    if (!uiEnchantStoneAutoRotating) return;
    // Above 5 degrees a second the wheel coasts and loses 5 percent an update, so 100 falls below
    // 5 after 59 updates; then the settling begins.
    if (std::abs(uiEnchantStoneAutoAngleVelocity) > 5) {
        TurnHub(uiEnchantStoneAutoAngleVelocity * engine::Time::DeltaTime());
        uiEnchantStoneAutoAngleVelocity *= 0.95f;
    } else {
        CurrentStoneInRegion();
    }
}

// Tests for the front stone and returns 0 for a hit, not the stone's number. A hit also readies
// the stone's flat picture under the finger, but HandleEvent adds it to the moving container
// later, once the drag proves to be a lift.
int Orvek_UI_Shop_Enchant::ScreenPointToStoneIndex(glm::vec2 p) {
    if (!PointInRect(p, Px(uiEnchantStonePickRect)) || uiEnchantStoneIndex < 0) return -1;
    auto& picture = uiEnchantStoneImg[static_cast<size_t>(uiEnchantStoneIndex)];
    uiEnchantCurrentMovingStone = picture;
    picture->SetScale(0.5f);
    const float w = 64 * s2d::Size();
    picture->SetRect({p.x - w / 2, p.y - w / 2, w, w});
    return 0;
}

void Orvek_UI_Shop_Enchant::StartHandSpin() {
    uiState = 4;
    // Dimmed before the index is given up, as afterwards nothing tells which stone was lit.
    if (uiEnchantStoneIndex >= 0) LightStone(uiEnchantStoneIndex, false);
    uiEnchantStoneIndex = -1;
    uiEnchantStoneAutoRotating = false;
}

void Orvek_UI_Shop_Enchant::ShowWeapon(GameItemsNode& weapon) {
    if (uiEnchantHint) uiEnchantHint->SetText("");
    engine::Object* node = weaponNode.Get();
    if (!node) return;
    // Runs backwards, so the indices still to come hold even if Destroy takes a child out at once.
    // The last weapon's glow hangs here too and goes with it.
    for (int i = node->ChildCount() - 1; i >= 0; --i) node->Child(i)->Destroy();
    const std::string path = "FBX/Equipment/mainhand/SM_" + weapon.serial;
    const int items = ItemsLayer();
    if (sceneops::TemplateExists(path)) {
        if (engine::Object* model = sceneops::Instantiate(path, node)) {
            if (auto mat = s2d::MatExact("FBX/Equipment/mainhand/MAT_" + weapon.serial))
                if (auto* r = model->GetComponentInChildren<engine::Renderable>(true)) r->SetSharedMaterial(mat);
            if (items >= 0) Orvek_CommonOperation::SetLayer(model, items);
            StandUp(*model);
        }
    }
    if (weapon.stoneIndex >= 0 && weapon.stoneIndex <= 3 && weapon.stoneUsageCur > 0) {
        if (engine::Object* glow = Orvek_PlayerPref::CreateEnchantParticle(weapon)) {
            if (items >= 0) Orvek_CommonOperation::SetLayer(glow, items);
            glow->SetParent(node, false);
            glow->SetLocalPosition({0, -0.409f, 0});
            glow->SetLocalEulerAngles({0, 0, 340});
            // Kept so that PutDownToEnchant can find this glow and remove it when another stone
            // replaces it.
            weapon.stoneParticle = glow;
        }
    }
}

void Orvek_UI_Shop_Enchant::PutDownToEnchant() {
    const int s = uiEnchantStoneIndex;
    if (ItemRef w = uiEnchantCurrentWeaponNode; w && s >= 0) {
        w->stoneUsageCur = w->stoneUsageMax;
        // The stones run through four kinds for each level: stone 6 gives kind 2 at level 2.
        w->stoneIndex = s % 4;
        w->stoneLevel = s / 4 + 1;
        // The old rune leaves the container while the item still points to it; after the reset
        // below it could not be found.
        if (auto old = s2d::RuneOf(*w)) uiSubManagerPackage->Remove(old.get());
        if (engine::Object* glow = w->stoneParticle.Get()) glow->Destroy();
        w->stoneImage2D.reset();
        s2d::RebuildRuneIcon(*w);
        if (auto rune = s2d::RuneOf(*w)) {
            if (auto icon = s2d::IconOf(*w)) {
                const UIRect r = icon->Rect();
                rune->SetRect({r.x, r.y, r.width / 2, r.height / 2});
            }
            uiSubManagerPackage->Add(rune);
        }
        if (engine::Object* glow = Orvek_PlayerPref::CreateEnchantParticle(*w)) {
            const int items = ItemsLayer();
            if (items >= 0) Orvek_CommonOperation::SetLayer(glow, items);
            glow->SetParent(weaponNode.Get(), false);
            glow->SetLocalPosition({0, -0.409f, 0});
            glow->SetLocalEulerAngles({0, 0, 340});
            w->stoneParticle = glow;
        }
        SetIllumination(w.get());
    }
    if (uiMovingManager) uiMovingManager->RemoveAll();
    uiMovingNode.reset();
    uiEnchantCurrentMovingStone.reset();
}

void Orvek_UI_Shop_Enchant::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    if (!control) return;
    const int id = control->Id();
    if (command == 0 && id == Id(Orvek_ControlId::UI_Button_OK)) {
        s2d::ClickSound(&Object());
        CloseDialog();
        return;
    }
    if (command == 0 && dialogCategory == DialogCategory::NY_Enchant) {
        if (control->Parent() == uiSubManagerDialog) s2d::ClickSound(&Object());
        if (id == Id(Orvek_ControlId::UI_Button_NO)) {
            CloseDialog();
            if (uiMovingManager) uiMovingManager->RemoveAll();
            uiMovingNode.reset();
            uiEnchantCurrentMovingStone.reset();
        } else if (id == Id(Orvek_ControlId::UI_Button_YES)) {
            CloseDialog();
            PutDownToEnchant();
        }
        return;
    }
    // An open dialog shuts out the rest, which keeps the front stone and the chosen weapon
    // unchanged until the answer.
    if (dialogCategory != DialogCategory::None) return;
    if (id == Id(Orvek_ControlId::UI_Button_Quit) && command == 0) {
        QuitAndSave({"PlayerBase", "Package"});
        return;
    }
    if (HandleDetailEvent(id, command)) return;
    if (id != Id(Orvek_ControlId::UI_Move_Whole)) return;
    // For Begin and End the two numbers are a point, for Move they are a step, so uiTouchPoint is
    // no position during a Move.
    uiTouchPoint = {wparam, lparam};
    // uiState is 0 when idle, 1 for a press on the panel, 2 for a selected weapon, 3 while a stone
    // is carried, 4 while the wheel is spun and 5 for a press on the front stone that may still
    // become a lift or a spin.
    switch (command) {
        case UIClickMove::Begin:
            BeginPress();
            if (GetItemFromPackage(uiTouchPoint)) {
                uiState = 2;
                auto it = Orvek_PlayerPref::packageItemList.find(toPackageIndex);
                if (it != Orvek_PlayerPref::packageItemList.end() && it->second) {
                    uiEnchantCurrentWeaponNode = it->second;
                    ShowWeapon(*it->second);
                }
            } else if (PointInRect(uiTouchPoint, Px(uiPackageRect))) {
                uiState = 1;
            } else if (ScreenPointToStoneIndex(uiTouchPoint) >= 0) {
                uiState = 5;
            } else if (PointInRect(uiTouchPoint, Px(uiEnchantStoneMoveRect))) {
                StartHandSpin();
            }
            break;
        case UIClickMove::Move:
            if (uiState == 3) {
                if (auto& pic = uiEnchantCurrentMovingStone) {
                    UIRect r = pic->Rect();
                    pic->SetRect({r.x + wparam, r.y + lparam, r.width, r.height});
                }
            } else if (uiState == 4) {
                // A finger that has all but stopped leaves no speed for coasting. A step of 20
                // turns the hub by -20 degrees now and leaves -60 degrees a second for after the
                // release.
                uiEnchantStoneAutoAngleVelocity = std::abs(wparam) < 1 ? 0 : -3 * wparam;
                TurnHub(-wparam);
            } else if (uiState == 5) {
                // The first step decides: mostly up or down lifts the stone, mostly sideways spins
                // the wheel. A step of (4, 3) lifts, since 4 is below 4.5; (5, 3) spins.
                if (std::abs(wparam) < 1.5f * std::abs(lparam)) {
                    uiState = 3;
                    if (uiEnchantCurrentMovingStone) {
                        UIRect r = uiEnchantCurrentMovingStone->Rect();
                        uiEnchantCurrentMovingStone->SetRect({r.x + wparam, r.y + lparam, r.width, r.height});
                        uiMovingManager->Add(uiEnchantCurrentMovingStone);
                    }
                } else {
                    StartHandSpin();
                    uiEnchantCurrentMovingStone.reset();
                }
            }
            break;
        case UIClickMove::End:
            if (uiState == 4) {
                uiEnchantStoneAutoRotating = true;
            } else if (uiState == 3) {
                // The stone stays in the moving container while the question is open; NO, YES and
                // a drop elsewhere clear it.
                if (PointInRect(uiTouchPoint, Px(uiEnchantStoneFrameRect), 0) && uiEnchantCurrentWeaponNode) {
                    OpenDialog(DialogCategory::NY_Enchant,
                               uiEnchantCurrentWeaponNode->stoneImage2D ? "Enchant, Cover Last One?" : "First Enchant?",
                               false);
                } else {
                    if (uiMovingManager) uiMovingManager->RemoveAll();
                    uiMovingNode.reset();
                    uiEnchantCurrentMovingStone.reset();
                }
            }
            uiState = 0;
            break;
        default:
            break;
    }
}
