#pragma once
// The mesh toolkit's pictures and texts: every sprite and text is an object of its own with a small mesh,
// textured from an atlas frame or a font registered by name. Sprites snap their edges to whole world units and can
// be cut to a rectangle or drawn around a hole; texts lay out lines with four horizontal and three vertical
// alignments and can stretch a background sprite around themselves.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

/// x, y, width, height; the minima are x and y, with no reordering of negative sizes.
struct RUIRectF {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool operator==(const RUIRectF&) const = default;
};

class RUIRect : public engine::Component {
public:
    bool Static = true;
    glm::vec4 rect{0};  // x, y, width, height in the object's local units

    void Describe(engine::Schema& schema) override;
    void UpdateRect();
    const RUIRectF& GetRect() const { return rectWorld; }
    /// The world rectangle in another object's local units.
    RUIRectF GetRectLocal(const engine::Object& other) const;
    static RUIRectF RectIntersect(const RUIRectF& a, const RUIRectF& b);

protected:
    void OnCreate() override { UpdateRect(); }
    void OnStart() override { UpdateRect(); }
    void OnUpdate() override {
        if (!Static) UpdateRect();
    }

private:
    RUIRectF rectWorld;
};

/// Puts every renderer of a UI on its render layer.
class RUIMeshManager : public engine::Component {
public:
    void Initialize(int layer);
    void UpdateLayer();

private:
    int layer = 0;
};

class RUIMeshSprite : public engine::Component {
public:
    bool Static = true;
    std::shared_ptr<engine::Material> material;
    std::string frameName;
    glm::vec4 color{1};
    bool flipX = false, flipY = false;

    void Describe(engine::Schema& schema) override;
    virtual void UpdateMesh();
    engine::Mesh* GetMesh() const { return mesh.get(); }

protected:
    void OnCreate() override;
    void OnStart() override { UpdateMesh(); }
    void OnUpdate() override {
        if (!Static) UpdateMesh();
    }

    struct Look {
        glm::vec2 size{0};
        float uL = 0, uR = 0, vT = 0, vB = 0;
        glm::vec3 snap{0};
    };
    /// Looks the frame up, sets the material and works out the edge coordinates and the snap offset.
    bool Prepare(Look& look);
    void SetQuads(const std::vector<glm::vec2>& corners, const std::vector<glm::vec2>& uvs);

    std::shared_ptr<engine::Material> materialClone;
    std::shared_ptr<engine::Mesh> mesh;
    engine::MeshRenderer* meshRender = nullptr;
};

class RUIMeshSpriteClip : public RUIMeshSprite {
public:
    engine::Handle<RUIRect> clip;
    void Describe(engine::Schema& schema) override;
    void UpdateMesh() override;
};

class RUIMeshSpriteCull : public RUIMeshSprite {
public:
    engine::Handle<RUIRect> cull;
    void Describe(engine::Schema& schema) override;
    void UpdateMesh() override;
};

/// Turns backslash-n into a line break; no other escape exists.
class EscapeCharacterParser {
public:
    using ParseFunction = std::function<std::string(const std::string&)>;
    static EscapeCharacterParser& Instance();
    bool Parse(const std::string& text, std::string& parsed) const;
    bool GetInfo(std::string_view text, int& count, ParseFunction& func) const;
    static std::string ParseLF(const std::string& text);
};

class RUIMeshText : public engine::Component {
public:
    enum class HorizontalAlignment { Left = 0, Right = 1, Center = 2, CenterLine = 3 };
    enum class VerticalAlignment { Top = 0, Bottom = 1, Center = 2 };
    struct Sprite {
        int line = 0;
        glm::vec2 position{0}, size{0};
        glm::vec4 uv{0};
    };

    bool Static = true;
    std::shared_ptr<engine::Material> material;
    std::string fontName;
    glm::vec4 color{1};
    float characterSpacing = 0;
    float lineSpacing = 0;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    std::string text;
    // The background sprite stretched around the text, and how much wider and taller than the text it is.
    engine::Handle<RUIMeshSpriteClip> bkSprite;
    float bkWidthExpand = 0, bkHeightExpand = 0;

    void Describe(engine::Schema& schema) override;
    virtual void UpdateMesh();
    virtual void CalcSizeRect(const std::vector<Sprite>& sprites);
    virtual void DrawBk();
    /// The glyphs of the text laid out and aligned; false when the font is not registered.
    bool Layout(std::vector<Sprite>& sprites);
    engine::Mesh* GetMesh() const { return mesh.get(); }

protected:
    void OnCreate() override;
    void OnStart() override { UpdateMesh(); }
    void OnUpdate() override {
        if (!Static) UpdateMesh();
    }
    bool SetMaterial();

    std::shared_ptr<engine::Material> materialClone;
    std::shared_ptr<engine::Mesh> mesh;
    engine::MeshRenderer* meshRender = nullptr;
    RUIRect* rcSize = nullptr;
};

class RUIMeshTextClip : public RUIMeshText {
public:
    engine::Handle<RUIRect> clip;
    void Describe(engine::Schema& schema) override;
    void UpdateMesh() override;
};
