#pragma once
// One textured quad of the sprite toolkit in the plane z = 0. Corners and texture coordinates are worked out
// lazily, only after a change that affects them; the colour is read each time a batch is built. Quads are never
// drawn one by one: a batching mesh collects them (the control container's, the scene sprites').

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
class Material;
class Camera;
}  // namespace engine

/// A rectangle: (x, y) is the lower-left corner in pixels with y up; for texture rectangles y counts down from
/// the top of the texture.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const UIRect&) const = default;
};

class Sprite {
public:
    Sprite() = default;
    virtual ~Sprite() = default;

    const glm::vec2& Size() const { return m_Size; }
    virtual void SetSize(const glm::vec2& size);
    const glm::vec2& Position() const { return m_Position; }
    virtual void SetPosition(const glm::vec2& position);
    float Rotation() const { return m_Rotation; }
    virtual void SetRotation(float radians);
    const glm::vec2& Scale() const { return m_Scale; }
    void SetScale(const glm::vec2& scale);
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);  // 0 to 15; anything else is ignored
    const std::shared_ptr<engine::Material>& Material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<engine::Material> material);
    const UIRect& TextureRect() const { return m_TextureRect; }
    void SetTextureRect(const UIRect& rect);
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip);
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }

    /// The corners top-left, top-right, bottom-right, bottom-left.
    const std::array<glm::vec3, 4>& Vertices();
    const std::array<glm::vec3, 4>& UV();
    /// Two triangles over the four corners, shared by every quad.
    static const std::array<int, 6>& Triangles();
    /// Appends the quads of one material run to a batch mesh as a new sub-mesh; `base` is the batch's vertex count
    /// so far and grows by four a quad.
    static void AppendRun(engine::Mesh& mesh, const std::vector<Sprite*>& run, uint32_t& base);

protected:
    virtual void UpdateVertices();
    virtual void UpdateUV();
    /// The texture coordinates of a texture rectangle, flips included.
    void UVFromRect(const UIRect& t);

    glm::vec2 m_Size{0};
    glm::vec2 m_Position{0};
    float m_Rotation = 0;
    glm::vec2 m_Scale{1};
    int m_Layer = 0;
    std::shared_ptr<engine::Material> m_Material;
    UIRect m_TextureRect;
    bool m_FlipX = false;
    bool m_FlipY = false;
    glm::vec4 m_Color{1};
    bool m_UpdateVertices = true;
    bool m_UpdateUV = true;
    std::array<glm::vec3, 4> m_Vertices{};
    std::array<glm::vec3, 4> m_UV{};
};

/// The size in pixels of a material's main texture; (1, 1) when it has none, so nothing divides by zero.
glm::vec2 MainTextureSize(const engine::Material* material);
