/*
 * Gives scene tests a world to step by hand. The content root, the material kind and the clock are
 * set before each test, with 1/60 second per step, so Steps(60) covers one second.
 */
#pragma once
// A world over the small content folder of these tests.

#include "core_fixture.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

class SceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Resources::SetRoot(CORE_TEST_DATA);
        engine::RegisterMaterialKind();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }

    engine::World world;
};
