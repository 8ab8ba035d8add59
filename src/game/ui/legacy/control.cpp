/*
 * Lays out, clips and hit-tests the quads that make up a control. A change of clip marks a
 * sprite's vertices and texture coordinates as stale; the two update methods rebuild them, both
 * starting from BaseRect so that the cut corners and the cut texture agree. A visible control
 * passes its clip to its sprites and also keeps it for PtInRect, so what is cut away takes no
 * touches either.
 */
#include "game/ui/legacy/control.h"

#include <cmath>

namespace {

struct Cut {
    UIRect base;
    bool outside = false;
};

// The unscaled rectangle of a clipped quad, its corner snapped to whole pixels, and whether the clip misses it.
Cut BaseRect(const glm::vec2& position, const glm::vec2& size, const UIRect& clip) {
    Cut c;
    // Truncation goes toward zero: position 100.5 and width 64 give 68.5, which becomes 68.
    c.base = {std::trunc(position.x - size.x / 2), std::trunc(position.y - size.y / 2), size.x, size.y};
    c.outside = clip.x > c.base.xMax() || clip.xMax() < c.base.x || clip.y > c.base.yMax() || clip.yMax() < c.base.y;
    return c;
}

}  // namespace

void UISprite::SetSize(const glm::vec2& size) {
    Sprite::SetSize(size);
    // Under a clip the visible part of the texture depends on size and position, so even a mere
    // move has to renew the coordinates.
    if (m_Clip) m_UpdateUV = true;
}
void UISprite::SetPosition(const glm::vec2& position) {
    Sprite::SetPosition(position);
    if (m_Clip) m_UpdateUV = true;
}
void UISprite::SetClip(const UIRect& clip) {
    m_ClipRect = clip;
    m_Clip = true;
    m_UpdateVertices = m_UpdateUV = true;
}
void UISprite::ClearClip() {
    m_Clip = false;
    m_UpdateVertices = m_UpdateUV = true;
}

void UISprite::UpdateVertices() {
    if (!m_Clip) return Sprite::UpdateVertices();
    const Cut c = BaseRect(m_Position, m_Size, m_ClipRect);
    if (c.outside) {
        m_Vertices.fill(glm::vec3(-1, -1, 0));
        m_UpdateVertices = false;
        return;
    }
    const float l = std::max(c.base.x, m_ClipRect.x), r = std::min(c.base.xMax(), m_ClipRect.xMax());
    const float b = std::max(c.base.y, m_ClipRect.y), t = std::min(c.base.yMax(), m_ClipRect.yMax());
    const glm::vec2 corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    const float s = std::sin(m_Rotation), co = std::cos(m_Rotation);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p = corners[i];
        // The cut is made in the unrotated frame and then turned about the sprite's position, not
        // about the middle of the part that remains.
        if (m_Rotation != 0) {
            const glm::vec2 d = p - m_Position;
            p = {m_Position.x + d.x * co - d.y * s, m_Position.y + d.x * s + d.y * co};
        }
        m_Vertices[i] = glm::vec3(p, 0);
    }
    m_UpdateVertices = false;
}

void UISprite::UpdateUV() {
    if (!m_Clip) return Sprite::UpdateUV();
    const Cut c = BaseRect(m_Position, m_Size, m_ClipRect);
    if (c.outside) {
        m_UV.fill(glm::vec3(0));
        m_UpdateUV = false;
        return;
    }
    // One texture pixel per screen pixel cut away; texture rectangles count y downward.
    UIRect t = m_TextureRect;
    // A sprite at x 100 with width 80 spans 60 to 140; a clip starting at 80 cuts 20 off the left,
    // so texture x grows by 20 and width shrinks by 20. A negative cut means the clip lies beyond
    // that edge.
    const float cutLeft = m_ClipRect.x - c.base.x, cutRight = c.base.xMax() - m_ClipRect.xMax();
    const float cutBottom = m_ClipRect.y - c.base.y, cutTop = c.base.yMax() - m_ClipRect.yMax();
    if (cutLeft > 0) t.x += cutLeft, t.width -= cutLeft;
    if (cutRight > 0) t.width -= cutRight;
    // Only the height shrinks, as the bottom is the far end of a y-down rectangle; a cut at the
    // top also moves its start.
    if (cutBottom > 0) t.height -= cutBottom;
    if (cutTop > 0) t.y += cutTop, t.height -= cutTop;
    UVFromRect(t);
}

void UIControl::SetClip(const UIRect& clip) {
    m_ClipRect = clip;
    m_Clip = true;
}
void UIControl::ClearClip() { m_Clip = false; }

// The right and top edges are excluded, so of two controls that meet at x 560 only the right one
// contains a point there.
static bool HalfOpen(const UIRect& r, const glm::vec2& p) {
    return p.x >= r.x && p.x < r.xMax() && p.y >= r.y && p.y < r.yMax();
}

bool UIControl::PtInRect(const glm::vec2& pt) const {
    if (!HalfOpen(m_Rect, pt)) return false;
    return !m_Clip || HalfOpen(m_ClipRect, pt);
}

bool UIControl::HandleInput(UITouchInner) { return false; }

void UIControlVisible::CreateSprite(int number) {
    // The old sprites are destroyed, and the new ones start unclipped even if the control has a
    // clip.
    m_Sprite.clear();
    for (int i = 0; i < number; ++i) m_Sprite.push_back(std::make_unique<UISprite>());
}
void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material) {
    S(index).SetMaterial(std::move(material));
}
void UIControlVisible::SetSpriteTexture(int index, const UIRect& textureRect) { S(index).SetTextureRect(textureRect); }
void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                                        const UIRect& textureRect) {
    SetSpriteTexture(index, std::move(material), textureRect, {textureRect.width, textureRect.height});
}
void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                                        const UIRect& textureRect, const glm::vec2& size) {
    S(index).SetMaterial(std::move(material));
    S(index).SetTextureRect(textureRect);
    S(index).SetSize(size);
}
void UIControlVisible::SetSpriteSize(int index, const glm::vec2& size) { S(index).SetSize(size); }
void UIControlVisible::SetSpritePosition(int index, const glm::vec2& position) { S(index).SetPosition(position); }
void UIControlVisible::SetSpriteColor(int index, const glm::vec4& color) { S(index).SetColor(color); }
void UIControlVisible::SetSpriteAlpha(int index, float alpha) {
    glm::vec4 c = S(index).Color();
    c.w = alpha;
    S(index).SetColor(c);
}
float UIControlVisible::GetSpriteAlpha(int index) const { return S(index).Color().w; }
void UIControlVisible::SetSpriteRotation(int index, float rotation) { S(index).SetRotation(rotation); }
float UIControlVisible::GetSpriteRotation(int index) const { return S(index).Rotation(); }
void UIControlVisible::SetScale() {
    const glm::vec2 size = S(0).Size();
    // Fits sprite 0 to the control's rectangle and applies the same factors to the others. It
    // needs at least one sprite, with a size other than zero.
    SetScale(m_Rect.width / size.x, m_Rect.height / size.y);
}
void UIControlVisible::SetScale(float scaleXY) { SetScale(scaleXY, scaleXY); }
void UIControlVisible::SetScale(float scaleX, float scaleY) {
    for (auto& s : m_Sprite) s->SetScale({scaleX, scaleY});
}
glm::vec2 UIControlVisible::GetScale(int index) const { return S(index).Scale(); }

void UIControlVisible::SetClip(const UIRect& clip) {
    UIControl::SetClip(clip);
    for (auto& s : m_Sprite) s->SetClip(clip);
}
void UIControlVisible::ClearClip() {
    UIControl::ClearClip();
    for (auto& s : m_Sprite) s->ClearClip();
}
// The argument's type picks the meaning: SetClipX(1) leaves one pixel, SetClipX(1.0f) the whole
// width.
void UIControlVisible::SetClipX(int width) {
    UIRect r = m_Rect;
    r.width = static_cast<float>(width);
    SetClip(r);
}
void UIControlVisible::SetClipX(float width01) {
    UIRect r = m_Rect;
    r.width *= width01;
    SetClip(r);
}
void UIControlVisible::SetClipY(float height01) {
    UIRect r = m_Rect;
    // The lower part stays, as y counts upward: y 100, height 200 and a factor of 0.25 leave 100
    // to 150.
    r.height *= height01;
    SetClip(r);
}
