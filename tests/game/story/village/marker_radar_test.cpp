// The direction marker on the screen's edge and the resistance radar's star.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/scene/world.h"
#include "game/story/village/destination_marker.h"
#include "game/story/village/resistance_radar.h"

namespace {

const OrvekRect kPhone{-0.75f, -0.5f, 1.5f, 1};

TEST(DestinationMarker, ATargetBeyondTheRightEdgeSitsOnThatEdgeAndShows) {
    // Far off along -x, the play camera's screen right.
    auto place = village::PlaceMarker({-20, 0, -2}, kPhone);
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->clamped);
    EXPECT_FLOAT_EQ(place->position.x, 0.75f);
    EXPECT_FALSE(std::isnan(place->roll));
}

TEST(DestinationMarker, ATargetInsideTheRegionHidesTheMarker) {
    auto place = village::PlaceMarker({0.1f, -1.5f, -2}, kPhone);
    ASSERT_TRUE(place);
    // A target inside still gets a placement; the clamped flag alone tells that the marker should
    // hide.
    EXPECT_FALSE(place->clamped);
}

TEST(DestinationMarker, AnOffsetWhoseHeightAndDepthCancelIsSkipped) {
    // Height 2 and depth -2 add up to zero, which leaves nothing to project by.
    EXPECT_FALSE(village::PlaceMarker({3, 2, -2}, kPhone));
    engine::World world;
    engine::Object* hud = world.CreateObject("HUD");
    engine::Object* marker = world.CreateObject("Marker", hud);
    auto* m = marker->AddComponent<Orvek_NPC_Desination>();
    engine::Object* target = world.CreateObject("Target");
    target->SetPosition({3, 2, -2});
    m->targetTrs = target;
    // A place unlike the default, so that a marker left alone can be told from one reset to the
    // origin.
    marker->SetLocalPosition({0.2f, 0.1f, 0.5f});
    world.Step();
    world.Step();
    glm::vec3 p = marker->LocalPosition();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_FLOAT_EQ(p.x, 0.2f);
}

TEST(ResistanceRadar, EachTipReachesOutInProportionToItsValue) {
    Orvek_ResistanceDescribe::Info axis{{0, 0, 2}, 0, 100, 0};
    EXPECT_EQ(Orvek_ResistanceDescribe::Tip(axis), glm::vec3(0));
    axis.value = 100;
    EXPECT_EQ(Orvek_ResistanceDescribe::Tip(axis), glm::vec3(0, 0, 2));
    axis.value = 150;
    // Values beyond the maximum are not clamped: 150 of 100 gives 1.5 times the axis.
    EXPECT_EQ(Orvek_ResistanceDescribe::Tip(axis), glm::vec3(0, 0, 3));
    axis.min = axis.max = 50;
    // An empty range gives a tip at the centre instead of a division by zero.
    EXPECT_EQ(Orvek_ResistanceDescribe::Tip(axis), glm::vec3(0));
}

TEST(ResistanceRadar, TheStarIsRebuiltForItsAxesAndTheLastTypeIsIgnored) {
    engine::World world;
    auto* radar = world.CreateObject("Radar")->AddComponent<Orvek_ResistanceDescribe>();
    radar->infos[Orvek_ResistanceDescribe::ICE] = {{1, 0, 0}, 0, 10, 0};
    radar->SetValue(Orvek_ResistanceDescribe::ICE, 5);
    // MAX is the bound of the axis types and has no axis of its own, so this call must not write
    // past them.
    radar->SetValue(Orvek_ResistanceDescribe::MAX, 9);
    const auto& mesh = *radar->Mesh();
    ASSERT_EQ(mesh.positions.size(), 6u);
    EXPECT_EQ(mesh.positions[2], glm::vec3(0.5f, 0, 0));
    // The last position repeats the second to close the ring; the twelve indices make four
    // triangles.
    EXPECT_EQ(mesh.positions[5], mesh.positions[1]);
    EXPECT_EQ(mesh.subMeshes[0].size(), 12u);
}

}  // namespace
