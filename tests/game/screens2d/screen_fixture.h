#pragma once
// A world at 1136x640 with the 2D screens at SIZE 2, a fresh profile and touches given in design units.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens2d/common.h"

class ScreenTest : public CoreTest {
protected:
    using P = Orvek_PlayerPref;

    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        engine::Input::SetScreenSize({1136, 640});
        engine::Input::BeginStep({});
        Orvek_Sys::SIZE = 2;
        Orvek_Sys::screenOffset = {0, 0};
        P::tempInited = true;
        P::lv = 10;
        P::packageItemNumber = 10;
        P::packageItemList.clear();
        P::equipmentItemList.clear();
        P::storageItemList.clear();
        Orvek_TutorCenter::bEquip = Orvek_TutorCenter::bSkill = Orvek_TutorCenter::bShopEnchant = true;
    }

    template <class T>
    T* Open() {
        engine::Object* o = world.CreateObject("Screen");
        o->SetTag("tagUI");
        auto* screen = o->AddComponent<T>();
        Step();
        return screen;
    }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Step();
            engine::Input::BeginStep({});
        }
    }
    /// One step with these touches; positions in design units.
    void Touches(std::vector<engine::Touch> touches) {
        for (auto& t : touches) t.position *= 2.0f;
        engine::Input::BeginStep(std::move(touches));
        world.Step();
        engine::Input::BeginStep({});
    }
    static engine::Touch F(engine::TouchPhase phase, glm::vec2 at, int finger = 1) {
        engine::Touch t;
        t.fingerId = finger;
        t.position = at;
        t.phase = phase;
        return t;
    }
    void Press(glm::vec2 at, int finger = 1) { Touches({F(engine::TouchPhase::Began, at, finger)}); }
    void MoveTo(glm::vec2 at, int finger = 1) { Touches({F(engine::TouchPhase::Moved, at, finger)}); }
    void Release(glm::vec2 at, int finger = 1) { Touches({F(engine::TouchPhase::Ended, at, finger)}); }
    /// Press, move in two steps and release: a drag as a finger makes it.
    void Drag(glm::vec2 from, glm::vec2 to, int finger = 1) {
        Press(from, finger);
        MoveTo((from + to) * 0.5f, finger);
        MoveTo(to, finger);
        Release(to, finger);
    }
    /// The centre of backpack cell i on the screen, in design units.
    static glm::vec2 Cell(int i) {
        const float k = 230.0f / 225.0f;
        const float qx = 240 + 44 * static_cast<float>(i % 5) + 22, qy = -46 - 44 * static_cast<float>(i / 5) + 22;
        return {236 + (qx - 240) * k, 260 + qy * k};
    }
    static ItemRef Item(const char* serial, const char* rune = "") { return P::CreateAnItem(serial, rune); }

    engine::World world;
};
