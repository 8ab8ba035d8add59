/*
 * Publishes texture frames and font characters from scene components in two process-wide managers,
 * where other code finds them by name. Register loads the textures, gives each its own copy of the
 * template material and fills the manager; OnDestroy takes the same names out again. The
 * component's lists run in parallel and are joined by index, with zeros standing in where a list
 * of sizes, UVs or metrics is too short. Names and the hd choice must therefore stay unchanged
 * between Register and OnDestroy.
 */
#include "game/ui/rui/rui_assets.h"

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

ENGINE_COMPONENT(RUITexture);
ENGINE_COMPONENT(RUIFont);

namespace {
// An empty, refused or missing path gives null instead of an error, and callers carry on with that
// null.
std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) {
    if (path.empty() || !engine::Resources::IsSafePath(path) || !engine::Resources::Exists<engine::Texture>(path))
        return nullptr;
    return engine::Resources::Load<engine::Texture>(path);
}
std::shared_ptr<engine::Material> CopyFor(const std::shared_ptr<engine::Material>& templ,
                                          std::shared_ptr<engine::Texture> texture) {
    if (!templ) return nullptr;
    // The texture is set on a copy, so one template can serve several textures without being
    // changed itself.
    auto copy = templ->Copy();
    copy->mainTexture = std::move(texture);
    return copy;
}
}  // namespace

// The lead byte decides how many bytes form a character, and i moves on by that many.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            // The bytes E2 82 AC give 0x2000, 0x80 and 0x2C, together U+20AC. Masking with 0x3F
            // also drops the sign bits a negative char would bring in.
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            n = 2;
        }
        // UTF-16 needs two units from here up: U+1F600 less 0x10000 is 0xF600, which splits into
        // D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

RUITextureManager& RUITextureManager::Instance() {
    static RUITextureManager instance;
    return instance;
}
void RUITextureManager::AddFrame(const std::string& frameName, std::shared_ptr<engine::Texture> texture,
                                 std::shared_ptr<engine::Material> material, glm::vec2 size, glm::vec4 uv) {
    // emplace leaves an existing entry alone, so the first frame added under a name stays until it
    // is removed.
    frameMap.emplace(frameName, Frame{std::move(texture), std::move(material), size, uv});
}
RUITextureManager::Frame RUITextureManager::GetFrame(const std::string& frameName) const {
    auto it = frameMap.find(frameName);
    // Returned by value: an unknown name gives a default Frame, and a found one keeps its texture
    // and material alive after removal from the map.
    return it == frameMap.end() ? Frame{} : it->second;
}

const RUIFontManager::FontChar* RUIFontManager::Font::GetChar(char16_t ch) const {
    auto it = fontChars.find(ch);
    // Points into the font's own table, so the result must not be kept longer than the font.
    return it == fontChars.end() ? nullptr : &it->second;
}
RUIFontManager& RUIFontManager::Instance() {
    static RUIFontManager instance;
    return instance;
}
std::shared_ptr<RUIFontManager::Font> RUIFontManager::GetFont(const std::string& fontName) const {
    auto it = fontMap.find(fontName);
    // The caller shares ownership, so a font in use outlasts its removal from the manager.
    return it == fontMap.end() ? nullptr : it->second;
}

void RUITexture::Describe(engine::Schema& schema) {
    // Both the plain and the HD lists are described whatever hd says; Register picks one set.
    schema.Field("hd", hd);
    schema.Field("textureFiles", textureFiles);
    schema.Field("textureFilesHD", textureFilesHD);
    schema.Field("frameNames", frameNames);
    schema.Field("frameNamesHD", frameNamesHD);
    schema.Field("frameAtlas", frameAtlas);
    schema.Field("frameAtlasHD", frameAtlasHD);
    schema.Field("frameSizes", frameSizes);
    schema.Field("frameSizesHD", frameSizesHD);
    schema.Field("frameUVs", frameUVs);
    schema.Field("frameUVsHD", frameUVsHD);
    schema.Field("material", material);
}

void RUITexture::Register() {
    if (registered) return;
    registered = true;
    const auto& files = hd ? textureFilesHD : textureFiles;
    const auto& names = hd ? frameNamesHD : frameNames;
    const auto& atlas = hd ? frameAtlasHD : frameAtlas;
    const auto& sizes = hd ? frameSizesHD : frameSizes;
    const auto& uvs = hd ? frameUVsHD : frameUVs;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    materialClone.clear();
    for (const std::string& file : files) {
        // A texture that fails to load still takes its place as null, because the atlas numbers
        // count positions in this list.
        textures.push_back(LoadTexture(file));
        materialClone.push_back(CopyFor(material, textures.back()));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // A missing or negative atlas number means the first texture: with atlas {1, -1} and three
        // names, the frames use textures 1, 0 and 0.
        const size_t a = i < atlas.size() ? static_cast<size_t>(std::max(0, atlas[i])) : 0;
        if (a >= textures.size()) continue;  // a frame on no listed atlas
        RUITextureManager::Instance().AddFrame(names[i], textures[a], materialClone[a],
                                               i < sizes.size() ? sizes[i] : glm::vec2(0),
                                               i < uvs.size() ? uvs[i] : glm::vec4(0));
    }
}

void RUITexture::OnDestroy() {
    // A component that never registered must not remove names that another one may have added.
    if (!registered) return;
    for (const std::string& name : hd ? frameNamesHD : frameNames) RUITextureManager::Instance().RemoveFrame(name);
    materialClone.clear();
}

std::u16string RUIFont::Chars() const { return ToUtf16(chars); }

void RUIFont::Describe(engine::Schema& schema) {
    schema.Field("fontName", fontName);
    schema.Field("textureFile", textureFile);
    schema.Field("lineHeight", lineHeight);
    schema.Field("chars", chars);
    schema.Field("charSizes", charSizes);
    schema.Field("charUVs", charUVs);
    schema.Field("charMetrics", charMetrics);
    schema.Field("material", material);
}

void RUIFont::Register() {
    // An empty name returns before the flag is set, so Register can still succeed once the name is
    // filled in.
    if (registered || fontName.empty()) return;
    registered = true;
    auto texture = LoadTexture(textureFile);
    materialClone = CopyFor(material, texture);
    auto font = std::make_shared<RUIFontManager::Font>();
    font->texture = texture;
    font->material = materialClone;
    font->lineHeight = lineHeight;
    const std::u16string cs = Chars();
    // The index counts UTF-16 units, not characters: in 'A', U+1F600, 'B' the last letter is entry
    // 3, and the size, UV and metric lists must be laid out the same way.
    for (size_t i = 0; i < cs.size(); ++i) {
        const glm::vec3 m = i < charMetrics.size() ? charMetrics[i] : glm::vec3(0);
        font->AddChar(cs[i], {i < charSizes.size() ? charSizes[i] : glm::vec2(0),
                              i < charUVs.size() ? charUVs[i] : glm::vec4(0), m.x, m.y, m.z});
    }
    RUIFontManager::Instance().AddFont(fontName, std::move(font));
}

void RUIFont::OnDestroy() {
    if (!registered) return;
    RUIFontManager::Instance().RemoveFont(fontName);
    // Drops only this component's reference; a font still held elsewhere keeps the material
    // through its own.
    materialClone.reset();
}
