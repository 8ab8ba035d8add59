/*
 * Works out the corners and texture coordinates of a quad and appends quads to a batch mesh.
 * Setters store a value and mark the affected half as stale; Vertices() and UV() recompute it on
 * the next read. AppendRun reads through those two, so a batch picks up pending changes by itself.
 */
#include "game/ui/legacy/sprite.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

glm::vec2 MainTextureSize(const engine::Material* material) {
    if (!material || !material->mainTexture) return {1, 1};
    // A texture reporting a size of zero counts as one pixel, which keeps the divisions in
    // UVFromRect finite.
    return {static_cast<float>(std::max(1, material->mainTexture->Width())),
            static_cast<float>(std::max(1, material->mainTexture->Height()))};
}

void Sprite::SetSize(const glm::vec2& size) {
    m_Size = size;
    m_UpdateVertices = true;
}
void Sprite::SetPosition(const glm::vec2& position) {
    m_Position = position;
    m_UpdateVertices = true;
}
void Sprite::SetRotation(float radians) {
    m_Rotation = radians;
    m_UpdateVertices = true;
}
void Sprite::SetScale(const glm::vec2& scale) {
    m_Scale = scale;
    m_UpdateVertices = true;
}
void Sprite::SetLayer(int layer) {
    if (layer < 0 || layer > 15) return;
    m_Layer = layer;
    m_UpdateVertices = true;
}
void Sprite::SetMaterial(std::shared_ptr<engine::Material> material) {
    m_Material = std::move(material);
    // Texture coordinates are fractions of the main texture's size, so a new material makes them
    // stale even when the rectangle stays the same.
    m_UpdateUV = true;
}
void Sprite::SetTextureRect(const UIRect& rect) {
    m_TextureRect = rect;
    m_UpdateUV = true;
}
void Sprite::SetFlipX(bool flip) {
    m_FlipX = flip;
    m_UpdateUV = true;
}
void Sprite::SetFlipY(bool flip) {
    m_FlipY = flip;
    m_UpdateUV = true;
}

const std::array<glm::vec3, 4>& Sprite::Vertices() {
    if (m_UpdateVertices) UpdateVertices();
    return m_Vertices;
}
const std::array<glm::vec3, 4>& Sprite::UV() {
    if (m_UpdateUV) UpdateUV();
    return m_UV;
}
const std::array<int, 6>& Sprite::Triangles() {
    // Both triangles run counter-clockwise with y up and share the diagonal from bottom-left to
    // top-right. The indices depend on the corner order that UpdateVertices and UVFromRect write.
    static const std::array<int, 6> table{0, 3, 1, 3, 2, 1};
    return table;
}

void Sprite::AppendRun(engine::Mesh& mesh, const std::vector<Sprite*>& run, uint32_t& base) {
    auto& indices = mesh.subMeshes.emplace_back();
    for (Sprite* s : run) {
        const auto& v = s->Vertices();
        const auto& uv = s->UV();
        for (int i = 0; i < 4; ++i) {
            mesh.positions.push_back(v[i]);
            mesh.uvs.emplace_back(uv[i].x, uv[i].y);
            mesh.colors.push_back(s->Color());
        }
        // Indices count from the start of the whole mesh, not of the sub-mesh: with a base of 4
        // the quad gets 4, 7, 5, 7, 6, 5.
        for (int t : Triangles()) indices.push_back(base + static_cast<uint32_t>(t));
        base += 4;
    }
}

void Sprite::UpdateVertices() {
    const float w = m_Scale.x * m_Size.x, h = m_Scale.y * m_Size.y;
    const glm::vec2 p = m_Position;
    // The position is the quad's centre, and scaling comes before rotation, so the quad turns
    // about its centre.
    const glm::vec2 offsets[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
    if (m_Rotation == 0) {
        for (int i = 0; i < 4; ++i) m_Vertices[i] = glm::vec3(p + offsets[i], 0);
    } else {
        const float s = std::sin(m_Rotation), c = std::cos(m_Rotation);
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 d = offsets[i];
            // A positive angle turns counter-clockwise: after a quarter turn the offset (2, 1)
            // becomes (-1, 2).
            m_Vertices[i] = {p.x + d.x * c - d.y * s, p.y + d.x * s + d.y * c, 0};
        }
    }
    m_UpdateVertices = false;
}

void Sprite::UVFromRect(const UIRect& t) {
    const glm::vec2 tex = MainTextureSize(m_Material.get());
    float uL = t.x / tex.x, uR = t.xMax() / tex.x;
    if (m_FlipX) std::swap(uL, uR);
    // Texture rectangles count down from the top while v counts up, hence the subtraction. In a
    // texture 256 high, y 64 with height 64 gives 0.75 at the top and 0.5 at the bottom.
    float vT = 1 - t.y / tex.y, vB = 1 - t.yMax() / tex.y;
    if (m_FlipY) std::swap(vT, vB);
    m_UV = {glm::vec3(uL, vT, 0), glm::vec3(uR, vT, 0), glm::vec3(uR, vB, 0), glm::vec3(uL, vB, 0)};
    m_UpdateUV = false;
}

// An override that does not go through UVFromRect must clear m_UpdateUV itself, or UV() recomputes
// on each call.
void Sprite::UpdateUV() { UVFromRect(m_TextureRect); }
