/*
 * Converts a snapshot of position, angles and time to its array and object forms and back, then
 * checks when a transform counts as different.
 */
#include <gtest/gtest.h>

#include "net/network_transform.h"

namespace net {
namespace {

TEST(NetworkTransform, ArrayFormRoundTrips) {
    auto snapshot = NetworkTransform::FromTransform({{1.5f, -2, 3}, {10, 20, 30}});
    snapshot.SetTimeStamp(1234);
    auto back = NetworkTransform::FromTypedArray(*snapshot.ToTypedArray());
    EXPECT_EQ(back.Position().x, 1.5f);
    EXPECT_EQ(back.Position().y, -2);
    EXPECT_EQ(back.AngleRotation().z, 30);
    EXPECT_EQ(back.TimeStamp(), 1234);
}

TEST(NetworkTransform, ObjectFormRoundsTheTimeToEvenAndMayLackIt) {
    auto snapshot = NetworkTransform::FromTransform({{1, 2, 3}, {0, 90, 0}});
    // 2.5 lies halfway, so rounding to even gives 2 where rounding half up would give 3.
    snapshot.SetTimeStamp(2.5);
    TypedObject data;
    snapshot.ToTypedObject(data);
    EXPECT_EQ(data.GetTypedObject("transform")->GetLong("t"), 2);
    EXPECT_EQ(data.GetTypedObject("transform")->GetDouble("ry"), 90);
    EXPECT_EQ(NetworkTransform::FromTypedObject(data).Position().z, 3);

    // Removing the time through the nested object changes data itself, and a missing time then
    // reads as 0.
    data.GetTypedObject("transform")->RemoveElement("t");
    EXPECT_EQ(NetworkTransform::FromTypedObject(data).TimeStamp(), 0);
}

TEST(NetworkTransform, DiffersBeyondTheAccuracy) {
    auto snapshot = NetworkTransform::FromTransform({{0, 0, 0}, {0, 0, 0}});
    // With an accuracy of 0.1, 0.05 passes as equal and 0.2 does not, for positions and angles
    // alike.
    EXPECT_FALSE(snapshot.IsDifferent({{0.05f, 0, 0}, {0, 0, 0}}, 0.1f));
    EXPECT_TRUE(snapshot.IsDifferent({{0.2f, 0, 0}, {0, 0, 0}}, 0.1f));
    EXPECT_TRUE(snapshot.IsDifferent({{0, 0, 0}, {0, 0.2f, 0}}, 0.1f));
    // Half of 180 degrees is 90, and its sine, 1, is the quaternion's y.
    EXPECT_NEAR(NetworkTransform::FromTransform({{}, {0, 180, 0}}).Rotation().y, 1, 1e-6);
}

}  // namespace
}  // namespace net
