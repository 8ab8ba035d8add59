/*
 * Moves scene sprites, derives their collide shapes and hit tests, steps frame animations and
 * batches sprites into a mesh. Changes of size, position, rotation and mounting go through the
 * virtual Update, which refreshes the inherited position and rotation and marks vertices and
 * collide data stale; collide data is then rebuilt at the next read. Sprite2DManager creates its
 * mesh and camera in OnCreate, so its sprite and viewport calls must come later. SpriteMesh keeps
 * plain pointers and reads them at every late update, so a sprite must be removed before it is
 * destroyed.
 */
#include "game/ui/sprite2d/sprite2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/ui/legacy/container.h"

ENGINE_COMPONENT(SpriteMesh);
ENGINE_COMPONENT(Sprite2DManager);

void Sprite2D::SetSize(const glm::vec2& size) {
    Sprite::SetSize(size);
    // A zero step moves nothing but refreshes the derived state; an animated sprite also reapplies
    // its current frame.
    Update(0);
}
void Sprite2D::SetPosition(const glm::vec2& position) {
    m_LocalPosition = position;
    Update(0);
}
void Sprite2D::SetRotation(float radians) {
    m_LocalRotation = radians;
    Update(0);
}
// Climbs the chain until a level without a mounted position. The parent's rotation does not turn
// the offset: a parent at (100, 50) and a child at (10, 0) give (110, 50) at any angle.
glm::vec2 Sprite2D::WorldPosition() const {
    return m_Parent && m_MountPosition ? m_Parent->WorldPosition() + m_LocalPosition : m_LocalPosition;
}
float Sprite2D::WorldRotation() const {
    return m_Parent && m_MountRotation ? m_Parent->WorldRotation() + m_LocalRotation : m_LocalRotation;
}
// Null detaches. The local values stay as they are, and a parent has no effect until a mount flag
// is set. A cycle would make WorldPosition recurse without end.
void Sprite2D::SetParent(Sprite2D* parent) {
    // A sprite cannot hang on itself or on its own descendants.
    for (Sprite2D* p = parent; p; p = p->m_Parent)
        if (p == this) return;
    m_Parent = parent;
    Update(0);
}
void Sprite2D::SetMountPosition(bool v) {
    m_MountPosition = v;
    Update(0);
}
void Sprite2D::SetMountRotation(bool v) {
    m_MountRotation = v;
    Update(0);
}
void Sprite2D::SetLocalCollideType(CollideType t) {
    m_LocalCollideType = t;
    m_UpdateCollideInfo = true;
}
void Sprite2D::SetLocalCollidePointers(std::vector<float> values) {
    m_LocalCollidePointers = std::move(values);
    m_UpdateCollideInfo = true;
}
Sprite2D::CollideType Sprite2D::GlobalCollideType() {
    if (m_UpdateCollideInfo) CalculateCollideInfo();
    return m_GlobalCollideType;
}
const std::vector<float>& Sprite2D::GlobalCollidePointers() {
    if (m_UpdateCollideInfo) CalculateCollideInfo();
    return m_GlobalCollidePointers;
}

// Velocity acts on the local values, so it is added before the world values are taken. A parent's
// later move reaches m_Position only when this sprite updates again, so parents should be updated
// first.
void Sprite2D::Update(float dt) {
    m_LocalPosition += m_Velocity * dt;
    m_LocalRotation += m_AngularVelocity * dt;
    m_Position = WorldPosition();
    m_Rotation = WorldRotation();
    m_UpdateVertices = true;
    m_UpdateCollideInfo = true;
}

// Local numbers are in units of the half size. With centre (100, 100), size 100 by 40 and no
// rotation, the local point (1, -1) becomes (150, 80). A list too short for its type leaves the
// result empty but keeps the type.
void Sprite2D::CalculateCollideInfo() {
    const glm::vec2 h = m_Size / 2.0f, c = WorldPosition();
    const float t = WorldRotation(), s = std::sin(t), co = std::cos(t);
    auto map = [&](float x, float y) { return glm::vec2(c.x + h.x * (co * x - s * y), c.y + h.y * (s * x + co * y)); };
    const auto& p = m_LocalCollidePointers;
    m_GlobalCollidePointers.clear();
    m_GlobalCollideType = m_LocalCollideType;
    switch (m_LocalCollideType) {
        case CollideType::Null:
            break;
        case CollideType::Circle:
            if (p.size() >= 3) {
                const glm::vec2 q = map(p[0], p[1]);
                m_GlobalCollidePointers = {q.x, q.y, std::min(h.x, h.y) * p[2]};
            }
            break;
        case CollideType::Rectangle:
            if (p.size() >= 4) {
                // Without rotation the result is two opposite corners in four numbers, otherwise
                // four corners in order around the edge in eight. The type is Rectangle both
                // times, so a reader tells them apart by length.
                if (t == 0) {
                    const glm::vec2 a = map(p[0], p[1]), b = map(p[2], p[3]);
                    m_GlobalCollidePointers = {a.x, a.y, b.x, b.y};
                } else {
                    for (glm::vec2 q : {map(p[0], p[1]), map(p[2], p[1]), map(p[2], p[3]), map(p[0], p[3])})
                        m_GlobalCollidePointers.insert(m_GlobalCollidePointers.end(), {q.x, q.y});
                }
            }
            break;
        case CollideType::Polygon:
            // The bound drops an unpaired last number: seven values give three points.
            for (size_t i = 0; i + 1 < p.size(); i += 2) {
                const glm::vec2 q = map(p[i], p[i + 1]);
                m_GlobalCollidePointers.insert(m_GlobalCollidePointers.end(), {q.x, q.y});
            }
            break;
    }
    m_UpdateCollideInfo = false;
}

bool Sprite2D::PickNoRotation(const glm::vec2& point) const {
    const glm::vec2 c = WorldPosition(), h = m_Size / 2.0f;
    return point.x >= c.x - h.x && point.x <= c.x + h.x && point.y >= c.y - h.y && point.y <= c.y + h.y;
}
bool Sprite2D::Pick(const glm::vec2& point) const {
    const float r = m_Rotation;
    if (r == 0) return PickNoRotation(point);
    const glm::vec2 c = WorldPosition(), h = m_Size / 2.0f;
    // The half diagonal is at most about 1.415 times the longer half side, so 1.5 rejects far
    // points cheaply without losing a corner.
    const float reach = 1.5f * std::max(h.x, h.y);
    if (std::abs(point.x - c.x) > reach || std::abs(point.y - c.y) > reach) return false;
    const glm::vec2 d = point - c;
    // Turning the offset back by the sprite's angle puts it in the sprite's own axes. At a quarter
    // turn, offset (0, 30) becomes (30, 0), inside half sizes (50, 20).
    const float s = std::sin(-r), co = std::cos(-r);
    const glm::vec2 q{d.x * co - d.y * s, d.x * s + d.y * co};
    return std::abs(q.x) <= h.x && std::abs(q.y) <= h.y;
}

// An unknown name leaves the running animation alone; a known one starts over, even when it is
// already playing.
void Sprite2DAnimated::PlayAnimation(const std::string& name) {
    auto it = m_Animations.find(name);
    if (it == m_Animations.end()) return;
    // Map elements stay in place when others are added, so the pointer survives later AddAnimation
    // calls.
    m_CurrentAnimation = &it->second;
    m_AnimationTime = 0;
    Animate(0);
}
// The last frame stays on the sprite, since no picture is set here.
void Sprite2DAnimated::StopAnimation() {
    m_CurrentAnimation = nullptr;
    m_AnimationTime = 0;
}
void Sprite2DAnimated::Update(float dt) {
    Sprite2D::Update(dt);
    Animate(dt);
}
void Sprite2DAnimated::Animate(float dt) {
    if (!m_CurrentAnimation || m_CurrentAnimation->Frames.empty()) return;
    m_AnimationTime += dt;
    const size_t n = m_CurrentAnimation->Frames.size();
    // At 10 frames a second, 0.35 seconds gives index 3; with three frames a loop wraps to 0 and a
    // single run holds frame 2. The clamp matters because converting a negative float to size_t is
    // undefined.
    auto i = static_cast<size_t>(std::max(0.0f, m_AnimationTime * static_cast<float>(m_CurrentAnimation->FrameRate)));
    if (i >= n) i = m_CurrentAnimation->Loop ? i % n : n - 1;
    SetImageFrame(m_CurrentAnimation->Frames[i]);
}

bool Sprite2DCollider::Collide(Sprite2D& a, Sprite2D& b, glm::vec2&) {
    if (a.GlobalCollideType() == Sprite2D::CollideType::Null || b.GlobalCollideType() == Sprite2D::CollideType::Null)
        return false;
    auto box = [](const Sprite2D& s) {
        const glm::vec2 c = s.WorldPosition();
        glm::vec2 h = s.Size() / 2.0f;
        // A square that holds the corners at any angle: a 100 by 100 sprite reaches 70.7 from its
        // centre and gets 75.
        if (s.WorldRotation() != 0) h = glm::vec2(0.75f * std::max(s.Size().x, s.Size().y));
        return std::pair{c - h, c + h};
    };
    const auto [aMin, aMax] = box(a);
    const auto [bMin, bMax] = box(b);
    if (std::max(aMin.x, bMin.x) > std::min(aMax.x, bMax.x) || std::max(aMin.y, bMin.y) > std::min(aMax.y, bMax.y))
        return false;
    return false;  // no narrow phase exists; nothing relies on one
}

// Build does nothing until this has made the mesh. The sprite list is emptied, so sprites are
// added afterwards.
void SpriteMesh::Initialize(int layer, int maxSpriteLayer) {
    Object().SetPosition({0, 0, 0});
    Object().SetRotation(glm::quat(1, 0, 0, 0));
    Object().SetLocalScale({1, 1, 1});
    m_Layer = layer;
    Object().SetLayer(layer);
    m_MeshRenderer = Object().AddComponent<engine::MeshRenderer>();
    m_Mesh = std::make_shared<engine::Mesh>(Object().Name());
    m_MeshRenderer->mesh = m_Mesh;
    m_Sprites.clear();
    m_MaxSpriteLayer = maxSpriteLayer;
}
// Drops one entry and ignores an unknown sprite. Add does not look for duplicates, so a sprite
// added twice needs two removals.
void SpriteMesh::Remove(Sprite* sprite) {
    auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
    if (it != m_Sprites.end()) m_Sprites.erase(it);
}
void SpriteMesh::Build() {
    if (!m_Mesh) return;
    m_Mesh->Clear();
    if (m_Sprites.empty()) return;
    // Per sprite layer, groups by material in the order each material is first met.
    std::vector<std::vector<std::pair<engine::Material*, std::vector<Sprite*>>>> layers(
        static_cast<size_t>(std::max(0, m_MaxSpriteLayer)));
    // Sprites A, B and C with materials 1, 2 and 1 on one layer give the runs A, C and then B. A
    // sprite with no material, or a layer outside 0 to m_MaxSpriteLayer - 1, is left out.
    for (Sprite* s : m_Sprites) {
        if (s->Layer() < 0 || s->Layer() >= m_MaxSpriteLayer || !s->Material()) continue;
        auto& groups = layers[static_cast<size_t>(s->Layer())];
        auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == s->Material().get(); });
        if (it == groups.end()) it = groups.insert(groups.end(), {s->Material().get(), {}});
        it->second.push_back(s);
    }
    m_Mesh->subMeshes.clear();
    std::vector<std::shared_ptr<engine::Material>> materials;
    uint32_t b = 0;
    // Materials are collected in the order of the runs, lower layers first. A group is created
    // together with its first sprite, so front() is valid.
    for (auto& groups : layers)
        for (auto& [material, sprites] : groups) {
            Sprite::AppendRun(*m_Mesh, sprites, b);
            materials.push_back(sprites.front()->Material());
        }
    if (m_Mesh->subMeshes.empty()) m_Mesh->subMeshes.emplace_back();
    m_MeshRenderer->materials = std::move(materials);
    m_Mesh->MarkChanged();
}

void Sprite2DManager::Describe(engine::Schema& schema) {
    schema.Field("LAYER", LAYER);
    schema.Field("MAX_SPRITE_LAYER", MAX_SPRITE_LAYER);
}
// The two layer settings are read once here; later changes to them reach neither the mesh nor the
// camera.
void Sprite2DManager::OnCreate() {
    Object().SetPosition({0, 0, 0});
    Object().SetRotation(glm::quat(1, 0, 0, 0));
    Object().SetLocalScale({1, 1, 1});
    m_SpriteMesh = GetWorld().CreateObject("SpriteMesh", &Object())->AddComponent<SpriteMesh>();
    m_SpriteMesh->Initialize(LAYER, MAX_SPRITE_LAYER);
    m_SpriteCamera = GetWorld().CreateObject("SpriteCamera", &Object())->AddComponent<SpriteCamera>();
    m_SpriteCamera->Initialize(LAYER);
    m_SpriteCamera->SetClear(true);
    m_SpriteCamera->SetDepth(0);
}
void Sprite2DManager::Add(Sprite* sprite) { m_SpriteMesh->Add(sprite); }
void Sprite2DManager::Remove(Sprite* sprite) { m_SpriteMesh->Remove(sprite); }
void Sprite2DManager::RemoveAll() { m_SpriteMesh->RemoveAll(); }
void Sprite2DManager::SetViewport(const UIRect& range) { m_SpriteCamera->SetViewport(range); }
void Sprite2DManager::SetViewport(const glm::vec2& position, const glm::vec2& size) {
    // Turns a centre into a corner: position (400, 300) and size (200, 100) give {300, 250, 200,
    // 100}.
    SetViewport({position.x - size.x / 2, position.y - size.y / 2, size.x, size.y});
}
glm::vec2 Sprite2DManager::ScreenToWorld(const glm::vec2& point) const { return m_SpriteCamera->ScreenToWorld(point); }
