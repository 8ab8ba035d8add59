/*
 * Converts a placement snapshot to and from a keyed object and a positional array, and compares it
 * with a placement or copies it onto one. Both coded forms carry position, angles and time, so a
 * change to a writer must be matched in its reader. The keyed form stores doubles under names,
 * while the array stores floats and relies on order alone.
 */
#include "net/network_transform.h"

#include <cmath>

namespace net {
namespace {

float Distance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

Quaternion NetworkTransform::Rotation() const {
    // Half the y angle in radians: 90 degrees gives about 0.785, and so a quaternion near (0,
    // 0.707, 0, 0.707).
    float half = angleRotation.y * 3.14159265358979f / 360.0f;
    return {0, std::sin(half), 0, std::cos(half)};
}

bool NetworkTransform::IsDifferent(const Placement& transform, float accuracy) const {
    // One accuracy value bounds both distance and degrees, and a difference exactly equal to it
    // counts as no change.
    return Distance(position, transform.position) > accuracy ||
           Distance(angleRotation, transform.localAngles) > accuracy;
}

void NetworkTransform::ToTypedObject(TypedObject& data) const {
    auto nested = TypedObject::NewInstance();
    nested->PutDouble("x", position.x);
    nested->PutDouble("y", position.y);
    nested->PutDouble("z", position.z);
    nested->PutDouble("rx", angleRotation.x);
    nested->PutDouble("ry", angleRotation.y);
    nested->PutDouble("rz", angleRotation.z);
    nested->PutLong("t", static_cast<std::int64_t>(std::nearbyint(timeStamp)));  // ties to even
    data.PutTypedObject("transform", nested);
}

std::shared_ptr<TypedArray> NetworkTransform::ToTypedArray() const {
    auto array = TypedArray::NewInstance();
    for (float v : {position.x, position.y, position.z, angleRotation.x, angleRotation.y, angleRotation.z})
        array->AddFloat(v);
    array->AddLong(static_cast<std::int64_t>(std::nearbyint(timeStamp)));
    return array;
}

void NetworkTransform::Update(Placement& transform) const {
    transform.position = position;
    transform.localAngles = angleRotation;
}

NetworkTransform NetworkTransform::FromTypedObject(const TypedObject& data) {
    NetworkTransform snapshot;
    auto nested = data.GetTypedObject("transform");
    // Without a nested object the caller gets a default snapshot, with position, angles and time
    // all zero.
    if (!nested) return snapshot;
    auto f = [&](const char* key) { return static_cast<float>(nested->GetDouble(key)); };
    snapshot.position = {f("x"), f("y"), f("z")};
    snapshot.angleRotation = {f("rx"), f("ry"), f("rz")};
    snapshot.timeStamp = nested->ContainsKey("t") ? static_cast<double>(nested->GetLong("t")) : 0;
    return snapshot;
}

NetworkTransform NetworkTransform::FromTypedArray(const TypedArray& array) {
    NetworkTransform snapshot;
    // Indexes follow the order in which ToTypedArray appends: 0 to 2 position, 3 to 5 angles, 6
    // time.
    snapshot.position = {array.GetFloat(0), array.GetFloat(1), array.GetFloat(2)};
    snapshot.angleRotation = {array.GetFloat(3), array.GetFloat(4), array.GetFloat(5)};
    snapshot.timeStamp = static_cast<double>(array.GetLong(6));
    return snapshot;
}

// A placement carries no time, so timeStamp stays 0 until SetTimeStamp is called.
NetworkTransform NetworkTransform::FromTransform(const Placement& transform) {
    NetworkTransform snapshot;
    snapshot.position = transform.position;
    snapshot.angleRotation = transform.localAngles;
    return snapshot;
}

}  // namespace net
