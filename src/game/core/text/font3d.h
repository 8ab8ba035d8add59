#pragma once
// One line of text drawn as a flat mesh of quads cut out of a bitmap font: damage and heal numbers, names and
// speech lines over characters, and the labels of the 3D screens. The text lies in the object's local x-y plane,
// read from the side its forward axis points to. A font N is the material "Fonts/N_M" and the metrics text
// "Fonts/N_cfg": line 1 texture width, texture height, cell width, cell height and cell x offset in pixels (any
// further numbers are for other readers), line 2 the drawn width of every character from code 32 on, and, when a
// glyph's ink reaches past its advance (the hook of an f), lines 3 and 4 the pixels it reaches back over the letter
// before and on over the letter after.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
class Material;
}  // namespace engine

class Orvek_S_Font3D : public engine::Component {
public:
    enum class BoardType { None = 0, HitNumberRaise = 1, HitNumberJump = 2, Name = 3, Hold = 4 };
    enum class AlignStyle { left = 0, center = 1, right = 2 };

    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<engine::Material> _mat;
    int _texWidth = 0, _texHeight = 0;  // pixels
    int _cellWidth = 0, _cellHeight = 0;
    int _cellxOffset = 0;                              // added twice to every glyph's drawn width
    std::vector<float> _widths;                        // drawn width of each character from code 32 on, pixels
    std::vector<float> _overhangLeft, _overhangRight;  // ink outside that width, pixels; empty when none
    float _space = 0;                                  // gap between glyphs, font pixels
    float _scale = 0.02f;                              // world units per font pixel
    float _width = 0;                                  // of the line last set, local units
    BoardType _type = BoardType::None;
    AlignStyle _style = AlignStyle::center;
    float raiseUpSpeed = 0.8f;  // units per second
    float raiseUpTime = 0;
    float RaiseUpTime = 2;  // seconds
    float jumpUpSpeed = 4;  // units per second, lowered by gravity as it flies
    float jumpUpTime = 0;
    float JumpUpTime = 1;
    float jumpUpGravity = 8;
    float jumpXSpeed = 0.5f;  // +0.5 or -0.5, chosen before the first frame

    void Describe(engine::Schema& schema) override;

    void SetFont(const std::string& fontName);
    /// Rebuilds the mesh. False, with the mesh and the text shown left as they were, when a character has no
    /// glyph in the font.
    bool SetString(const std::string& text);
    /// cellSize is the world width of one grid cell, spaceSize the world gap, rotation local Euler degrees.
    bool SetString(const std::string& text, float spaceSize, float cellSize, glm::vec3 rotation, BoardType curType);
    bool SetString(const std::string& text, float spaceSize, float cellSize, glm::vec3 rotation, BoardType curType,
                   AlignStyle curStyle);
    void SetColor(const glm::vec4& clr);
    /// The gap to pass SetString for letters `space` apart at their faces' own advances, as the boards and the
    /// speech set them: each glyph here is drawn with its outline and shadow, two x offsets wider than the face's
    /// advance, so those come off the gap. Read after SetFont; `space` unchanged before.
    float FaceGap(float space, float cellSize) const;
    /// Width of the line last set, in the object's local units; 0 when empty.
    float Width() const { return _width; }

private:
    void SetMesh();
    void addMesh(const std::vector<glm::vec2>& pos, const std::vector<glm::vec2>& size,
                 const std::vector<glm::vec2>& uvp, const std::vector<glm::vec2>& uvs, float halfWidth);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
