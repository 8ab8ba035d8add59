// Ray casts over a flat list of the active colliders. Their bounding spheres are kept in one array, refreshed
// only when some transform, activity, layer or collider changed since the last cast, so that most colliders
// cost a few multiplications per ray.

#include <algorithm>
#include <cmath>

#include "engine/assets/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Four floats or ints at a time, in the compiler's portable vector types (SSE here, NEON on phones).
typedef float F4 __attribute__((vector_size(16)));
typedef int32_t I4 __attribute__((vector_size(16)));

// The bounding spheres of the active colliders, four to a group, so that the first pass of a ray over them is
// a few vector operations per four colliders.
struct Registry {
    std::vector<Collider*> active;
    std::vector<F4> x, y, z, radius;
    std::vector<I4> layers;             // the layer bit; 0 for a collider with nothing to hit or for padding
    std::vector<I4> solidLayers;        // the same, 0 for triggers
    std::vector<uint32_t> candidates;   // scratch for one ray
    std::vector<uint32_t> meshEntries;  // entries whose content can change without a transform
    uint64_t epoch = 1;                 // collider changes
    uint64_t seenEpoch = 0, seenObjectEpoch = 0;

    void Store(size_t i, const Collider& c) {
        size_t g = i / 4, k = i % 4;
        const glm::vec3& centre = c.BoundCenter();
        x[g][k] = centre.x;
        y[g][k] = centre.y;
        z[g][k] = centre.z;
        radius[g][k] = std::max(c.BoundRadius(), 0.0f);
        int32_t bit = c.BoundRadius() < 0 ? 0 : static_cast<int32_t>(LayerMask::Of(c.Object().Layer()));
        layers[g][k] = bit;
        solidLayers[g][k] = c.IsTrigger() ? 0 : bit;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void Sync() {
    Registry& r = TheRegistry();
    if (r.seenEpoch == r.epoch && r.seenObjectEpoch == Object::ChangeEpoch()) {
        // Nothing moved; only the content of meshes can have changed.
        for (uint32_t i : r.meshEntries) {
            r.active[i]->Refresh();
            r.Store(i, *r.active[i]);
        }
        return;
    }
    size_t n = r.active.size(), groups = (n + 3) / 4;
    for (auto* v : {&r.x, &r.y, &r.z, &r.radius}) v->assign(groups, F4{});
    r.layers.assign(groups, I4{});
    r.solidLayers.assign(groups, I4{});
    r.meshEntries.clear();
    for (size_t i = 0; i < n; ++i) {
        Collider* c = r.active[i];
        c->Refresh();
        r.Store(i, *c);
        if (c->WatchesContent()) r.meshEntries.push_back(static_cast<uint32_t>(i));
    }
    r.seenEpoch = r.epoch;
    r.seenObjectEpoch = Object::ChangeEpoch();
}

bool Usable(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit) {
    float length = glm::length(direction);
    if (!(length > 1e-12f) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    unit = direction / length;
    return true;
}

// The colliders whose bounding spheres the ray meets within the distance, in r.candidates.
void FindCandidates(Registry& r, const glm::vec3& o, const glm::vec3& d, float maxDistance, uint32_t mask,
                    bool hitTriggers) {
    r.candidates.clear();
    const size_t groups = r.x.size();
    const I4* ls = hitTriggers ? r.layers.data() : r.solidLayers.data();
    const int32_t m = static_cast<int32_t>(mask);
    const float px = o.x, py = o.y, pz = o.z, dx = d.x, dy = d.y, dz = d.z, far = maxDistance;
    for (size_t g = 0; g < groups; ++g) {
        F4 ox = r.x[g] - px, oy = r.y[g] - py, oz = r.z[g] - pz;
        F4 along = ox * dx + oy * dy + oz * dz;
        F4 off2 = ox * ox + oy * oy + oz * oz - along * along;
        F4 rad = r.radius[g];
        I4 hit = (off2 <= rad * rad) & (along >= -rad) & (along <= far + rad) & ((ls[g] & m) != 0);
        if ((hit[0] | hit[1] | hit[2] | hit[3]) == 0) continue;
        for (uint32_t k = 0; k < 4; ++k)
            if (hit[k]) r.candidates.push_back(static_cast<uint32_t>(g * 4 + k));
    }
}

RaycastHit MakeHit(const glm::vec3& o, const glm::vec3& d, float distance, const glm::vec3& normal, Collider* c) {
    RaycastHit hit;
    hit.point = o + d * distance;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = c;
    hit.object = &c->Object();
    hit.name = hit.object->Name();
    hit.layer = hit.object->Layer();
    hit.tag = hit.object->Tag();
    return hit;
}
}  // namespace

void Physics::Add(Collider& c) {
    Registry& r = TheRegistry();
    if (c.activeIndex >= 0) return;
    c.activeIndex = static_cast<int>(r.active.size());
    r.active.push_back(&c);
    ++r.epoch;
}

void Physics::Remove(Collider& c) {
    Registry& r = TheRegistry();
    if (c.activeIndex < 0) return;
    size_t at = static_cast<size_t>(c.activeIndex);
    r.active[at] = r.active.back();
    r.active[at]->activeIndex = static_cast<int>(at);
    r.active.pop_back();
    c.activeIndex = -1;
    ++r.epoch;
}

void Physics::Touch() { ++TheRegistry().epoch; }

size_t Physics::ActiveColliderCount() { return TheRegistry().active.size(); }

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers) {
    glm::vec3 d;
    if (!Usable(origin, direction, maxDistance, d)) return std::nullopt;
    Sync();
    Registry& r = TheRegistry();
    float best = maxDistance;
    glm::vec3 bestNormal(0);
    Collider* bestCollider = nullptr;
    FindCandidates(r, origin, d, maxDistance, layerMask, hitTriggers);
    for (uint32_t i : r.candidates) {
        float distance;
        glm::vec3 normal;
        if (r.active[i]->Intersect(origin, d, best, distance, normal) && distance <= best) {
            best = distance;
            bestNormal = normal;
            bestCollider = r.active[i];
        }
    }
    if (!bestCollider) return std::nullopt;
    return MakeHit(origin, d, best, bestNormal, bestCollider);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    glm::vec3 d;
    if (!Usable(origin, direction, maxDistance, d)) return hits;
    Sync();
    Registry& r = TheRegistry();
    FindCandidates(r, origin, d, maxDistance, layerMask, hitTriggers);
    for (uint32_t i : r.candidates) {
        float distance;
        glm::vec3 normal;
        if (r.active[i]->Intersect(origin, d, maxDistance, distance, normal))
            hits.push_back(MakeHit(origin, d, distance, normal, r.active[i]));
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = Layers::FromName(name);
        if (layer < 0)
            log::Error("No layer is named '{}' in layers.json", name);
        else
            mask |= Of(layer);
    }
    return mask;
}

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const std::string& name : names) mask |= GetMask({std::string_view(name)});
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) { return Layers::FromName(name); }
std::string LayerMask::LayerToName(int layer) { return Layers::Name(layer); }

}  // namespace engine
