// Rays against triangle meshes: the triangles in world space under a bounding-box tree, rebuilt when the
// transform or the mesh changes.

#include <algorithm>
#include <numeric>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

struct MeshCollider::Tree {
    struct Node {
        glm::vec3 min, max;
        uint32_t first;      // leaf: first triangle in `order`; inner: the left child
        uint32_t count;      // triangles in a leaf, 0 for an inner node
        uint32_t right = 0;  // inner: the right child, which follows the whole left subtree
    };
    std::vector<glm::vec3> a, b, c;  // corners of each triangle in world space
    std::vector<uint32_t> order;
    std::vector<Node> nodes;
    bool mirrored = false;  // a mirroring transform turns the winding round

    void Build() {
        order.resize(a.size());
        std::iota(order.begin(), order.end(), 0u);
        nodes.clear();
        nodes.reserve(a.size() * 2 / 3 + 1);
        if (!order.empty()) Split(0, static_cast<uint32_t>(order.size()));
    }

    uint32_t Split(uint32_t first, uint32_t count) {
        uint32_t index = static_cast<uint32_t>(nodes.size());
        nodes.push_back({});
        glm::vec3 lo(1e30f), hi(-1e30f), clo(1e30f), chi(-1e30f);
        for (uint32_t i = first; i < first + count; ++i) {
            uint32_t t = order[i];
            lo = glm::min(lo, glm::min(a[t], glm::min(b[t], c[t])));
            hi = glm::max(hi, glm::max(a[t], glm::max(b[t], c[t])));
            glm::vec3 centre = (a[t] + b[t] + c[t]) / 3.0f;
            clo = glm::min(clo, centre);
            chi = glm::max(chi, centre);
        }
        nodes[index].min = lo;
        nodes[index].max = hi;
        if (count <= 4) {
            nodes[index].first = first;
            nodes[index].count = count;
            return index;
        }
        glm::vec3 span = chi - clo;
        int axis = span.x > span.y ? (span.x > span.z ? 0 : 2) : (span.y > span.z ? 1 : 2);
        uint32_t half = count / 2;
        std::nth_element(order.begin() + first, order.begin() + first + half, order.begin() + first + count,
                         [&](uint32_t l, uint32_t r) {
                             return a[l][axis] + b[l][axis] + c[l][axis] < a[r][axis] + b[r][axis] + c[r][axis];
                         });
        uint32_t left = Split(first, half);
        uint32_t right = Split(first + half, count - half);
        nodes[index].first = left;
        nodes[index].right = right;
        nodes[index].count = 0;
        return index;
    }

    static bool HitsBox(const Node& n, const glm::vec3& o, const glm::vec3& inv, float best) {
        glm::vec3 t1 = (n.min - o) * inv, t2 = (n.max - o) * inv;
        glm::vec3 tmin = glm::min(t1, t2), tmax = glm::max(t1, t2);
        float enter = std::max({tmin.x, tmin.y, tmin.z, 0.0f});
        float exit = std::min({tmax.x, tmax.y, tmax.z, best});
        return enter <= exit;
    }

    // Front faces only. A triangle is counter-clockwise seen from its front in our left-handed space, so the
    // front normal is (c - a) x (b - a) by the usual formula.
    bool Cast(const glm::vec3& o, const glm::vec3& d, float& best, glm::vec3& normal) const {
        if (nodes.empty()) return false;
        glm::vec3 inv;
        for (int i = 0; i < 3; ++i) inv[i] = d[i] != 0 ? 1.0f / d[i] : 1e30f;
        bool hit = false;
        uint32_t stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& n = nodes[stack[--top]];
            if (!HitsBox(n, o, inv, best)) continue;
            if (n.count == 0) {
                if (top + 2 > 64) continue;
                uint32_t left = n.first, right = n.right;
                stack[top++] = left;
                stack[top++] = right;
                continue;
            }
            for (uint32_t i = n.first; i < n.first + n.count; ++i) {
                uint32_t t = order[i];
                glm::vec3 e1 = b[t] - a[t], e2 = c[t] - a[t];
                glm::vec3 p = glm::cross(d, e2);
                float det = glm::dot(e1, p);  // equals d . ((c - a) x (b - a)): negative when facing the ray
                if (mirrored ? det <= 1e-12f : det >= -1e-12f) continue;
                float invDet = 1.0f / det;
                glm::vec3 s = o - a[t];
                float u = glm::dot(s, p) * invDet;
                if (u < 0 || u > 1) continue;
                glm::vec3 q = glm::cross(s, e1);
                float v = glm::dot(d, q) * invDet;
                if (v < 0 || u + v > 1) continue;
                float dist = glm::dot(e2, q) * invDet;
                if (dist <= 0 || dist >= best) continue;
                best = dist;
                glm::vec3 front = mirrored ? glm::cross(e1, e2) : glm::cross(e2, e1);
                normal = glm::normalize(front);
                hit = true;
            }
        }
        return hit;
    }
};

MeshCollider::MeshCollider() { watchesContent = true; }
MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("mesh", mesh);
}

bool MeshCollider::ContentChanged() const {
    return mesh.get() != seenMesh || (mesh && mesh->Revision() != seenMeshRevision);
}

void MeshCollider::Rebuild(const glm::mat3& m) const {
    seenMesh = mesh.get();
    seenMeshRevision = mesh ? mesh->Revision() : 0;
    if (!tree) tree = std::make_unique<Tree>();
    Tree& t = *tree;
    t.a.clear();
    t.b.clear();
    t.c.clear();
    boundRadius = -1;
    if (!mesh) return;
    t.mirrored = glm::determinant(m) < 0;
    std::vector<glm::vec3> world(mesh->positions.size());  // less the translation
    for (size_t i = 0; i < world.size(); ++i) world[i] = m * mesh->positions[i];
    for (const auto& sub : mesh->subMeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            uint32_t i0 = sub[i], i1 = sub[i + 1], i2 = sub[i + 2];
            if (i0 >= world.size() || i1 >= world.size() || i2 >= world.size()) continue;
            // A triangle squashed to a line (a zero scale, or a degenerate one) cannot be hit.
            if (glm::length(glm::cross(world[i1] - world[i0], world[i2] - world[i0])) < 1e-12f) continue;
            t.a.push_back(world[i0]);
            t.b.push_back(world[i1]);
            t.c.push_back(world[i2]);
        }
    t.Build();
    if (t.nodes.empty()) return;
    shapeCenter = (t.nodes[0].min + t.nodes[0].max) * 0.5f;
    boundRadius = glm::length(t.nodes[0].max - t.nodes[0].min) * 0.5f + 1e-4f;
}

bool MeshCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                             glm::vec3& normal) const {
    if (!tree) return false;
    float best = maxDistance;
    if (!tree->Cast(origin - translation, direction, best, normal)) return false;
    distance = best;
    return true;
}

ENGINE_COMPONENT(MeshCollider);

}  // namespace engine
