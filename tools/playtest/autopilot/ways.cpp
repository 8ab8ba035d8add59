#include "ways.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_map>

#include "engine/physics/physics.h"

namespace autopilot {

namespace {

constexpr float kLookAhead = 3.5f;  // metres of the way ahead that must be open
constexpr float kStride = 0.5f;     // metres between two places where the ground is felt for
constexpr float kWaist = 1;         // metres above the feet at which a wall is looked for, as the hero does
constexpr float kFeel = 1.8f;       // metres above and below the feet within which ground counts as ground
// Headings tried to either side of the straight one, nearest first, in degrees.
constexpr float kTurns[] = {25, 50, 75, 100, 125};

// The search for a way round.
constexpr float kCell = 0.5f;      // metres: the side of a cell of the grid
constexpr float kClear = 0.45f;    // metres from a wall that a cell on the way keeps, so that the hero fits by it
constexpr float kMargin = 12;      // metres beyond the hero and the goal that the search may go
constexpr int kMostCells = 12000;  // cells looked at before the search gives up
constexpr float kArrived = 0.75f;  // metres from the goal at which the way ends
constexpr float kFollowed = 8;     // metres along the way within which the farthest place in straight sight is aimed at
constexpr float kMoved = 1.5f;     // metres the goal may move before the way is searched again
constexpr float kStrayed = 2.5f;   // metres off the way beyond which it is searched again
constexpr int kKept = 50;          // decisions a way is followed before it is searched again
constexpr int kRetryAfter = 10;    // decisions after a failed search before another is tried

glm::vec3 Turned(const glm::vec3& way, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {way.x * c - way.z * s, 0, way.x * s + way.z * c};
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

bool GroundAt(const glm::vec3& p) {
    static const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    return engine::Physics::Raycast(p + glm::vec3(0, kFeel, 0), {0, -1, 0}, 2 * kFeel, ground).has_value();
}

// Whether a wall stands across the way. A gate's sill does not count: the ground runs on under it, and the hero
// walks on over it, though it holds the monsters.
bool WallAcross(glm::vec3 from, const glm::vec3& way, float length) {
    static const uint32_t walls = engine::LayerMask::GetMask({"Wall"});
    for (int sills = 0; sills < 4; ++sills) {
        auto hit = engine::Physics::Raycast(from, way, length, walls);
        if (!hit) return false;
        if (hit->name.rfind("Sill_", 0) != 0) return true;
        // on from just inside it, which a ray that starts there does not see
        constexpr float kInside = 0.01f;
        from += way * (hit->distance + kInside);
        length -= hit->distance + kInside;
    }
    return true;
}

/// The cells of the ground round the hero, felt for as the search reaches them: a best-first search from the
/// hero's cell to the goal's that steps to the eight neighbours of a cell, never through a wall, never off the
/// ground and never within a body's width of a wall. A cell is walkable only with room beside a wall, so a gap
/// too narrow for the hero is no way.
class Search {
public:
    Search(const glm::vec3& at, const glm::vec3& goal) : at(at), goal(goal), height(at.y) {
        lo = glm::ivec2(CellOf(glm::min(at, goal) - glm::vec3(kMargin)));
        hi = glm::ivec2(CellOf(glm::max(at, goal) + glm::vec3(kMargin)));
    }

    /// The places to pass, the goal last; empty when no way was found.
    std::vector<glm::vec3> Run() {
        const glm::ivec2 start = CellOf(at);
        struct Open {
            float estimate;
            int32_t key;
            bool operator>(const Open& o) const { return estimate > o.estimate; }
        };
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        std::unordered_map<int32_t, std::pair<float, int32_t>> reached;  // cell to its cost and the cell before
        reached[Key(start)] = {0, -1};
        open.push({Estimate(start), Key(start)});
        for (int looked = 0; !open.empty() && looked < kMostCells; ++looked) {
            const Open next = open.top();
            open.pop();
            const glm::ivec2 cell = CellAt(next.key);
            const float cost = reached[next.key].first;
            if (next.estimate > cost + Estimate(cell) + 1e-3f) continue;  // reached more cheaply since
            if (Arrived(cell, start)) return WayBack(reached, next.key);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dz = -1; dz <= 1; ++dz) {
                    const glm::ivec2 step(dx, dz), to = cell + step;
                    if (step == glm::ivec2(0) || to.x < lo.x || to.y < lo.y || to.x > hi.x || to.y > hi.y) continue;
                    const float length = kCell * (dx && dz ? 1.41421356f : 1.0f);
                    const float through = cost + length;
                    auto known = reached.find(Key(to));
                    if (known != reached.end() && known->second.first <= through) continue;
                    // a diagonal step cuts no corner
                    if (dx && dz && (!Free(cell + glm::ivec2(dx, 0)) || !Free(cell + glm::ivec2(0, dz)))) continue;
                    if (!Free(to) || !Passable(cell, to, length)) continue;
                    reached[Key(to)] = {through, next.key};
                    open.push({through + Estimate(to), Key(to)});
                }
        }
        return {};
    }

private:
    glm::ivec2 CellOf(const glm::vec3& p) const {
        return {static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.z / kCell))};
    }
    glm::vec3 Middle(const glm::ivec2& c) const {
        return {(static_cast<float>(c.x) + 0.5f) * kCell, height, (static_cast<float>(c.y) + 0.5f) * kCell};
    }
    int32_t Key(const glm::ivec2& c) const { return (c.x - lo.x) * (hi.y - lo.y + 1) + (c.y - lo.y); }
    glm::ivec2 CellAt(int32_t key) const {
        const int rows = hi.y - lo.y + 1;
        return {lo.x + key / rows, lo.y + key % rows};
    }
    float Estimate(const glm::ivec2& c) const { return Flat(Middle(c), goal); }

    bool Arrived(const glm::ivec2& cell, const glm::ivec2& start) const {
        const glm::vec3 p = cell == start ? at : Middle(cell);
        const float d = Flat(p, goal);
        if (d < kArrived) return true;
        if (d > kLookAhead) return false;
        glm::vec3 to = goal - p;
        to.y = 0;
        return OpenWay(p, to / d, d);
    }

    // Ground under it, and room to each side before a wall.
    bool Free(const glm::ivec2& c) {
        auto known = free.find(Key(c));
        if (known != free.end()) return known->second;
        const glm::vec3 p = Middle(c);
        bool room = GroundAt(p);
        for (const glm::vec3& side : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
            room = room && !WallAcross(p + glm::vec3(0, kWaist, 0), side, kClear);
        free[Key(c)] = room;
        return room;
    }

    bool Passable(const glm::ivec2& from, const glm::ivec2& to, float length) const {
        glm::vec3 way = Middle(to) - Middle(from);
        return !WallAcross(Middle(from) + glm::vec3(0, kWaist, 0), way / length, length);
    }

    std::vector<glm::vec3> WayBack(const std::unordered_map<int32_t, std::pair<float, int32_t>>& reached,
                                   int32_t last) const {
        std::vector<glm::vec3> path{goal};
        for (int32_t key = last; key >= 0; key = reached.at(key).second) path.push_back(Middle(CellAt(key)));
        path.pop_back();  // the hero's own cell
        std::reverse(path.begin(), path.end());
        return path;
    }

    glm::vec3 at, goal;
    float height;
    glm::ivec2 lo, hi;
    std::unordered_map<int32_t, bool> free;
};

/// Where to aim along the planned way: the farthest of its next places that the hero can walk to straight, the ones
/// behind him dropped.
glm::vec3 Follow(const glm::vec3& at, Way& way) {
    auto& path = way.path;
    size_t nearest = 0;
    for (size_t i = 1; i < path.size() && Flat(path[i], path[0]) < kFollowed; ++i)
        if (Flat(at, path[i]) < Flat(at, path[nearest])) nearest = i;
    path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(nearest));
    size_t last = 0;
    while (last + 1 < path.size() && Flat(at, path[last + 1]) < kFollowed) ++last;
    for (size_t i = last; i > 0; --i) {
        glm::vec3 to = path[i] - at;
        to.y = 0;
        const float d = glm::length(to);
        if (d > 1e-3f && OpenWay(at, to / d, d)) return path[i];
    }
    return path.size() > 1 && Flat(at, path[0]) < kCell ? path[1] : path[0];
}

}  // namespace

bool OpenWay(const glm::vec3& at, const glm::vec3& way, float length) {
    if (WallAcross(at + glm::vec3(0, kWaist, 0), way, length)) return false;
    for (float d = kStride; d <= length + 1e-3f; d += kStride)
        if (!GroundAt(at + way * d)) return false;
    return true;
}

glm::vec3 BestOpenHeading(const glm::vec3& at, float stride, glm::vec3 fallback,
                          const std::function<float(const glm::vec3& heading, const glm::vec3& point)>& score) {
    constexpr int kHeadings = 24;
    float bestScore = -1e9f;
    for (int i = 0; i < kHeadings; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kHeadings;
        const glm::vec3 h(std::cos(a), 0, std::sin(a));
        if (!OpenWay(at, h, stride)) continue;
        const float s = score(h, at + h * stride);
        if (s > bestScore) bestScore = s, fallback = h;
    }
    return fallback;
}

glm::vec3 WayAround(const glm::vec3& at, const glm::vec3& goal, Way& memory) {
    glm::vec3 way = goal - at;
    way.y = 0;
    const float distance = glm::length(way);
    if (distance < 1e-3f) return goal;
    way /= distance;
    // A way planned is followed until the goal can be walked to straight: the few metres ahead may be open toward a
    // pocket that the way leads out of.
    bool planning = false;
    if (!memory.path.empty()) {
        if (Flat(goal, memory.planned) > kMoved) {
            memory.path.clear();
        } else if (OpenWay(at, way, distance)) {
            memory.path.clear();
            memory.side = 0;
            return goal;
        } else if (++memory.age > kKept || Flat(at, memory.path.front()) > kStrayed) {
            memory.path.clear();
            planning = true;
        } else {
            return Follow(at, memory);
        }
    }
    const float ahead = std::min(distance, kLookAhead);
    if (!planning && OpenWay(at, way, ahead)) {
        memory.side = 0;
        return goal;
    }
    if (memory.tried > 0) {
        --memory.tried;
    } else if (auto path = Search(at, goal).Run(); !path.empty()) {
        memory.path = std::move(path);
        memory.planned = goal;
        memory.age = 0;
        return Follow(at, memory);
    } else {
        memory.tried = kRetryAfter;
    }
    const int first = memory.side < 0 ? -1 : 1;
    for (float turn : kTurns)
        for (int sign : {first, -first}) {
            const glm::vec3 heading = Turned(way, sign * turn);
            if (OpenWay(at, heading, kLookAhead)) {
                memory.side = sign;
                return at + heading * ahead;
            }
        }
    return goal;
}

}  // namespace autopilot
