#pragma once
// How a surface is drawn: a shader chosen by name, a colour, a main texture with offset and scale, blending,
// depth and culling, and a render queue. Materials load from "<path>_M.json" documents (docs/formats.md) through
// Resources::Load<Material>, and are shared by every renderer that names them; a renderer that changes one for
// itself asks for its own copy (Renderable::GetMaterial), which keeps the material's name.
//
// Shaders: "Lit" (sun, sky fill and fog on vertex colours), "Unlit" (texture times colour), "UnlitVertexColor",
// "Additive" (glows), "Text" (bitmap font pages, vertex colours ignored), "UI" (screens; vertex colours multiply),
// "BlobShadow" (a soft dark disc across the quad's uvs, for characters' shadows). An unknown name draws as "Unlit"
// and is reported once in the log.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, None };

/// Render queues: lower draws first. Opaque geometry sorts front to back, everything from kTransparentQueue on
/// sorts back to front, and materials without depth test draw strictly in queue order, then creation order.
constexpr int kOpaqueQueue = 2000;
constexpr int kTransparentQueue = 3000;
constexpr int kOverlayQueue = 4000;

class Material {
public:
    explicit Material(std::string name = {}, std::string shader = "Lit");

    std::string name;
    std::string shader;
    glm::vec4 color{1};
    std::shared_ptr<Texture> mainTexture;
    glm::vec2 textureOffset{0};
    glm::vec2 textureScale{1};
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
    int renderQueue = kOpaqueQueue;
    /// A run-time copy that content saving must skip.
    bool dontSave = false;

    /// Named properties as shaders of other tools call them. "_Color" and "_TintColor" are the colour;
    /// "_AlphaAmount" multiplies the colour's alpha. Other names are kept and read back, but draw nothing.
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    /// The alpha multiplier set through "_AlphaAmount" (1 by default).
    float AlphaAmount() const { return alphaAmount; }

    /// An independent copy with the same name and settings, marked dontSave.
    std::shared_ptr<Material> Copy() const;

    /// Reads a material document; nullptr with a logged error on a bad document. `path` names it in
    /// messages and gives the material its name (the last path element). Textures load through Resources.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& document, std::string_view path);

private:
    float alphaAmount = 1;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> colors;
};

/// The blending, depth, cull and queue that a shader implies when a document does not say.
void ApplyShaderDefaults(Material& material);

/// Teaches Resources to read "<path>.json" as a Material. Idempotent.
void RegisterMaterialKind();

}  // namespace engine
