/*
 * Builds a line of text as one mesh, four vertices per glyph, and moves, turns or fades its object
 * each frame according to the board type. SetFont has to come first, since it reads the cell grid
 * and glyph widths that SetString lays the text out with. SetString measures the glyphs and hands
 * them to addMesh, which applies the alignment and fills the mesh shared with the object's
 * renderer. The style and scale are read while the mesh is built, so changing them later shows
 * only after another SetString.
 */
#include "game/core/text/font3d.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/save/record_text.h"

ENGINE_COMPONENT(Orvek_S_Font3D);

namespace {

// Reads a metrics line split at spaces. Empty parts from doubled spaces are skipped, but a part
// that is not a number stays in the list as 0, so the widths after it keep their character
// positions.
std::vector<float> Numbers(std::string_view line) {
    std::vector<float> values;
    for (std::string_view part : save::Split(line, ' ')) {
        while (!part.empty() && (part.back() == '\r' || part.back() == '\t')) part.remove_suffix(1);
        if (part.empty()) continue;
        float value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        values.push_back(value);
    }
    return values;
}

}  // namespace

// Only the limits RaiseUpTime and JumpUpTime are described; raiseUpTime and jumpUpTime, which
// differ just in the first letter, are the running clocks that OnUpdate advances.
void Orvek_S_Font3D::Describe(engine::Schema& schema) {
    schema.Field("_scale", _scale);
    schema.Field("_space", _space);
    schema.Field("_type", _type);
    schema.Field("_style", _style);
    schema.Field("raiseUpSpeed", raiseUpSpeed);
    schema.Field("RaiseUpTime", RaiseUpTime);
    schema.Field("jumpUpSpeed", jumpUpSpeed);
    schema.Field("JumpUpTime", JumpUpTime);
    schema.Field("jumpUpGravity", jumpUpGravity);
}

void Orvek_S_Font3D::OnCreate() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = Object().AddComponent<engine::MeshRenderer>();
    // A mesh already on the renderer is kept, and its contents are replaced by the first text set.
    if (!renderer->mesh) renderer->mesh = std::make_shared<engine::Mesh>(Object().Name() + " text");
    SetMesh();
}

// _mesh points to the renderer's own mesh, so whatever is written through it is what gets drawn.
// Without a renderer the earlier pointer stays.
void Orvek_S_Font3D::SetMesh() {
    if (auto* renderer = Object().GetComponent<engine::MeshRenderer>()) _mesh = renderer->mesh;
}

void Orvek_S_Font3D::SetFont(const std::string& fontName) {
    SetMesh();
    const std::string materialPath = "Fonts/" + fontName + "_M";
    // Asking Exists first lets a missing font be reported here by name instead of by the loader.
    _mat = engine::Resources::Exists<engine::Material>(materialPath)
               ? engine::Resources::Load<engine::Material>(materialPath)
               : nullptr;
    if (!_mat) {
        engine::log::Error("Cannot find text_matertial : {}", fontName);
        return;
    }
    if (auto* renderer = Object().GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(_mat);
        // The colour starts again from the font's, so one given earlier by SetColor has to be set
        // again after SetFont.
        if (engine::Material* own = renderer->GetMaterial(0)) own->color = _mat->color;
    }
    const std::string metricsPath = "Fonts/" + fontName + "_cfg";
    auto metrics = engine::Resources::Exists<engine::TextAsset>(metricsPath)
                       ? engine::Resources::Load<engine::TextAsset>(metricsPath)
                       : nullptr;
    if (!metrics || metrics->Text().empty()) {
        engine::log::Info("Cannot find font text file : {}", fontName);
        return;
    }
    auto lines = save::Split(metrics->Text(), '\n');
    std::vector<float> grid = Numbers(lines[0]);
    // A short first line is filled with zeros; a zero cell or texture size then makes SetString
    // refuse text instead of dividing by it.
    grid.resize(std::max<size_t>(grid.size(), 5), 0);
    _texWidth = static_cast<int>(grid[0]);
    _texHeight = static_cast<int>(grid[1]);
    _cellWidth = static_cast<int>(grid[2]);
    _cellHeight = static_cast<int>(grid[3]);
    _cellxOffset = static_cast<int>(grid[4]);
    _widths.clear();
    if (lines.size() > 1) _widths = Numbers(lines[1]);
    // Assigned even when the lines are absent, so the overhangs of an earlier font do not carry
    // over.
    _overhangLeft = lines.size() > 2 ? Numbers(lines[2]) : std::vector<float>{};
    _overhangRight = lines.size() > 3 ? Numbers(lines[3]) : std::vector<float>{};
}

// Glyph data is gathered in local lists and the mesh is touched only after the last character has
// passed, which is why a refused text leaves the old one showing. An empty text needs no font and
// clears the mesh.
bool Orvek_S_Font3D::SetString(const std::string& text) {
    if (!_mesh) SetMesh();
    if (text.empty()) {
        if (_mesh) _mesh->Clear();
        _width = 0;
        return true;
    }
    if (_cellWidth <= 0 || _texWidth <= 0 || _texHeight <= 0) {
        engine::log::Error("The text \"{}\" cannot be shown: its font has no metrics.", text);
        return false;
    }
    const int cellsPerRow = std::max(1, _texWidth / _cellWidth);
    std::vector<glm::vec2> pos, size, uvp, uvs;
    float sum = 0;
    // Works byte by byte; the unsigned type keeps bytes above 127 positive, so a multi-byte UTF-8
    // character is looked up as several codes.
    for (unsigned char c : text) {
        const int k = static_cast<int>(c) - 32;
        if (k < 0 || k >= static_cast<int>(_widths.size())) {
            engine::log::Error("The text \"{}\" cannot be shown: character {} is not in its font.", text, int(c));
            return false;
        }
        const auto at = static_cast<size_t>(k);
        // The pen's advance: a width of 20 with an x offset of 2 gives 24 pixels.
        const float w = _widths[at] + 2.0f * static_cast<float>(_cellxOffset);
        // The glyph's quad takes in its overhangs, which lie over its neighbours; the pen moves by its advance.
        const float left = at < _overhangLeft.size() ? _overhangLeft[at] : 0;
        // Capped at the cell width so that the quad does not sample the neighbouring cell of the
        // texture.
        const float drawn =
            std::min(w + left + (at < _overhangRight.size() ? _overhangRight[at] : 0), static_cast<float>(_cellWidth));
        // The line runs towards negative x. With no overhang, a first glyph 24 pixels wide is
        // centred at -12 and covers 0 to -24.
        pos.push_back({(left - drawn / 2 - sum) * _scale, 0});
        size.push_back({drawn * _scale, static_cast<float>(_cellHeight) * _scale});
        // The cell's top-left corner, with v counted from the bottom. For 'A', k is 33: in a
        // 512x512 texture of 32-pixel cells that is column 1, row 2, so (0.0625, 0.875).
        uvp.push_back({static_cast<float>(_cellWidth * (k % cellsPerRow)) / static_cast<float>(_texWidth),
                       1 - static_cast<float>(_cellHeight * (k / cellsPerRow)) / static_cast<float>(_texHeight)});
        uvs.push_back(
            {drawn / static_cast<float>(_texWidth), static_cast<float>(_cellHeight) / static_cast<float>(_texHeight)});
        sum += w + _space;
    }
    // Takes off the gap added after the last glyph: two advances of 24 with a gap of 2 make 50
    // pixels, or 1 unit at scale 0.02.
    _width = _scale * (sum - _space);
    addMesh(pos, size, uvp, uvs, _width / 2);
    return true;
}

float Orvek_S_Font3D::FaceGap(float space, float cellSize) const {
    if (_cellWidth <= 0) return space;
    // Two x offsets converted from pixels to world units: offset 2, cell width 32 and cell size
    // 0.64 take 0.08 off the gap. The result may be negative, which draws the quads closer
    // together.
    return space - 2.0f * static_cast<float>(_cellxOffset) * cellSize / static_cast<float>(_cellWidth);
}

bool Orvek_S_Font3D::SetString(const std::string& text, float spaceSize, float cellSize, glm::vec3 rotation,
                               BoardType curType) {
    // The world gap is turned into font pixels because the layout multiplies it by the scale
    // again: cell size 0.64 over 32 pixels gives 0.02, and a gap of 0.1 becomes 5. Scale, gap and
    // type stay changed even if the text is refused; only the rotation is held back.
    _scale = _cellWidth > 0 ? cellSize / static_cast<float>(_cellWidth) : _scale;
    _space = _scale != 0 ? spaceSize / _scale : 0;
    _type = curType;
    if (!SetString(text)) return false;
    Object().SetLocalEulerAngles(rotation);
    return true;
}

bool Orvek_S_Font3D::SetString(const std::string& text, float spaceSize, float cellSize, glm::vec3 rotation,
                               BoardType curType, AlignStyle curStyle) {
    // Set before the text, since addMesh reads the style while building.
    _style = curStyle;
    return SetString(text, spaceSize, cellSize, rotation, curType);
}

void Orvek_S_Font3D::SetColor(const glm::vec4& clr) {
    if (auto* renderer = Object().GetComponent<engine::MeshRenderer>())
        if (engine::Material* own = renderer->GetMaterial(0)) own->color = clr;
}

void Orvek_S_Font3D::addMesh(const std::vector<glm::vec2>& pos, const std::vector<glm::vec2>& size,
                             const std::vector<glm::vec2>& uvp, const std::vector<glm::vec2>& uvs, float halfWidth) {
    if (!_mesh) return;
    // The quads arrive covering 0 down to minus the width. Shifting by nothing starts the line at
    // the object's origin, by half centres it, and by the full width ends it there.
    const float a = _style == AlignStyle::left ? 0 : _style == AlignStyle::center ? halfWidth : 2 * halfWidth;
    _mesh->Clear();
    auto& triangles = _mesh->subMeshes[0];
    constexpr glm::vec4 kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1};
    for (size_t i = 0; i < pos.size(); ++i) {
        const glm::vec2 p = pos[i], s = size[i] * 0.5f, uv = uvp[i], extent = uvs[i];
        _mesh->positions.insert(_mesh->positions.end(), {{p.x + s.x + a, p.y + s.y, 0},
                                                         {p.x + s.x + a, p.y - s.y, 0},
                                                         {p.x - s.x + a, p.y + s.y, 0},
                                                         {p.x - s.x + a, p.y - s.y, 0}});
        // The corners on the +x side take the smaller u, because the text reads towards -x.
        _mesh->uvs.insert(_mesh->uvs.end(),
                          {uv, {uv.x, uv.y - extent.y}, {uv.x + extent.x, uv.y}, {uv.x + extent.x, uv.y - extent.y}});
        _mesh->colors.insert(_mesh->colors.end(), {kRed, kYellow, kYellow, kRed});
        _mesh->normals.insert(_mesh->normals.end(), 4, glm::vec3(0, 0, 1));
        const auto base = static_cast<uint32_t>(4 * i);
        // Two triangles share the quad's diagonal; the second glyph, with base 4, uses 4, 5, 6 and
        // 6, 5, 7.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    _mesh->MarkChanged();
}

// An odd or even draw picks the sideways direction of a jumping number, replacing a value set
// earlier.
void Orvek_S_Font3D::OnStart() { jumpXSpeed = engine::Random::Range(0, 1000) % 2 == 1 ? 0.5f : -0.5f; }

void Orvek_S_Font3D::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    switch (_type) {
        case BoardType::Name: {
            if (engine::Object* camera = GetWorld().FindWithTag("MainCamera")) {
                const glm::vec3 d = camera->Position() - Object().Position();
                // Dropping x tilts the name towards the camera only up and down, never sideways.
                Object().SetForward({0, d.y, d.z});
            }
            break;
        }
        case BoardType::HitNumberRaise: {
            raiseUpTime += dt;
            if (raiseUpTime > RaiseUpTime) {
                if (_mesh) _mesh->Clear();
                Object().Destroy();
                break;
            }
            Object().Translate({0, raiseUpSpeed * dt, 0});
            // Opacity falls twice as fast as the time runs: with a limit of 2 s it is 0.5 at 0.5 s
            // and 0 from 1 s on, and the object lives on unseen until the limit.
            if (auto* renderer = Object().GetComponent<engine::MeshRenderer>())
                if (engine::Material* own = renderer->GetMaterial(0))
                    own->color.w = std::max(0.0f, 1 - 2 * raiseUpTime / RaiseUpTime);
            break;
        }
        case BoardType::HitNumberJump: {
            jumpUpTime += dt;
            if (jumpUpTime > JumpUpTime) {
                if (_mesh) _mesh->Clear();
                Object().Destroy();
                break;
            }
            Object().Translate({jumpXSpeed * dt, jumpUpSpeed * dt, 0});
            // With the default speed 4 and gravity 8 the number peaks after 0.5 s, about 1 unit
            // up, and is back near its starting height when the 1 s limit ends it.
            jumpUpSpeed -= jumpUpGravity * dt;
            break;
        }
        case BoardType::None:
        case BoardType::Hold:
            break;
    }
}
