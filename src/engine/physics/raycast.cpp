// Ray casts. Active colliders sit in a grid of square cells over the ground plane (x and z), by their bounding
// spheres; a ray walks the cells it crosses, nearest first, and stops once its best hit is nearer than the next
// cell. The cells are one flat array over a rectangle that grows to cover what it holds; each cell is half a
// cache line holding its first colliders' indices, and a crowded cell chains further blocks of the same kind. Colliders
// too large for a cell's neighbourhood (ground meshes, screens), or too far out for the rectangle, are tried by every
// ray. A collider is placed again only when its object's world transform, its layer or its shape changed, which its
// object tells.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/assets/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {

struct ColliderGrid {
    static constexpr float kCell = 4;            // metres
    static constexpr float kBigRadius = 8;       // larger bounding spheres go to the list of big colliders
    static constexpr int kMaxCells = 512 * 512;  // the rectangle of cells never grows past this

    // What a ray reads of a collider before it touches the collider itself, by its place in `active`, so that
    // the colliders of a crowded cell are read from one small array, half a cache line each. A sphere collider
    // is its bounding sphere, so a ray never needs to touch it at all.
    struct alignas(32) Sphere {
        glm::vec3 centre;
        float radius;
        uint32_t layers;       // the layer bit; 0 when there is nothing to hit
        uint32_t solidLayers;  // the same, 0 for a trigger
        uint32_t stamp;        // the last ray that tried it
        bool round;            // the collider is this sphere
    };
    static_assert(sizeof(Sphere) == 32);

    std::vector<Collider*> active;
    std::vector<Sphere> spheres;
    std::vector<Collider*> big;
    std::vector<Collider*> queue;          // to place again before the next ray
    std::vector<Collider*> meshes;         // whose content can change without their object telling
    std::vector<Collider*> firstOnObject;  // by the object's handle slot: the chain of its active colliders
    // A cell's colliders by their place in `active`, half a cache line of them (a cell seldom holds more, and a
    // small array of cells stays in the core's cache); a crowded cell goes on in `spill`.
    struct alignas(32) Block {
        static constexpr uint32_t kSize = 6;
        uint32_t count = 0;
        uint32_t next = 0;  // 1 + the next block's place in `spill`, or 0
        uint32_t items[kSize];
    };
    static_assert(sizeof(Block) == 32);

    std::vector<Block> cells;  // row by row in x, `depth` cells of z each
    std::vector<Block> spill;
    std::vector<uint32_t> freeSpill;
    glm::ivec2 origin{0};  // the cell at the rectangle's low corner
    int width = 0, depth = 0;
    glm::ivec4 bounds{1, 1, 0, 0};  // the cells in use: x from, z from, x to, z to (empty while from > to)
    size_t inGrid = 0;
    uint32_t stamp = 0;

    static int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }

    Block* CellAt(int x, int z) {
        int i = x - origin.x, j = z - origin.y;
        if (i < 0 || j < 0 || i >= width || j >= depth) return nullptr;
        return &cells[static_cast<size_t>(i) * static_cast<size_t>(depth) + static_cast<size_t>(j)];
    }

    // Grows the rectangle to hold `range` (x from, z from, x to, z to), with room to spare so that a collider
    // wandering outwards does not regrow it each step. False when that would pass the size limit.
    bool Cover(const glm::ivec4& range) {
        if (range.x >= origin.x && range.y >= origin.y && range.z < origin.x + width && range.w < origin.y + depth)
            return true;
        glm::ivec4 want = range;
        if (width > 0)
            want = glm::ivec4(std::min(want.x, origin.x), std::min(want.y, origin.y),
                              std::max(want.z, origin.x + width - 1), std::max(want.w, origin.y + depth - 1));
        int64_t spareX = std::max<int64_t>(4, (int64_t(want.z) - want.x + 1) / 4);
        int64_t spareZ = std::max<int64_t>(4, (int64_t(want.w) - want.y + 1) / 4);
        int64_t newWidth = int64_t(want.z) - want.x + 1 + 2 * spareX;
        int64_t newDepth = int64_t(want.w) - want.y + 1 + 2 * spareZ;
        if (newWidth * newDepth > kMaxCells) {
            // Without the spare room it may still fit.
            newWidth = int64_t(want.z) - want.x + 1;
            newDepth = int64_t(want.w) - want.y + 1;
            spareX = spareZ = 0;
            if (newWidth * newDepth > kMaxCells) return false;
        }
        glm::ivec2 newOrigin(static_cast<int>(want.x - spareX), static_cast<int>(want.y - spareZ));
        std::vector<Block> grown(static_cast<size_t>(newWidth * newDepth));
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < depth; ++j) {
                size_t to = static_cast<size_t>(origin.x + i - newOrigin.x) * static_cast<size_t>(newDepth) +
                            static_cast<size_t>(origin.y + j - newOrigin.y);
                grown[to] = cells[static_cast<size_t>(i) * static_cast<size_t>(depth) + static_cast<size_t>(j)];
            }
        cells = std::move(grown);
        origin = newOrigin;
        width = static_cast<int>(newWidth);
        depth = static_cast<int>(newDepth);
        return true;
    }

    Block& Next(const Block& b) { return spill[b.next - 1]; }

    void Insert(Block& cell, uint32_t index) {
        Block* last = &cell;
        while (last->next) last = &Next(*last);
        if (last->count == Block::kSize) {
            uint32_t fresh;
            if (!freeSpill.empty()) {
                fresh = freeSpill.back();
                freeSpill.pop_back();
                spill[fresh] = Block{};
            } else {
                fresh = static_cast<uint32_t>(spill.size());
                // `last` may live in `spill`, which grows here.
                const bool inSpill = last != &cell;
                const size_t at = inSpill ? static_cast<size_t>(last - spill.data()) : 0;
                spill.emplace_back();
                if (inSpill) last = &spill[at];
            }
            last->next = fresh + 1;
            last = &spill[fresh];
        }
        last->items[last->count++] = index;
    }

    // Takes the index out of the cell: the chain's last item fills its place, and an emptied spill line is freed.
    void Erase(Block& cell, uint32_t index) {
        Block* holder = nullptr;
        uint32_t at = 0;
        Block* before = nullptr;  // the block ahead of the last
        Block* last = &cell;
        for (Block* b = &cell;; b = &Next(*b)) {
            for (uint32_t i = 0; i < b->count && !holder; ++i)
                if (b->items[i] == index) {
                    holder = b;
                    at = i;
                }
            last = b;
            if (!b->next) break;
            before = b;
        }
        if (!holder) return;
        holder->items[at] = last->items[last->count - 1];
        if (--last->count == 0 && before) {
            freeSpill.push_back(before->next - 1);
            before->next = 0;
        }
    }

    void Queue(Collider& c) {
        if (c.activeIndex < 0 || c.queued) return;
        c.queued = true;
        queue.push_back(&c);
    }

    void Unplace(Collider& c) {
        if (!c.placed) return;
        c.placed = false;
        if (c.big) {
            big.erase(std::find(big.begin(), big.end(), &c));
            return;
        }
        uint32_t index = static_cast<uint32_t>(c.activeIndex);
        for (int x = c.cells.x; x <= c.cells.z; ++x)
            for (int z = c.cells.y; z <= c.cells.w; ++z) {
                if (Block* cell = CellAt(x, z)) Erase(*cell, index);
            }
        if (--inGrid == 0) bounds = {1, 1, 0, 0};
    }

    void Place(Collider& c) {
        c.Refresh();
        float r = c.BoundRadius();
        const glm::vec3& centre = c.BoundCenter();
        uint32_t bit = r < 0 ? 0 : LayerMask::Of(c.Object().Layer());
        Sphere& s = spheres[static_cast<size_t>(c.activeIndex)];
        s.centre = centre;
        s.radius = std::max(r, 0.0f);
        s.layers = bit;
        s.solidLayers = c.IsTrigger() ? 0 : bit;
        s.round = c.round;
        if (r < 0) {
            Unplace(c);
            return;
        }
        bool finite = std::isfinite(centre.x) && std::isfinite(centre.z) && std::isfinite(r);
        if (!finite || r > kBigRadius || std::abs(centre.x) > 1e8f || std::abs(centre.z) > 1e8f) {
            if (c.placed && c.big) return;
            Unplace(c);
            c.big = c.placed = true;
            big.push_back(&c);
            return;
        }
        glm::ivec4 range(CellOf(centre.x - r), CellOf(centre.z - r), CellOf(centre.x + r), CellOf(centre.z + r));
        if (c.placed && !c.big && range == c.cells) return;
        if (!Cover(range)) {
            if (c.placed && c.big) return;
            Unplace(c);
            c.big = c.placed = true;
            big.push_back(&c);
            return;
        }
        Unplace(c);
        c.big = false;
        c.placed = true;
        c.cells = range;
        uint32_t index = static_cast<uint32_t>(c.activeIndex);
        for (int x = range.x; x <= range.z; ++x)
            for (int z = range.y; z <= range.w; ++z) Insert(*CellAt(x, z), index);
        if (inGrid++ == 0) {
            bounds = range;
        } else {
            bounds = glm::ivec4(std::min(bounds.x, range.x), std::min(bounds.y, range.y), std::max(bounds.z, range.z),
                                std::max(bounds.w, range.w));
        }
    }

    void Add(Collider& c) {
        c.activeIndex = static_cast<int>(active.size());
        active.push_back(&c);
        spheres.push_back({glm::vec3(0), 0, 0, 0, 0, false});
        Queue(c);
    }

    void Remove(Collider& c) {
        Unplace(c);
        size_t at = static_cast<size_t>(c.activeIndex);
        Collider* last = active.back();
        if (last != &c) {
            // The last one takes the free place, and its cells learn its new index.
            bool wasPlaced = last->placed;
            Unplace(*last);
            active[at] = last;
            spheres[at] = spheres.back();
            last->activeIndex = static_cast<int>(at);
            if (wasPlaced) Place(*last);
        }
        active.pop_back();
        spheres.pop_back();
        c.activeIndex = -1;
    }

    void Sync() {
        for (Collider* m : meshes)
            if (m->ContentChanged()) Queue(*m);
        for (size_t i = 0; i < queue.size(); ++i) {
            Collider& c = *queue[i];
            c.queued = false;
            if (c.activeIndex >= 0) Place(c);
        }
        queue.clear();
    }

    // Calls tryOne(index) for every collider the ray may meet within `best`, which tryOne may shorten; big
    // ones first, then the grid's cells in the order the ray crosses them.
    template <class Try>
    void Walk(const glm::vec3& o, const glm::vec3& d, float& best, Try&& tryOne) {
        if (++stamp == 0) {  // after four billion rays: no old mark may pass for this ray's
            for (Sphere& s : spheres) s.stamp = 0;
            stamp = 1;
        }
        for (size_t i = 0; i < big.size(); ++i) tryOne(static_cast<uint32_t>(big[i]->activeIndex));
        if (inGrid == 0) return;

        // The part of the ray over the cells in use.
        constexpr float kInf = std::numeric_limits<float>::infinity();
        float lo[2] = {bounds.x * kCell, bounds.y * kCell};
        float hi[2] = {(bounds.z + 1) * kCell, (bounds.w + 1) * kCell};
        float p[2] = {o.x, o.z}, v[2] = {d.x, d.z};
        float enter = 0, exit = best;
        for (int a = 0; a < 2; ++a) {
            if (v[a] == 0) {
                if (p[a] < lo[a] || p[a] > hi[a]) return;
                continue;
            }
            float t1 = (lo[a] - p[a]) / v[a], t2 = (hi[a] - p[a]) / v[a];
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            exit = std::min(exit, t2);
        }
        if (enter > exit) return;

        int cell[2], step[2];
        float next[2], delta[2];
        for (int a = 0; a < 2; ++a) {
            float at = p[a] + v[a] * enter;
            int lowest = a == 0 ? bounds.x : bounds.y, highest = a == 0 ? bounds.z : bounds.w;
            cell[a] = std::clamp(CellOf(at), lowest, highest);
            step[a] = v[a] > 0 ? 1 : v[a] < 0 ? -1 : 0;
            if (step[a] == 0) {
                next[a] = delta[a] = kInf;
            } else {
                float edge = (cell[a] + (step[a] > 0 ? 1 : 0)) * kCell;
                next[a] = (edge - p[a]) / v[a];
                delta[a] = kCell / std::abs(v[a]);
            }
        }
        float cellEnter = enter;
        int limit = (bounds.z - bounds.x + 1) + (bounds.w - bounds.y + 1) + 2;
        while (limit-- > 0) {
            if (cell[0] < bounds.x || cell[0] > bounds.z || cell[1] < bounds.y || cell[1] > bounds.w) break;
            if (cellEnter > best) break;  // every later cell starts beyond the best hit
            if (const Block* block = CellAt(cell[0], cell[1]))
                for (;;) {
                    for (uint32_t i = 0; i < block->count; ++i) {
                        const uint32_t index = block->items[i];
                        if (spheres[index].stamp == stamp) continue;
                        spheres[index].stamp = stamp;
                        tryOne(index);
                    }
                    if (!block->next) break;
                    block = &Next(*block);
                }
            int a = next[0] < next[1] ? 0 : 1;
            cellEnter = next[a];
            if (cellEnter > exit) break;
            cell[a] += step[a];
            next[a] += delta[a];
        }
    }
};

namespace {

ColliderGrid& Grid() {
    static ColliderGrid grid;
    return grid;
}

bool Usable(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit) {
    float length = glm::length(direction);
    if (!(length > 1e-12f) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    unit = direction / length;
    return true;
}

// Whether the ray can meet the bounding sphere closer than `best`.
bool MayHit(const ColliderGrid::Sphere& s, const glm::vec3& o, const glm::vec3& d, float best) {
    glm::vec3 oc = s.centre - o;
    float r = s.radius;
    float along = glm::dot(oc, d);
    float off2 = glm::dot(oc, oc) - along * along;
    return off2 <= r * r && along >= -r && along - r <= best;
}

// The ray against the collider: from the grid's copy of a sphere collider, or by the collider itself.
bool Meet(const ColliderGrid::Sphere& s, const Collider& c, const glm::vec3& o, const glm::vec3& d, float maxDistance,
          float& distance, glm::vec3& normal) {
    if (s.round) return SphereCollider::IntersectSphere(s.centre, s.radius, o, d, maxDistance, distance, normal);
    return c.Intersect(o, d, maxDistance, distance, normal);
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
    ColliderGrid& g = Grid();
    if (c.activeIndex >= 0) return;
    Object::SetPoseListener(&Physics::PoseChanged);
    c.round = dynamic_cast<const SphereCollider*>(&c) != nullptr;
    g.Add(c);
    if (c.WatchesContent()) g.meshes.push_back(&c);
    uint32_t slot = c.Object().Slot();
    if (slot >= g.firstOnObject.size()) g.firstOnObject.resize(slot + 1024, nullptr);
    c.nextOnObject = g.firstOnObject[slot];
    g.firstOnObject[slot] = &c;
}

void Physics::Remove(Collider& c) {
    ColliderGrid& g = Grid();
    if (c.activeIndex < 0) return;
    if (c.queued) {
        g.queue.erase(std::find(g.queue.begin(), g.queue.end(), &c));
        c.queued = false;
    }
    if (c.WatchesContent()) g.meshes.erase(std::find(g.meshes.begin(), g.meshes.end(), &c));
    for (Collider** link = &g.firstOnObject[c.Object().Slot()]; *link; link = &(*link)->nextOnObject)
        if (*link == &c) {
            *link = c.nextOnObject;
            break;
        }
    c.nextOnObject = nullptr;
    g.Remove(c);
}

void Physics::Touch(Collider& c) { Grid().Queue(c); }

void Physics::PoseChanged(engine::Object& o) {
    ColliderGrid& g = Grid();
    if (o.Slot() >= g.firstOnObject.size()) return;
    for (Collider* c = g.firstOnObject[o.Slot()]; c; c = c->nextOnObject) g.Queue(*c);
}

size_t Physics::ActiveColliderCount() { return Grid().active.size(); }

Collider* Physics::ColliderHolding(const glm::vec3& point, uint32_t layerMask) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return nullptr;
    ColliderGrid& g = Grid();
    g.Sync();
    auto holds = [&](uint32_t i) {
        const ColliderGrid::Sphere& s = g.spheres[i];
        if (!(s.solidLayers & layerMask)) return false;
        glm::vec3 d = point - s.centre;
        return glm::dot(d, d) < s.radius * s.radius && g.active[i]->Holds(point);
    };
    for (Collider* c : g.big)
        if (holds(static_cast<uint32_t>(c->activeIndex))) return c;
    if (g.inGrid == 0) return nullptr;
    for (const ColliderGrid::Block* block = g.CellAt(ColliderGrid::CellOf(point.x), ColliderGrid::CellOf(point.z));
         block; block = block->next ? &g.Next(*block) : nullptr)
        for (uint32_t i = 0; i < block->count; ++i)
            if (holds(block->items[i])) return g.active[block->items[i]];
    return nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers) {
    glm::vec3 d;
    if (!Usable(origin, direction, maxDistance, d)) return std::nullopt;
    ColliderGrid& g = Grid();
    g.Sync();
    float best = maxDistance;
    glm::vec3 bestNormal(0);
    Collider* bestCollider = nullptr;
    g.Walk(origin, d, best, [&](uint32_t i) {
        const ColliderGrid::Sphere& s = g.spheres[i];
        if (!((hitTriggers ? s.layers : s.solidLayers) & layerMask) || !MayHit(s, origin, d, best)) return;
        float distance;
        glm::vec3 normal;
        if (Meet(s, *g.active[i], origin, d, best, distance, normal) && distance <= best) {
            best = distance;
            bestNormal = normal;
            bestCollider = g.active[i];
        }
    });
    if (!bestCollider) return std::nullopt;
    return MakeHit(origin, d, best, bestNormal, bestCollider);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    glm::vec3 d;
    if (!Usable(origin, direction, maxDistance, d)) return hits;
    ColliderGrid& g = Grid();
    g.Sync();
    float reach = maxDistance;
    g.Walk(origin, d, reach, [&](uint32_t i) {
        const ColliderGrid::Sphere& s = g.spheres[i];
        if (!((hitTriggers ? s.layers : s.solidLayers) & layerMask) || !MayHit(s, origin, d, maxDistance)) return;
        float distance;
        glm::vec3 normal;
        if (Meet(s, *g.active[i], origin, d, maxDistance, distance, normal))
            hits.push_back(MakeHit(origin, d, distance, normal, g.active[i]));
    });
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
