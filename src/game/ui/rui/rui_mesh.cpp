/*
 * Turns atlas frames and strings into quad meshes, whole, cut to a rectangle or with a rectangle
 * left out. A rebuild runs from the frame or font lookup through the choice of material to Fill,
 * which replaces the whole geometry. The clipping variants take a rectangle cached in world space,
 * convert it to their own local units and intersect it there. An unclipped text also writes its
 * bounds into the RUIRect on its own object and then places its background from them, so those two
 * steps must keep their order.
 */
#include "game/ui/rui/rui_mesh.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/ui/rui/rui_assets.h"

ENGINE_COMPONENT(RUIRect);
ENGINE_COMPONENT(RUIMeshManager);
ENGINE_COMPONENT(RUIMeshSprite);
ENGINE_COMPONENT(RUIMeshSpriteClip);
ENGINE_COMPONENT(RUIMeshSpriteCull);
ENGINE_COMPONENT(RUIMeshText);
ENGINE_COMPONENT(RUIMeshTextClip);

namespace {
void Reset(engine::Object& o) {
    o.SetLocalPosition({0, 0, 0});
    o.SetLocalRotation(glm::quat(1, 0, 0, 0));
    o.SetLocalScale({1, 1, 1});
}
// Reuses a renderer already on the object but gives it a new mesh, which renderer and caller then
// own together. The renderer itself comes back as a plain, non-owning pointer.
std::shared_ptr<engine::Mesh> NewMesh(engine::Object& o, engine::MeshRenderer*& renderer) {
    renderer = o.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = o.AddComponent<engine::MeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>(o.Name());
    renderer->mesh = mesh;
    return mesh;
}
// Quads of four corners each, wound 0 1 2 and 0 2 3.
void Fill(engine::Mesh& mesh, const std::vector<glm::vec3>& corners, const std::vector<glm::vec2>& uvs,
          const glm::vec4& color) {
    mesh.Clear();
    mesh.positions = corners;
    mesh.uvs = uvs;
    mesh.colors.assign(corners.size(), color);
    auto& tris = mesh.subMeshes[0];
    // Eight corners give k = 0 and 1, so the second quad gets the indices 4 5 6 and 4 6 7. No
    // corners give no triangles.
    for (uint32_t k = 0; k < corners.size() / 4; ++k)
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) tris.push_back(4 * k + i);
    mesh.MarkChanged();
}
}  // namespace

void RUIRect::Describe(engine::Schema& schema) {
    schema.Field("Static", Static);
    schema.Field("rect", rect);
}
// Transforms only two opposite corners, so the result describes the rectangle only while the
// object is not rotated. With rect (-10, -5, 20, 10), position (100, 50) and scale 2 the corners
// land on (80, 40) and (120, 60), stored as (80, 40, 40, 20).
void RUIRect::UpdateRect() {
    const glm::vec3 p0 = Object().TransformPoint({rect.x, rect.y, 0});
    const glm::vec3 p1 = Object().TransformPoint({rect.x + rect.z, rect.y + rect.w, 0});
    rectWorld = {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
}
// Works from the rectangle cached by the last UpdateRect. If a Static rectangle is moved after its
// start, UpdateRect must be called before this gives the new place.
RUIRectF RUIRect::GetRectLocal(const engine::Object& other) const {
    const glm::vec3 q0 = other.InverseTransformPoint({rectWorld.xMin(), rectWorld.yMin(), 0});
    const glm::vec3 q1 = other.InverseTransformPoint({rectWorld.xMax(), rectWorld.yMax(), 0});
    return {q0.x, q0.y, q1.x - q0.x, q1.y - q0.y};
}
RUIRectF RUIRect::RectIntersect(const RUIRectF& a, const RUIRectF& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0 > 0 ? x1 - x0 : 0, y1 - y0 > 0 ? y1 - y0 : 0};
}

void RUIMeshManager::Initialize(int value) {
    Reset(Object());
    layer = value;
    UpdateLayer();
}
// Reaches only the renderers found below this object at the time of the call; ones added later
// need another call.
void RUIMeshManager::UpdateLayer() {
    for (auto* r : Object().GetComponentsInChildren<engine::Renderable>()) r->Object().SetLayer(layer);
}

void RUIMeshSprite::Describe(engine::Schema& schema) {
    schema.Field("Static", Static);
    schema.Field("material", material);
    schema.Field("frameName", frameName);
    schema.Field("color", color);
    schema.Field("flipX", flipX);
    schema.Field("flipY", flipY);
}
// The material is copied because Prepare writes the frame's texture into it, which would otherwise
// change every user of the shared material.
void RUIMeshSprite::OnCreate() {
    materialClone = material ? material->Copy() : nullptr;
    mesh = NewMesh(Object(), meshRender);
}

bool RUIMeshSprite::Prepare(Look& look) {
    if (!mesh || !meshRender) return false;
    const auto frame = RUITextureManager::Instance().GetFrame(frameName);
    if (materialClone) {
        materialClone->mainTexture = frame.texture;
        meshRender->SetSharedMaterial(materialClone);
    } else if (frame.material) {
        // Without a material of its own the sprite uses the frame's material directly, so it must
        // not be modified here.
        meshRender->SetSharedMaterial(frame.material);
    }
    look.size = frame.size;
    // Flipping swaps texture coordinates and leaves the corners alone, which keeps the winding of
    // the triangles.
    look.uL = flipX ? frame.uv.z : frame.uv.x;
    look.uR = flipX ? frame.uv.x : frame.uv.z;
    look.vT = flipY ? frame.uv.w : frame.uv.y;
    look.vB = flipY ? frame.uv.y : frame.uv.w;
    const glm::vec3 p = Object().Position();
    // The offset removes the fraction of the world position and, for odd sizes, half a unit. At x
    // = 10.3 and width 15 it is 0.3 + 0.5 = 0.8, so the edges fall on 10.3 - 7.5 - 0.8 = 2 and on
    // 17. This holds for whole frame sizes and an object with neither scale nor rotation.
    look.snap = {p.x - std::trunc(p.x) + std::fmod(look.size.x, 2.0f) / 2,
                 p.y - std::trunc(p.y) + std::fmod(look.size.y, 2.0f) / 2, 0};
    return true;
}

void RUIMeshSprite::UpdateMesh() {
    Look l;
    if (!Prepare(l)) return;
    const float w = l.size.x / 2, h = l.size.y / 2;
    Fill(*mesh,
         {glm::vec3(-w, h, 0) - l.snap, glm::vec3(w, h, 0) - l.snap, glm::vec3(w, -h, 0) - l.snap,
          glm::vec3(-w, -h, 0) - l.snap},
         {{l.uL, l.vT}, {l.uR, l.vT}, {l.uR, l.vB}, {l.uL, l.vB}}, color);
}

namespace {
// Maps a point measured from the sprite's centre to texture coordinates. With uL 0.2, uR 0.6 and W
// 40, a = -20 gives 0.2, a = 10 gives 0.5 and a = 20 gives 0.6. W and H must not be zero; callers
// build it only after a non-empty intersection, which guarantees that.
struct Mapping {
    float uL, uR, vT, vB, W, H;
    glm::vec2 operator()(float a, float b) const {
        return {(uL + uR) / 2 + (uR - uL) / W * a, (vT + vB) / 2 + (vT - vB) / H * b};
    }
};
}  // namespace

void RUIMeshSpriteClip::Describe(engine::Schema& schema) {
    RUIMeshSprite::Describe(schema);
    schema.Field("clip", clip);
}
// An empty clip handle draws the whole sprite. Otherwise the cut is worked out around the
// unshifted centre and the snap offset is subtracted from the corners only, so the texture
// coordinates still belong to the uncut picture.
void RUIMeshSpriteClip::UpdateMesh() {
    RUIRect* c = clip.Get();
    if (!c) return RUIMeshSprite::UpdateMesh();
    Look l;
    if (!Prepare(l)) return;
    const RUIRectF full{-l.size.x / 2, -l.size.y / 2, l.size.x, l.size.y};
    const RUIRectF r = RUIRect::RectIntersect(full, c->GetRectLocal(Object()));
    if (r.width <= 0 || r.height <= 0) {
        mesh->Clear();
        return;
    }
    const Mapping m{l.uL, l.uR, l.vT, l.vB, l.size.x, l.size.y};
    const glm::vec3 o = l.snap;
    Fill(*mesh,
         {glm::vec3(r.xMin(), r.yMax(), 0) - o, glm::vec3(r.xMax(), r.yMax(), 0) - o,
          glm::vec3(r.xMax(), r.yMin(), 0) - o, glm::vec3(r.xMin(), r.yMin(), 0) - o},
         {m(r.xMin(), r.yMax()), m(r.xMax(), r.yMax()), m(r.xMax(), r.yMin()), m(r.xMin(), r.yMin())}, color);
}

void RUIMeshSpriteCull::Describe(engine::Schema& schema) {
    RUIMeshSprite::Describe(schema);
    schema.Field("cull", cull);
}
// Covers the sprite with up to four strips around the hole. For a 40 by 40 sprite and a centred 20
// by 20 hole, the left and right strips span the full height at x -20..-10 and 10..20, and the top
// and bottom ones fill only x -10..10, so no two overlap. A hole over the whole sprite yields no
// strip and an empty mesh.
void RUIMeshSpriteCull::UpdateMesh() {
    RUIRect* hole = cull.Get();
    if (!hole) return RUIMeshSprite::UpdateMesh();
    Look l;
    if (!Prepare(l)) return;
    const RUIRectF full{-l.size.x / 2, -l.size.y / 2, l.size.x, l.size.y};
    const RUIRectF c = hole->GetRectLocal(Object());
    const RUIRectF r = RUIRect::RectIntersect(full, c);
    if (r.width <= 0 || r.height <= 0) return RUIMeshSprite::UpdateMesh();
    const Mapping m{l.uL, l.uR, l.vT, l.vB, l.size.x, l.size.y};
    std::vector<glm::vec3> corners;
    std::vector<glm::vec2> uvs;
    auto strip = [&](float x0, float y0, float x1, float y1) {
        for (glm::vec2 p : {glm::vec2(x0, y1), glm::vec2(x1, y1), glm::vec2(x1, y0), glm::vec2(x0, y0)}) {
            corners.emplace_back(p, 0);
            uvs.push_back(m(p.x, p.y));
        }
    };
    if (c.xMin() > full.xMin()) strip(full.xMin(), full.yMin(), c.xMin(), full.yMax());
    if (c.xMax() < full.xMax()) strip(c.xMax(), full.yMin(), full.xMax(), full.yMax());
    // The x limits come from the intersection, because the hole itself may reach beyond the
    // sprite's sides.
    if (c.yMax() < full.yMax()) strip(r.xMin(), c.yMax(), r.xMax(), full.yMax());
    if (full.yMin() < c.yMin()) strip(r.xMin(), full.yMin(), r.xMax(), c.yMin());
    Fill(*mesh, corners, uvs, color);
}

EscapeCharacterParser& EscapeCharacterParser::Instance() {
    static EscapeCharacterParser instance;
    return instance;
}
// Expects the text to begin at the backslash; count and func are written only when it returns
// true.
bool EscapeCharacterParser::GetInfo(std::string_view text, int& count, ParseFunction& func) const {
    if (text.size() < 2 || text[0] != '\\' || text[1] != 'n') return false;
    count = 2;
    func = &EscapeCharacterParser::ParseLF;
    return true;
}
std::string EscapeCharacterParser::ParseLF(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
// Cuts the text at backslashes and passes each piece that ends in a known escape to its function,
// ordinary characters included. A backslash before anything else is copied as it is, so doubling
// it does not protect a following n. The result is always true.
bool EscapeCharacterParser::Parse(const std::string& text, std::string& parsed) const {
    parsed.clear();
    size_t start = 0;
    for (size_t i; (i = text.find('\\', start)) != std::string::npos;) {
        int count = 0;
        ParseFunction func;
        if (GetInfo(std::string_view(text).substr(i), count, func)) {
            parsed += func(text.substr(start, i + 2 - start));
            // The step of 2 equals the only count that GetInfo reports.
            start = i + 2;
        } else {
            parsed += text.substr(start, i + 1 - start);
            start = i + 1;
        }
    }
    parsed += text.substr(start);
    return true;
}

void RUIMeshText::Describe(engine::Schema& schema) {
    schema.Field("Static", Static);
    schema.Field("material", material);
    schema.Field("fontName", fontName);
    schema.Field("color", color);
    schema.Field("characterSpacing", characterSpacing);
    schema.Field("lineSpacing", lineSpacing);
    schema.Field("horizontalAlignment", horizontalAlignment);
    schema.Field("verticalAlignment", verticalAlignment);
    schema.Field("text", text);
    schema.Field("bkSprite", bkSprite);
    schema.Field("bkWidthExpand", bkWidthExpand);
    schema.Field("bkHeightExpand", bkHeightExpand);
}
void RUIMeshText::OnCreate() {
    materialClone = material ? material->Copy() : nullptr;
    mesh = NewMesh(Object(), meshRender);
    rcSize = Object().GetComponent<RUIRect>();
    if (!rcSize) rcSize = Object().AddComponent<RUIRect>();
}

// Places glyph centres with the pen starting at the top left and y falling line by line, then
// shifts them for the alignment. It appends to sprites, so callers pass an empty vector. A
// character the font lacks is skipped and takes no width.
bool RUIMeshText::Layout(std::vector<Sprite>& sprites) {
    auto font = RUIFontManager::Instance().GetFont(fontName);
    if (!font) return false;
    std::string parsed;
    EscapeCharacterParser::Instance().Parse(text, parsed);
    glm::vec2 pen{0};
    int line = 0;
    std::vector<float> widths;
    for (char16_t ch : ToUtf16(parsed)) {
        if (ch == u'\n') {
            widths.push_back(pen.x);
            pen.x = 0;
            pen.y -= font->lineHeight + lineSpacing;
            ++line;
        } else if (const auto* g = font->GetChar(ch)) {
            // The glyph's descent counts from the bottom of the line. With line height 20, size 10
            // by 12, bearing 1 and descent 4 the centre is (6, -10), so the glyph spans y -16 to
            // -4.
            sprites.push_back(
                {line, pen + glm::vec2(g->size.x / 2 + g->bearingX, g->size.y / 2 + g->descentY - font->lineHeight),
                 g->size, g->uv});
            pen.x += g->advanceX + characterSpacing;
        }
    }
    // The last line has no line break to record it; with this entry widths has one value per line,
    // as the index by s.line requires.
    widths.push_back(pen.x);
    float maxWidth = 0;
    for (float w : widths) maxWidth = std::max(maxWidth, w);
    // Spacing counts only between lines: three lines of height 20 with spacing 4 make 3 * 24 - 4 =
    // 68.
    const float textHeight = static_cast<float>(line + 1) * (font->lineHeight + lineSpacing) - lineSpacing;
    for (Sprite& s : sprites) {
        // Right and Center move the block as a whole by its widest line, so lines keep a common
        // left edge. For widths 100 and 60, Center shifts both by 50, while CenterLine shifts them
        // by 50 and 30.
        switch (horizontalAlignment) {
            case HorizontalAlignment::Left:
                break;
            case HorizontalAlignment::Right:
                s.position.x -= maxWidth;
                break;
            case HorizontalAlignment::Center:
                s.position.x -= maxWidth / 2;
                break;
            case HorizontalAlignment::CenterLine:
                s.position.x -= widths[static_cast<size_t>(s.line)] / 2;
                break;
        }
        if (verticalAlignment == VerticalAlignment::Bottom) s.position.y += textHeight;
        if (verticalAlignment == VerticalAlignment::Center) s.position.y += textHeight / 2;
    }
    return true;
}

bool RUIMeshText::SetMaterial() {
    auto font = RUIFontManager::Instance().GetFont(fontName);
    if (!font || !meshRender) return false;
    if (materialClone) {
        materialClone->mainTexture = font->texture;
        meshRender->SetSharedMaterial(materialClone);
    } else if (font->material) {
        meshRender->SetSharedMaterial(font->material);
    }
    return true;
}

// Seeding both limits with the first glyph's centre is harmless, as it lies inside that glyph's
// own box. Without glyphs the previous rectangle stays. UpdateRect runs at once because DrawBk
// reads the world rectangle.
void RUIMeshText::CalcSizeRect(const std::vector<Sprite>& sprites) {
    if (sprites.empty() || !rcSize) return;
    glm::vec2 lo = sprites[0].position, hi = sprites[0].position;
    for (const Sprite& s : sprites) {
        lo = glm::min(lo, s.position - s.size / 2.0f);
        hi = glm::max(hi, s.position + s.size / 2.0f);
    }
    rcSize->rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    rcSize->UpdateRect();
}

// Centres the background on the text's world rectangle but keeps its z. A text 100 wide with an
// expansion of 20 scales a 40 wide frame by 3. The mesh is rebuilt last, since its snap and clip
// depend on the new position and scale.
void RUIMeshText::DrawBk() {
    RUIMeshSpriteClip* bk = bkSprite.Get();
    if (!bk || !rcSize) return;
    const RUIRectF& r = rcSize->GetRect();
    engine::Object& o = bk->Object();
    o.SetPosition({r.xMin() + r.width / 2, r.yMin() + r.height / 2, o.Position().z});
    const auto frame = RUITextureManager::Instance().GetFrame(bk->frameName);
    if (frame.size.x != 0 && frame.size.y != 0)
        o.SetLocalScale({(r.width + bkWidthExpand) / frame.size.x, (r.height + bkHeightExpand) / frame.size.y, 1});
    bk->UpdateMesh();
}

// If the font is not registered, the mesh keeps its last content.
void RUIMeshText::UpdateMesh() {
    if (!mesh || !meshRender) return;
    std::vector<Sprite> sprites;
    if (!Layout(sprites)) return;
    CalcSizeRect(sprites);
    SetMaterial();
    std::vector<glm::vec3> corners;
    std::vector<glm::vec2> uvs;
    for (const Sprite& s : sprites) {
        const glm::vec2 c = s.position, h = s.size / 2.0f;
        corners.insert(corners.end(), {glm::vec3(c.x - h.x, c.y + h.y, 0), glm::vec3(c.x + h.x, c.y + h.y, 0),
                                       glm::vec3(c.x + h.x, c.y - h.y, 0), glm::vec3(c.x - h.x, c.y - h.y, 0)});
        uvs.insert(uvs.end(), {{s.uv.x, s.uv.y}, {s.uv.z, s.uv.y}, {s.uv.z, s.uv.w}, {s.uv.x, s.uv.w}});
    }
    Fill(*mesh, corners, uvs, color);
    DrawBk();
}

void RUIMeshTextClip::Describe(engine::Schema& schema) {
    RUIMeshText::Describe(schema);
    schema.Field("clip", clip);
}
// With a clip set, neither the text's own rectangle nor its background is updated; only the glyph
// quads are rebuilt.
void RUIMeshTextClip::UpdateMesh() {
    RUIRect* c = clip.Get();
    if (!c) return RUIMeshText::UpdateMesh();
    if (!mesh || !meshRender) return;
    std::vector<Sprite> sprites;
    if (!Layout(sprites)) return;
    SetMaterial();
    const RUIRectF local = c->GetRectLocal(Object());
    std::vector<glm::vec3> corners;
    std::vector<glm::vec2> uvs;
    for (const Sprite& s : sprites) {
        const float W = s.size.x, H = s.size.y, cx = s.position.x, cy = s.position.y;
        const RUIRectF r = RUIRect::RectIntersect({cx - W / 2, cy - H / 2, W, H}, local);
        // Also skips glyphs of zero width or height, which the divisions below could not take.
        if (r.width <= 0 || r.height <= 0) continue;
        // Texture coordinates as a line over the local position, slope and offset: for W 10, cx 50
        // and u 0.2..0.3, du is 0.01 and uc is -0.25, so x = 45 gives 0.2 and x = 55 gives 0.3.
        const float du = (s.uv.z - s.uv.x) / W, uc = (s.uv.z + s.uv.x) / 2 - du * cx;
        const float dv = (s.uv.y - s.uv.w) / H, vc = (s.uv.w + s.uv.y) / 2 - dv * cy;
        auto uv = [&](float a, float b) { return glm::vec2(uc + du * a, vc + dv * b); };
        corners.insert(corners.end(), {glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
                                       glm::vec3(r.xMax(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMin(), 0)});
        uvs.insert(uvs.end(),
                   {uv(r.xMin(), r.yMax()), uv(r.xMax(), r.yMax()), uv(r.xMax(), r.yMin()), uv(r.xMin(), r.yMin())});
    }
    Fill(*mesh, corners, uvs, color);
}
