#pragma once
// Ray targets: a box, a sphere or a triangle mesh on an object. A collider takes part in ray casts while it is
// enabled and its object is active; it reads its object's world transform when a ray is cast, so it follows
// animation. A scale of zero on one axis flattens it; a ray from inside a collider does not hit it. There are no
// contacts or forces: the game asks rays only.
//
// Scene fields: every collider "isTrigger"; BoxCollider "center", "size"; SphereCollider "center", "radius"
// (scaled by the largest axis of the object's scale); MeshCollider "mesh", whose triangles are hit from the
// front only.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Mesh;
struct RaycastHit;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) {
        isTrigger = value;
        Changed();
    }

    /// A ray against this collider alone, whatever its layer; nullopt when it misses, starts inside it, or the
    /// collider is off.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = 1e30f) const;

    /// For the ray caster: brings the world-space shape up to date with the transform and the fields, and
    /// answers its bounding sphere.
    void Refresh() const;
    const glm::vec3& BoundCenter() const { return boundCenter; }
    /// Whether the shape can change with no change of transform or field (a mesh's content).
    bool WatchesContent() const { return watchesContent; }
    float BoundRadius() const { return boundRadius; }
    /// A ray of unit direction against the up-to-date shape; the distance and the normal of the front face hit.
    virtual bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                           glm::vec3& normal) const = 0;
    /// Whether the point lies strictly inside the up-to-date shape, where a ray from it would not hit it. A mesh
    /// has no inside.
    virtual bool Holds(const glm::vec3&) const { return false; }

    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Called by setters: the shape is rebuilt before the next ray.
    void Changed();
    /// Builds the shape under the transform's rotation and scale, around the object's origin; the ray caster
    /// adds the translation, so that an object that only moves costs no rebuild.
    virtual void Rebuild(const glm::mat3& linear) const = 0;
    /// Whether a part of the shape that the transform does not show (a mesh's content) changed.
    virtual bool ContentChanged() const { return false; }

    mutable glm::vec3 boundCenter{0};  // in world space
    mutable float boundRadius = -1;    // below zero: nothing to hit
    mutable glm::vec3 shapeCenter{0};  // the bounding sphere's centre less the translation
    mutable glm::vec3 translation{0};
    bool watchesContent = false;

private:
    friend struct Physics;
    friend struct ColliderGrid;
    bool isTrigger = false;
    mutable bool stale = true;
    mutable uint64_t seenRevision = 0;
    mutable glm::mat3 seenLinear{0};
    // Where the ray caster keeps it.
    int activeIndex = -1;              // in the list of active colliders
    bool queued = false;               // waits to be placed again
    bool big = false;                  // too large for the grid: tried by every ray
    bool placed = false;               // in the grid or in the list of big ones
    glm::ivec4 cells{0};               // the grid cells it covers: x from, z from, x to, z to
    Collider* nextOnObject = nullptr;  // the object's active colliders form a chain
    bool round = false;                // a sphere: its bounding sphere is its shape
};

class BoxCollider final : public Collider {
public:
    const glm::vec3& Center() const { return center; }
    const glm::vec3& Size() const { return size; }
    void SetSize(const glm::vec3& value) {
        size = value;
        Changed();
    }

    void Describe(Schema& schema) override;
    bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                   glm::vec3& normal) const override;
    bool Holds(const glm::vec3& point) const override;

private:
    void Rebuild(const glm::mat3& linear) const override;

    glm::vec3 center{0};
    glm::vec3 size{1};
    // The box in world space: points are boundCenter + axes * s with |s[i]| <= extent[i].
    mutable glm::mat3 toLocal{1};  // the inverse of the axes
    mutable glm::vec3 extent{1};
};

class SphereCollider final : public Collider {
public:
    const glm::vec3& Center() const { return center; }
    void SetRadius(float value) {
        radius = value;
        Changed();
    }

    void Describe(Schema& schema) override;
    bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                   glm::vec3& normal) const override;
    bool Holds(const glm::vec3& point) const override;
    /// A ray of unit direction against a sphere in world space, as Intersect; a ray from inside misses.
    static bool IntersectSphere(const glm::vec3& centre, float radius, const glm::vec3& origin,
                                const glm::vec3& direction, float maxDistance, float& distance, glm::vec3& normal);

private:
    void Rebuild(const glm::mat3& linear) const override;

    glm::vec3 center{0};
    float radius = 0.5f;
};

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    /// Edits of the mesh's arrays are seen once the mesh is marked changed.
    void SetMesh(std::shared_ptr<Mesh> value) {
        mesh = std::move(value);
        Changed();
    }

    void Describe(Schema& schema) override;
    bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                   glm::vec3& normal) const override;

private:
    struct Tree;
    void Rebuild(const glm::mat3& linear) const override;
    bool ContentChanged() const override;

    std::shared_ptr<Mesh> mesh;
    mutable uint64_t seenMeshRevision = 0;
    mutable const Mesh* seenMesh = nullptr;
    mutable std::unique_ptr<Tree> tree;
};

}  // namespace engine
