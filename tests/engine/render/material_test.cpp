// Material documents, shader defaults and a renderer's own copies.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The document gives no blend or depth setting, so those checks see what "Additive" brings, while
// "cull" replaces that shader's two-sided default.
TEST(MaterialTest, DocumentFieldsOverrideTheShaderDefaults) {
    auto doc = nlohmann::json::parse(R"({ "material": { "shader": "Additive", "color": [1, 0.5, 0, 0.8],
        "offset": [0.25, 0], "scale": [0.5, 1], "renderQueue": 3100, "cull": "back" } })");
    auto m = Material::FromJson(doc, "Effects/Spark_M");
    ASSERT_TRUE(m);
    // Only the last part of the path becomes the name.
    EXPECT_EQ(m->name, "Spark_M");
    EXPECT_EQ(m->blend, BlendMode::Additive);
    EXPECT_FALSE(m->depthWrite);
    EXPECT_EQ(m->cull, CullMode::Back);
    EXPECT_EQ(m->renderQueue, 3100);
    EXPECT_EQ(m->color, glm::vec4(1, 0.5f, 0, 0.8f));
    EXPECT_EQ(m->textureOffset, glm::vec2(0.25f, 0));
    EXPECT_EQ(m->textureScale, glm::vec2(0.5f, 1));
}

TEST(MaterialTest, ShadersImplyTheirBlendingAndSides) {
    struct Case {
        const char* shader;
        BlendMode blend;
        CullMode cull;
        bool depthWrite;
    };
    // Of these five, only "Lit" hides back faces, and the three that blend leave depth unwritten.
    for (Case c :
         {Case{"Lit", BlendMode::Opaque, CullMode::Back, true}, Case{"Unlit", BlendMode::Opaque, CullMode::None, true},
          Case{"Text", BlendMode::Alpha, CullMode::None, false}, Case{"UI", BlendMode::Alpha, CullMode::None, false},
          Case{"Additive", BlendMode::Additive, CullMode::None, false}}) {
        Material m("m", c.shader);
        EXPECT_EQ(m.blend, c.blend) << c.shader;
        EXPECT_EQ(m.cull, c.cull) << c.shader;
        EXPECT_EQ(m.depthWrite, c.depthWrite) << c.shader;
    }
}

// Each text has one flaw: no material, an unknown blend, a colour of two numbers, a queue given as
// text, a number in place of a boolean.
TEST(MaterialTest, BadDocumentsAreRefusedWithAReason) {
    for (const char* text : {R"({})", R"({"material": {"blend": "glow"}})", R"({"material": {"color": [1, 1]}})",
                             R"({"material": {"renderQueue": "late"}})", R"({"material": {"depthTest": 1}})"}) {
        // The error list outlives a single load, so it is emptied each round; otherwise the second
        // text would find two errors and fail the count of one.
        log::ClearErrors();
        EXPECT_EQ(Material::FromJson(nlohmann::json::parse(text), "Bad_M"), nullptr) << text;
        EXPECT_EQ(log::Errors().size(), 1u) << text;
    }
}

TEST(MaterialTest, RendererCopyKeepsTheNameAndLeavesTheSharedMaterialAlone) {
    World world;
    auto shared = std::make_shared<Material>("Font_M", "Text");
    auto* a = world.CreateObject("a")->AddComponent<MeshRenderer>();
    auto* b = world.CreateObject("b")->AddComponent<MeshRenderer>();
    // Both renderers start with the same material object, so a change made through one would show
    // in the other if GetMaterial did not copy.
    a->materials = b->materials = {shared};
    Material* own = a->GetMaterial();
    own->SetColor("_Color", {1, 0, 0, 0.5f});
    EXPECT_EQ(own->name, "Font_M");
    EXPECT_TRUE(own->dontSave);
    EXPECT_EQ(a->GetMaterial(), own);  // one copy, made once
    // Still the default white, although the copy was set to half-transparent red.
    EXPECT_EQ(shared->color, glm::vec4(1));
    EXPECT_EQ(b->SharedMaterial(), shared);
}

// "_TintColor" lands in the `color` field and "_AlphaAmount" is read back through AlphaAmount().
// Other names are kept as given, and a name never set answers the caller's fallback, here 7.
TEST(MaterialTest, NamedPropertiesReachTheColourAndAlpha) {
    Material m("Spark_M", "Additive");
    m.SetColor("_TintColor", {0, 0.216f, 0.58f, 0.8f});
    m.SetFloat("_AlphaAmount", 0.25f);
    m.SetFloat("_Other", 3);
    EXPECT_EQ(m.color, glm::vec4(0, 0.216f, 0.58f, 0.8f));
    EXPECT_FLOAT_EQ(m.AlphaAmount(), 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Other"), 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7), 7);
}

}  // namespace
}  // namespace engine
