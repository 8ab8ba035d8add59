#pragma once
// Scene sprites: quads that move with a velocity and spin, hang on a parent sprite, show a picture or a frame
// animation and carry a collide shape, batched by sprite layer and material under their own orthographic camera.
// Whoever adds a sprite to a manager owns it and calls its Update once a frame.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/legacy/sprite.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine
class SpriteCamera;

class Sprite2D : public Sprite {
public:
    enum class CollideType { Null = 0, Circle = 1, Rectangle = 2, Polygon = 3 };

    void SetSize(const glm::vec2& size) override;
    /// The local position (relative to the parent when mounted).
    const glm::vec2& LocalPosition() const { return m_LocalPosition; }
    void SetPosition(const glm::vec2& position) override;
    float LocalRotation() const { return m_LocalRotation; }
    /// Sets the local rotation (relative to the parent when mounted).
    void SetRotation(float radians) override;
    glm::vec2 WorldPosition() const;
    float WorldRotation() const;
    glm::vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(glm::vec2 v) { m_Velocity = v; }
    float AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float v) { m_AngularVelocity = v; }
    Sprite2D* Parent() const { return m_Parent; }
    void SetParent(Sprite2D* parent);
    bool MountPosition() const { return m_MountPosition; }
    void SetMountPosition(bool v);
    bool MountRotation() const { return m_MountRotation; }
    void SetMountRotation(bool v);
    CollideType LocalCollideType() const { return m_LocalCollideType; }
    void SetLocalCollideType(CollideType t);
    const std::vector<float>& LocalCollidePointers() const { return m_LocalCollidePointers; }
    void SetLocalCollidePointers(std::vector<float> values);
    CollideType GlobalCollideType();
    const std::vector<float>& GlobalCollidePointers();

    bool Pick(const glm::vec2& position) const;
    bool PickNoRotation(const glm::vec2& position) const;
    virtual void Update(float deltaTime);

private:
    void CalculateCollideInfo();
    glm::vec2 m_LocalPosition{0};
    float m_LocalRotation = 0;
    glm::vec2 m_Velocity{0};
    float m_AngularVelocity = 0;
    Sprite2D* m_Parent = nullptr;  // not owned; the owner keeps parents alive as long as their children
    bool m_MountPosition = false, m_MountRotation = false;
    CollideType m_LocalCollideType = CollideType::Null;
    std::vector<float> m_LocalCollidePointers;
    CollideType m_GlobalCollideType = CollideType::Null;
    std::vector<float> m_GlobalCollidePointers;
    bool m_UpdateCollideInfo = true;
};

class Sprite2DStatic : public Sprite2D {
public:
    struct Frame {
        std::shared_ptr<engine::Material> Material;
        UIRect TextureRect;
    };
    void SetImageFrame(const Frame& frame) {
        SetMaterial(frame.Material);
        SetTextureRect(frame.TextureRect);
    }
};

class Sprite2DAnimated : public Sprite2DStatic {
public:
    struct Animation {
        std::vector<Frame> Frames;
        int FrameRate = 0;
        bool Loop = false;
    };
    void AddAnimation(const std::string& name, Animation animation) { m_Animations[name] = std::move(animation); }
    void PlayAnimation(const std::string& name);
    void StopAnimation();
    void Update(float deltaTime) override;

private:
    void Animate(float deltaTime);
    std::map<std::string, Animation> m_Animations;
    const Animation* m_CurrentAnimation = nullptr;
    float m_AnimationTime = 0;
};

struct Sprite2DCollider {
    /// Tests two sprites. Only the broad phase exists: every narrow test answers false, so no collision is ever
    /// reported and `collidePosition` is never written.
    static bool Collide(Sprite2D& sprite1, Sprite2D& sprite2, glm::vec2& collidePosition);
};

class SpriteMesh : public engine::Component {
public:
    void Initialize(int layer, int maxSpriteLayer);
    void Add(Sprite* sprite) { m_Sprites.push_back(sprite); }
    void Remove(Sprite* sprite);
    void RemoveAll() { m_Sprites.clear(); }
    engine::Mesh* Mesh() const { return m_Mesh.get(); }
    engine::MeshRenderer* Renderer() const { return m_MeshRenderer; }
    void Build();

protected:
    void OnLateUpdate() override { Build(); }

private:
    int m_Layer = 0;
    std::shared_ptr<engine::Mesh> m_Mesh;
    engine::MeshRenderer* m_MeshRenderer = nullptr;
    std::vector<Sprite*> m_Sprites;
    int m_MaxSpriteLayer = 16;
};

class Sprite2DManager : public engine::Component {
public:
    int LAYER = 10;
    int MAX_SPRITE_LAYER = 16;

    void Describe(engine::Schema& schema) override;
    void Add(Sprite* sprite);
    void Remove(Sprite* sprite);
    void RemoveAll();
    SpriteMesh* GetSpriteMesh() const { return m_SpriteMesh; }
    SpriteCamera* GetSpriteCamera() const { return m_SpriteCamera; }
    void SetViewport(const UIRect& range);
    void SetViewport(const glm::vec2& position, const glm::vec2& size);
    glm::vec2 ScreenToWorld(const glm::vec2& point) const;

protected:
    void OnCreate() override;

private:
    SpriteMesh* m_SpriteMesh = nullptr;
    SpriteCamera* m_SpriteCamera = nullptr;
};
