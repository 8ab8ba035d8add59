/*
 * Builds materials from JSON documents and keeps their named properties. A document passes from
 * the registered reader to FromJson, whose new Material first takes its shader's defaults and then
 * the document's own settings on top. A document that breaks a rule yields a logged error and
 * nullptr, never a half-read material. The special property names are routed to plain members,
 * which the getters read in preference to the maps.
 */
#include "engine/render/material.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/texture.h"

namespace engine {

// The parameters are moved from by the time the body runs, so the defaults are worked out from the
// members through *this.
Material::Material(std::string name, std::string shader) : name(std::move(name)), shader(std::move(shader)) {
    ApplyShaderDefaults(*this);
}

// Both special names set the one colour, so a value set as "_TintColor" is read back as "_Color"
// too.
void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == "_Color" || property == "_TintColor") color = value;
    colors.insert_or_assign(std::string(property), value);
}

// The special names read the member, so a colour assigned directly to it is seen here as well. A
// name never set gives white.
glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == "_Color" || property == "_TintColor") return color;
    auto it = colors.find(property);
    return it == colors.end() ? glm::vec4(1) : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == "_AlphaAmount") alphaAmount = value;
    floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    if (property == "_AlphaAmount") return alphaAmount;
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

// The property maps are duplicated, but mainTexture still points at the same texture as the
// source.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    copy->dontSave = true;
    return copy;
}

// Overwrites all five draw states whatever they held, so it must run before any override. For
// "BlobShadow" it replaces the colour as well. Names without a branch, such as "Unlit", stay
// opaque and two-sided.
void ApplyShaderDefaults(Material& m) {
    const std::string& s = m.shader;
    m.blend = BlendMode::Opaque;
    m.depthTest = true;
    m.depthWrite = true;
    m.cull = CullMode::None;  // quads, text and screens are seen from both sides
    m.renderQueue = kOpaqueQueue;
    if (s == "Lit") {
        m.cull = CullMode::Back;
    } else if (s == "Additive") {
        m.blend = BlendMode::Additive;
        m.depthWrite = false;
        m.renderQueue = kTransparentQueue;
    } else if (s == "Text" || s == "UI") {
        m.blend = BlendMode::Alpha;
        m.depthWrite = false;
        m.renderQueue = kTransparentQueue;
    } else if (s == "BlobShadow") {
        m.blend = BlendMode::Alpha;
        m.depthWrite = false;
        // 3000 - 500 = 2500: after opaque geometry at 2000, before the see-through queue at 3000.
        m.renderQueue = kTransparentQueue - 500;  // over the ground, under everything see-through
        m.color = {0, 0, 0, 0.5f};
    }
}

namespace {

// Demands exactly n numbers. It writes as it goes, so a bad third element leaves the first two
// already stored; FromJson then drops the whole material. The target must have n floats side by
// side, as glm vectors do.
bool ReadVec(const nlohmann::json& v, int n, float* out) {
    if (!v.is_array() || static_cast<int>(v.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& document, std::string_view path) {
    auto fail = [&](std::string_view why) -> std::shared_ptr<Material> {
        log::Error("Material {}: {}; fix the document", path, why);
        return nullptr;
    };
    // The document is const here, and operator[] on a const object may not be given a missing key,
    // so contains comes first.
    if (!document.is_object() || !document.contains("material") || !document["material"].is_object())
        return fail("no \"material\" object");
    const auto& m = document["material"];
    // "props/Gold_M" gives "Gold_M"; a path without a slash is the name itself.
    auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));

    std::string shader = "Lit";
    if (m.contains("shader")) {
        if (!m["shader"].is_string()) return fail("\"shader\" is not a text");
        shader = m["shader"].get<std::string>();
    }
    // Shader defaults are applied here, ahead of the overrides below: "Additive" with
    // "depthWrite": true ends up writing depth but keeps its blending and queue.
    auto material = std::make_shared<Material>(std::move(name), std::move(shader));
    if (m.contains("color") && !ReadVec(m["color"], 4, &material->color.x))
        return fail("\"color\" is not [r, g, b, a]");
    if (m.contains("offset") && !ReadVec(m["offset"], 2, &material->textureOffset.x))
        return fail("\"offset\" is not [u, v]");
    if (m.contains("scale") && !ReadVec(m["scale"], 2, &material->textureScale.x))
        return fail("\"scale\" is not [u, v]");
    if (m.contains("blend")) {
        // A value that is not text becomes an empty string, which matches no mode and so reaches
        // the same error.
        std::string blend = m["blend"].is_string() ? m["blend"].get<std::string>() : "";
        if (blend == "opaque")
            material->blend = BlendMode::Opaque;
        else if (blend == "alpha")
            material->blend = BlendMode::Alpha;
        else if (blend == "additive")
            material->blend = BlendMode::Additive;
        else
            return fail("\"blend\" is not opaque, alpha or additive");
    }
    for (auto [key, flag] : {std::pair{"depthTest", &material->depthTest}, {"depthWrite", &material->depthWrite}}) {
        if (!m.contains(key)) continue;
        if (!m[key].is_boolean()) return fail(std::string("\"") + key + "\" is not true or false");
        *flag = m[key].get<bool>();
    }
    if (m.contains("cull")) {
        std::string cull = m["cull"].is_string() ? m["cull"].get<std::string>() : "";
        if (cull == "back")
            material->cull = CullMode::Back;
        else if (cull == "none")
            material->cull = CullMode::None;
        else
            return fail("\"cull\" is not back or none");
    }
    if (m.contains("renderQueue")) {
        // A number written with a fraction, even 3000.0, is refused.
        if (!m["renderQueue"].is_number_integer()) return fail("\"renderQueue\" is not a whole number");
        material->renderQueue = m["renderQueue"].get<int>();
    }
    if (m.contains("texture")) {
        if (!m["texture"].is_string()) return fail("\"texture\" is not a resource path");
        std::string texturePath = m["texture"].get<std::string>();
        // "props/gold.png" is loaded as "props/gold". The size test keeps a bare ".png" from
        // shrinking to an empty path.
        if (texturePath.size() > 4 && texturePath.ends_with(".png")) texturePath.resize(texturePath.size() - 4);
        material->mainTexture = Resources::Load<Texture>(texturePath);
        if (!material->mainTexture) return fail("its texture " + texturePath + " does not load");
    }
    return material;
}

void RegisterMaterialKind() {
    static bool done = false;
    if (done) return;
    done = true;
    // FromJson loads textures through Resources, so their kind is registered along with this one.
    RegisterTextureKind();
    Resources::RegisterKind<Material>({".json"}, [](const std::filesystem::path& file, std::string_view path) {
        std::ifstream in(file);
        // With exceptions turned off, bad JSON comes back as a discarded value; a file that cannot
        // be opened reads as empty and ends the same way.
        nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded()) {
            log::Error("Material {}: {} is not valid JSON", path, file.string());
            // Spelled as a typed pointer because both returns of the lambda must have one type.
            return std::shared_ptr<Material>();
        }
        return Material::FromJson(document, path);
    });
}

}  // namespace engine
