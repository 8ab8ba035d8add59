/*
 * Runs the game's own screens inside a test and operates them by touch. SetUp points the engine at
 * the baked content and resets the shared static state, and Open then loads a scene and lets it
 * settle. A test finds an object, has At turn it into a screen position through the camera that
 * draws it, and sends presses there. Each touch is one input step followed by one world step, so
 * presses and game time move forward together.
 */
#pragma once
// The real screens from the baked content, in a world with a fresh save folder, touched where their cameras show
// their objects: presses, drags and releases as a finger makes them.

#include <cstdlib>
#include <string>

#include "engine/assets/resources.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"

class ScreenTest : public CoreTest {
protected:
    using P = Orvek_PlayerPref;

    void SetUp() override {
        CoreTest::SetUp();
        const char* assets = std::getenv("SKARNVALE_ASSETS");
        // The environment variable takes precedence. If it is missing or empty, the path fixed at
        // build time is used.
        if (!assets || !*assets) assets = INVENTORY_TEST_ASSETS;
        engine::Resources::SetRoot(assets);
        // Reloaded only after the content root is set, so that the layers come from the same
        // content as the scenes.
        engine::Layers::Reload();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        engine::Input::SetScreenSize({1136, 640});
        P::tempInited = true;
        // The profile is static and outlives a test, so it is initialised here each time;
        // otherwise items and money would leak into the next one.
        P::InitPassiveSkill();
        P::InitBasicPlayerData();
        P::ResetAbility();
        Orvek_Sys::bInIAP = false;
    }

    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // An empty touch list means that no finger is on the screen during this step.
            engine::Input::BeginStep({});
            world.Step();
        }
    }
    void Open(const std::string& scene) {
        world.LoadScene(scene);
        // A few steps without touches, so that the new objects are running before the first press.
        Steps(3);
    }
    /// Where a camera that shows the object's layer draws it; the topmost camera wins.
    glm::vec2 At(engine::Object* o) {
        engine::Camera* best = nullptr;
        // The mask has one bit per layer, so layer 8 is drawn when bit 8 is set. Of two cameras
        // with equal depth the first one found is kept.
        for (auto* cam : world.FindObjectsOfType<engine::Camera>())
            if ((cam->cullingMask >> o->Layer()) & 1u)
                if (!best || cam->depth > best->depth) best = cam;
        EXPECT_NE(best, nullptr) << o->Name();
        // The EXPECT does not end the function, so a missing camera yields the corner instead of a
        // null access.
        if (!best) return {0, 0};
        glm::vec3 p = best->WorldToScreenPoint(o->Position());
        return {p.x, p.y};
    }
    glm::vec2 At(const std::string& path) {
        engine::Object* o = world.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? At(o) : glm::vec2(0);
    }
    void Finger(engine::TouchPhase phase, glm::vec2 p, int id = 0) {
        engine::Touch t;
        t.fingerId = id;
        t.position = p;
        t.phase = phase;
        engine::Input::BeginStep({t});
        world.Step();
    }
    // Goes by way of the midpoint, so the screen sees real movement before the release. With the
    // empty step at the end, one drag takes five world steps.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Finger(engine::TouchPhase::Began, from);
        Finger(engine::TouchPhase::Moved, (from + to) * 0.5f);
        Finger(engine::TouchPhase::Moved, to);
        Finger(engine::TouchPhase::Ended, to);
        Steps(1);
    }
    void Tap(glm::vec2 p) {
        Finger(engine::TouchPhase::Began, p);
        Finger(engine::TouchPhase::Ended, p);
        Steps(1);
    }
    /// Taps a dialog's button: DIALOG_Yes, DIALOG_No or DIALOG_Ok.
    void Answer(const char* button) {
        engine::Object* b = world.Find(button);
        // ASSERT can return early only from a void function, so this method cannot hand back a
        // result.
        ASSERT_NE(b, nullptr) << button;
        Tap(At(b));
        Steps(1);
    }
    // Looks for Yes or Ok, so both questions and plain messages count as open.
    bool DialogOpen() { return world.Find("DIALOG_Yes") || world.Find("DIALOG_Ok"); }

    // A positive count makes a stack by way of the stone name: 3 becomes stone_blood_lv3_M.
    // Without a count the item has no stone.
    static ItemRef Item(const std::string& serial, int count = 0) {
        ItemRef item = count > 0 ? P::CreateAnItem(serial, "stone_blood_lv" + std::to_string(count) + "_M")
                                 : P::CreateAnItem(serial, std::string());
        item->name = serial;
        item->lv = 1;
        return item;
    }

    engine::World world;
};
