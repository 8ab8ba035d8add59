#pragma once
// A world with a fresh save folder, and small boards built in code: objects named as the screens expect,
// with renderers where a material decides.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/timer.h"

class FlowTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        Orvek_PlayerPref::tempInited = true;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }
    engine::Object* Make(const char* name, engine::Object* parent = nullptr) {
        return world.CreateObject(name, parent);
    }
    /// An object drawn with a material of that name.
    engine::Object* Drawn(const char* name, const char* material, engine::Object* parent = nullptr) {
        engine::Object* o = Make(name, parent);
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(material));
        return o;
    }
    static bool TimerHas(const std::string& method) {
        for (const auto& e : Orvek_Timer::GetInstance().Entries())
            if (e.func.method == method) return true;
        return false;
    }

    engine::World world;
};
