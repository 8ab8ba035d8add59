/*
 * Keeps the world-space shape of a box or sphere in step with its object and answers a ray against
 * one collider. Enabling a collider or changing a field only marks the shape stale and queues the
 * collider with the ray caster; Refresh later rebuilds what changed. Intersect and Holds read the
 * cached shape without checking it, so Refresh must come first, and a negative boundRadius must be
 * ruled out by the caller.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

// The ray caster keeps raw pointers, so a collider still listed must leave here. The derived part
// is already gone, so Remove must not call this collider's Rebuild or Intersect.
Collider::~Collider() {
    if (activeIndex >= 0) Physics::Remove(*this);
}

void Collider::Describe(Schema& schema) { schema.Field("isTrigger", isTrigger); }

void Collider::OnEnable() {
    stale = true;
    Object().Watch(true);
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Object().Watch(false);
    Physics::Remove(*this);
}

// Touch ignores a collider that is not active; the stale flag then carries the change until the
// next Refresh.
void Collider::Changed() {
    stale = true;
    Physics::Touch(*this);
}

void Collider::Refresh() const {
    const engine::Object& o = Object();
    const glm::mat4& m = o.LocalToWorld();
    // Asked before Rebuild, which records the mesh content as seen.
    bool content = ContentChanged();
    if (!stale && !content && o.WorldRevision() == seenRevision) return;
    glm::mat3 linear(m);
    if (stale || content || linear != seenLinear) {
        Rebuild(linear);
        seenLinear = linear;
    }
    // A move alone ends up here without a rebuild: with shapeCenter.x at 1, going from x = 2 to x
    // = 5 just shifts boundCenter.x from 3 to 6.
    translation = glm::vec3(m[3]);
    boundCenter = shapeCenter + translation;
    seenRevision = o.WorldRevision();
    stale = false;
}

namespace {

bool Usable(const glm::vec3& origin, const glm::vec3& direction, glm::vec3& unit) {
    float length = glm::length(direction);
    // The negated comparison also refuses a NaN length, and a NaN or infinite coordinate carries
    // through the sum.
    if (!(length > 1e-12f) || !std::isfinite(length) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
    unit = direction / length;
    return true;
}

}  // namespace

std::optional<RaycastHit> Collider::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance) const {
    glm::vec3 d;
    if (!IsActiveAndEnabled() || !Usable(origin, direction, d) || !(maxDistance > 0)) return std::nullopt;
    Refresh();
    // Without this a vanished sphere would be hit, since its radius of -1 squares to 1.
    if (boundRadius < 0) return std::nullopt;
    RaycastHit hit;
    if (!Intersect(origin, d, maxDistance, hit.distance, hit.normal)) return std::nullopt;
    hit.point = origin + d * hit.distance;
    hit.collider = const_cast<Collider*>(this);
    hit.object = &Object();
    hit.name = hit.object->Name();
    hit.layer = hit.object->Layer();
    hit.tag = hit.object->Tag();
    return hit;
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("center", center);
    schema.Field("size", size);
}

// The box's axes in world space are the transform's columns scaled by half the size. An axis squashed to
// nothing (a scale of zero) is replaced by the normal of the other two with no thickness, so that the box is a
// flat rectangle rather than a matrix without an inverse.
void BoxCollider::Rebuild(const glm::mat3& m) const {
    shapeCenter = m * center;
    glm::vec3 half = glm::abs(size) * 0.5f;
    glm::mat3 axes;
    int flat = -1, flatCount = 0;
    for (int i = 0; i < 3; ++i) {
        axes[i] = m[i] * half[i];
        // Half the size is already in the axis: size 3 under scale 2 gives an axis 3 long, and
        // local -1 to 1 spans 6 units.
        extent[i] = 1;
        if (glm::length(axes[i]) < 1e-7f) {
            flat = i;
            ++flatCount;
        }
    }
    if (flatCount > 1) {
        boundRadius = -1;  // a line or a point: nothing a ray can hit
        return;
    }
    if (flat >= 0) {
        glm::vec3 normal = glm::cross(axes[(flat + 1) % 3], axes[(flat + 2) % 3]);
        axes[flat] = glm::normalize(normal);
        extent[flat] = 0;
    }
    toLocal = glm::inverse(axes);
    // The farthest corner, sheared or not; a hair more, so that rounding never leaves a corner outside.
    const glm::vec3 a = axes[0] * extent[0], b = axes[1] * extent[1], c = axes[2] * extent[2];
    // Opposite corners are equally far from the centre, so four sign combinations cover all eight.
    const float corner =
        std::max({glm::length(a + b + c), glm::length(a + b - c), glm::length(a - b + c), glm::length(a - b - c)});
    boundRadius = corner * (1 + 1e-5f) + 1e-6f;
}

bool BoxCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                            glm::vec3& normal) const {
    glm::vec3 lo = toLocal * (origin - boundCenter);
    // Not normalized again, so t stays a world distance. For a box of size 2 at the origin and a
    // ray from z = -5 along +z, t1 is 4, t2 is 6 and the hit is at 4.
    glm::vec3 ld = toLocal * direction;
    float enter = -1e30f, exit = 1e30f;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces would divide by zero; it can hit only if it starts
        // between them.
        if (std::abs(ld[i]) < 1e-12f) {
            if (std::abs(lo[i]) > extent[i]) return false;
            continue;
        }
        float t1 = (-extent[i] - lo[i]) / ld[i];
        float t2 = (extent[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
        }
        exit = std::min(exit, t2);
        // Equality passes, because a flat box has t1 equal to t2 on its thin axis.
        if (enter > exit) return false;
    }
    // Behind the origin, or around it: a ray from inside does not hit the box it starts in.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
    distance = enter;
    glm::vec3 local(0);
    local[enterAxis] = ld[enterAxis] > 0 ? -1.0f : 1.0f;
    // The inverse transpose of the axes keeps the normal perpendicular to the face even when the
    // box is sheared.
    normal = glm::normalize(glm::transpose(toLocal) * local);
    return true;
}

bool BoxCollider::Holds(const glm::vec3& point) const {
    glm::vec3 local = toLocal * (point - boundCenter);
    // Strict, so a flat box holds nothing, and a point on a face is outside.
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(local[i]) < extent[i])) return false;
    return true;
}

void SphereCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("center", center);
    schema.Field("radius", radius);
}

void SphereCollider::Rebuild(const glm::mat3& m) const {
    shapeCenter = m * center;
    float scale = std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
    float r = std::abs(radius) * scale;
    // A zero or NaN radius becomes -1, nothing to hit.
    boundRadius = r > 0 ? r : -1;
}

bool SphereCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                               glm::vec3& normal) const {
    return IntersectSphere(boundCenter, boundRadius, origin, direction, maxDistance, distance, normal);
}

bool SphereCollider::Holds(const glm::vec3& point) const {
    glm::vec3 d = point - boundCenter;
    return glm::dot(d, d) < boundRadius * boundRadius;
}

bool SphereCollider::IntersectSphere(const glm::vec3& centre, float radius, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance, float& distance,
                                     glm::vec3& normal) {
    glm::vec3 oc = origin - centre;
    float r2 = radius * radius;
    float c = glm::dot(oc, oc) - r2;
    if (c < 0) return false;  // the origin is inside
    // The direction has unit length, so the quadratic's leading factor is 1 and b is half the
    // usual term. Radius 1 at the origin, ray from z = -5 along +z: c = 24, b = -5, disc = 1, t =
    // 4.
    float b = glm::dot(oc, direction);
    float disc = b * b - c;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    normal = (origin + direction * t - centre) / radius;
    return true;
}

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);

}  // namespace engine
