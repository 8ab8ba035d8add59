#pragma once
// A snapshot of an object's placement (world position, local Euler angles in degrees, a time stamp in ms) with
// its two typed-payload forms. A general helper: the co-op layer's own replication uses payloads of its own.
#include <memory>

#include "net/typed_array.h"
#include "net/typed_object.h"

namespace net {

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

// What a snapshot reads from and writes to: an object's world position and local Euler angles.
struct Placement {
    Vector3 position;
    Vector3 localAngles;
};

class NetworkTransform {
public:
    const Vector3& Position() const { return position; }
    const Vector3& AngleRotation() const { return angleRotation; }
    Vector3 AngleRotationFPS() const { return {0, angleRotation.y, 0}; }
    Quaternion Rotation() const;  // the turn about y by the y angle
    double TimeStamp() const { return timeStamp; }
    void SetTimeStamp(double t) { timeStamp = t; }

    bool IsDifferent(const Placement& transform, float accuracy) const;
    void ToTypedObject(TypedObject& data) const;
    std::shared_ptr<TypedArray> ToTypedArray() const;
    void Load(const NetworkTransform& other) { *this = other; }
    static NetworkTransform Clone(const NetworkTransform& other) { return other; }
    void Update(Placement& transform) const;

    // FromTypedObject throws TypedError when "transform" holds values of other types.
    static NetworkTransform FromTypedObject(const TypedObject& data);
    static NetworkTransform FromTypedArray(const TypedArray& array);
    static NetworkTransform FromTransform(const Placement& transform);

private:
    Vector3 position;
    Vector3 angleRotation;
    double timeStamp = 0;
};

}  // namespace net
