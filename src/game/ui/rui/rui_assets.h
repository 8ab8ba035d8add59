#pragma once
// Named pieces of texture atlases and bitmap fonts for the mesh toolkit. The atlas and font components publish
// them to two process-wide registries when they are created and withdraw them when destroyed; sprite and text
// meshes look them up by name each time they rebuild.
//
// A scene lists an atlas's frames as parallel lists: the frame's name, the atlas it lies on (an index into the
// texture list), its size in world units and its texture coordinates (left, top, right, bottom). A font lists its
// characters the same way, one character of `chars` per entry.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class RUITextureManager {
public:
    struct Frame {
        std::shared_ptr<engine::Texture> texture;
        std::shared_ptr<engine::Material> material;
        glm::vec2 size{0};
        glm::vec4 uv{0};
    };
    static RUITextureManager& Instance();
    /// The first registration of a name wins.
    void AddFrame(const std::string& frameName, std::shared_ptr<engine::Texture> texture,
                  std::shared_ptr<engine::Material> material, glm::vec2 size, glm::vec4 uv);
    void RemoveFrame(const std::string& frameName) { frameMap.erase(frameName); }
    /// The empty frame (no texture, size 0) for a name that is not registered.
    Frame GetFrame(const std::string& frameName) const;

private:
    std::map<std::string, Frame> frameMap;
};

class RUIFontManager {
public:
    struct FontChar {
        glm::vec2 size{0};
        glm::vec4 uv{0};
        float bearingX = 0, advanceX = 0, descentY = 0;
    };
    struct Font {
        std::shared_ptr<engine::Texture> texture;
        std::shared_ptr<engine::Material> material;
        float lineHeight = 0;
        std::map<char16_t, FontChar> fontChars;
        /// The first entry of a character wins.
        void AddChar(char16_t ch, const FontChar& c) { fontChars.emplace(ch, c); }
        const FontChar* GetChar(char16_t ch) const;
    };
    static RUIFontManager& Instance();
    void AddFont(const std::string& fontName, std::shared_ptr<Font> font) {
        fontMap.emplace(fontName, std::move(font));
    }
    void RemoveFont(const std::string& fontName) { fontMap.erase(fontName); }
    std::shared_ptr<Font> GetFont(const std::string& fontName) const;

private:
    std::map<std::string, std::shared_ptr<Font>> fontMap;
};

class RUITexture : public engine::Component {
public:
    bool hd = true;
    std::vector<std::string> textureFiles, textureFilesHD;
    std::vector<std::string> frameNames, frameNamesHD;
    std::vector<int> frameAtlas, frameAtlasHD;
    std::vector<glm::vec2> frameSizes, frameSizesHD;
    std::vector<glm::vec4> frameUVs, frameUVsHD;
    std::shared_ptr<engine::Material> material;

    void Describe(engine::Schema& schema) override;
    /// Registers the chosen list's frames (the creation hook does it).
    void Register();

protected:
    void OnCreate() override { Register(); }
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<engine::Material>> materialClone;
    bool registered = false;
};

class RUIFont : public engine::Component {
public:
    std::string fontName;
    std::string textureFile;
    float lineHeight = 0;
    std::u16string Chars() const;
    std::string chars;  // UTF-8, one character per entry
    std::vector<glm::vec2> charSizes;
    std::vector<glm::vec4> charUVs;
    std::vector<glm::vec3> charMetrics;  // bearing x, advance x, descent y
    std::shared_ptr<engine::Material> material;

    void Describe(engine::Schema& schema) override;
    void Register();

protected:
    void OnCreate() override { Register(); }
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Material> materialClone;
    bool registered = false;
};

/// UTF-8 to 16-bit units, as the text meshes walk a text.
std::u16string ToUtf16(std::string_view utf8);
