// Models from binary glTF: the node tree, mirrored into our left-handed space once, renderers with their
// materials, skins bound by node, clips announced to the Animation component, and damaged files refused.

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/animation/clip.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "gl_fixture.h"
#include "glb_writer.h"

namespace engine::test {
namespace {

using ModelTest = GlFixture;

// A unit quad facing +z in glTF terms (counter-clockwise seen from +z), vertex-coloured, under a turned node.
std::vector<uint8_t> QuadFile(bool turned, const std::string& material = "Crate", bool scenery = false,
                              std::optional<int> layer = std::nullopt, bool withNormals = true) {
    GlbWriter w;
    std::vector<glm::vec3> positions{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    std::vector<glm::vec3> normals(4, {0, 0, 1});
    std::vector<glm::vec2> uvs{{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // glTF v counts from the top
    std::vector<glm::vec4> colors(4, {0.5f, 0, 1, 1});
    int p = w.Floats(positions, "VEC3"), n = w.Floats(normals, "VEC3"), t = w.Floats(uvs, "VEC2"),
        c = w.Floats(colors, "VEC4"), i = w.Indices({0, 1, 2, 0, 2, 3});
    w.gltf["meshes"] = {{{"name", "QuadMesh"},
                         {"primitives",
                          {{{"attributes", {{"POSITION", p}, {"NORMAL", n}, {"TEXCOORD_0", t}, {"COLOR_0", c}}},
                            {"indices", i},
                            {"material", 0}}}}}};
    if (!withNormals) w.gltf["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL");
    w.gltf["materials"] = {{{"name", material}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 1}}}}}};
    nlohmann::json root = {{"name", "Root"}, {"children", {1}}};
    if (scenery) root["extras"] = {{"static", true}};
    if (layer) root["extras"]["layer"] = *layer;
    if (turned) {
        root["translation"] = {1, 2, 3};
        root["rotation"] = {0, std::sqrt(0.5), 0, std::sqrt(0.5)};  // +90 degrees about y
    }
    w.gltf["nodes"] = {root, {{"name", "Quad"}, {"mesh", 0}}};
    w.gltf["scenes"] = {{{"nodes", {0}}}};
    w.gltf["scene"] = 0;
    return w.Finish();
}

// Two bones and a skinned strip, with one clip; the body's node carries `bodyExtras`, and a second, unplaced mesh
// of one triangle is there for a far take to name.
std::vector<uint8_t> SkinnedFile(const nlohmann::json& bodyExtras = nullptr) {
    GlbWriter w;
    std::vector<glm::vec3> positions{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}};
    std::vector<glm::u16vec4> joints{{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}};
    std::vector<glm::vec4> weights(3, {1, 0, 0, 0});
    glm::mat4 ibm[2] = {glm::mat4(1), glm::translate(glm::mat4(1), {0, -1, -1})};
    int p = w.Floats(positions, "VEC3");
    int j = w.Accessor(joints.data(), joints.size() * 8, 5123, "VEC4", joints.size());
    int wt = w.Floats(weights, "VEC4");
    int m = w.Accessor(glm::value_ptr(ibm[0]), sizeof ibm, 5126, "MAT4", 2);
    std::vector<float> times{0};
    std::vector<glm::vec3> moves{{0, 1, 1}};
    int in = w.Floats(times, "SCALAR"), out = w.Floats(moves, "VEC3");
    nlohmann::json skinned = {{"POSITION", p}, {"JOINTS_0", j}, {"WEIGHTS_0", wt}};
    w.gltf["meshes"] = {{{"primitives", {{{"attributes", skinned}}}}}, {{"primitives", {{{"attributes", skinned}}}}}};
    w.gltf["skins"] = {{{"joints", {1, 2}}, {"inverseBindMatrices", m}, {"skeleton", 1}}};
    w.gltf["nodes"] = {{{"name", "Hero"}, {"children", {1, 3}}},
                       {{"name", "Bip01"}, {"children", {2}}},
                       {{"name", "Bip01 Spine"}, {"translation", {0, 1, 1}}},
                       {{"name", "Body"}, {"mesh", 0}, {"skin", 0}}};
    if (!bodyExtras.is_null()) w.gltf["nodes"][3]["extras"] = bodyExtras;
    w.gltf["animations"] = {{{"name", "Idle01"},
                             {"samplers", {{{"input", in}, {"output", out}}}},
                             {"channels", {{{"sampler", 0}, {"target", {{"node", 2}, {"path", "translation"}}}}}}}};
    w.gltf["scenes"] = {{{"nodes", {0}}}};
    return w.Finish();
}

Model Read(const std::vector<uint8_t>& bytes, const std::string& name) {
    std::string error;
    auto model = Model::FromGlb(bytes, name, error);
    EXPECT_TRUE(model) << error;
    return model ? std::move(*model) : Model{};
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(ModelTest, NodeTreeBecomesNamedObjectsMirroredInZ) {
    Object* root = world->Instantiate(*Read(QuadFile(true), "crate").ToTemplate("Props/crate"));
    EXPECT_EQ(root->Name(), "crate(Clone)");
    Object* quad = root->Find("Root/Quad");
    ASSERT_NE(quad, nullptr);
    auto* r = quad->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // glTF's corner (0.5, 0.5, 0) under the turned node lies at (1, 2.5, 2.5) in its space, so at z = -2.5 in ours.
    const Mesh& mesh = *r->mesh;
    ExpectNear(quad->TransformPoint(mesh.positions[2]), {1, 2.5f, -2.5f});
    ExpectNear(mesh.normals[0], {0, 0, -1});
    EXPECT_EQ(mesh.uvs[0], glm::vec2(0, 0));      // bottom left, counted from the bottom
    EXPECT_NEAR(mesh.colors[0].x, 0.73f, 0.01f);  // linear 0.5 as displayed
    EXPECT_EQ(r->SharedMaterial()->name, "Crate");
    EXPECT_EQ(r->SharedMaterial()->shader, "Lit");
}

TEST_F(ModelTest, SceneryMarksMakeTheMeshesBelowStatic) {
    for (bool scenery : {false, true}) {
        Object* root = world->Instantiate(*Read(QuadFile(false, "Crate", scenery), "crate").ToTemplate("Props/crate"));
        EXPECT_EQ(root->Find("Root/Quad")->GetComponent<MeshRenderer>()->isStatic, scenery);
    }
}

// A quad set down in two places, written once with its places as instances. `places` may be made to disagree.
std::vector<uint8_t> PlacedQuadFile(size_t rotations = 2, bool withMesh = true) {
    GlbWriter w;
    std::vector<glm::vec3> positions{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    int p = w.Floats(positions, "VEC3"), i = w.Indices({0, 1, 2, 0, 2, 3});
    std::vector<glm::vec4> turns{{0, 0, 0, 1}, {0, std::sqrt(0.5f), 0, std::sqrt(0.5f)}, {0, 0, 0, 1}};
    turns.resize(rotations);
    int t = w.Floats(std::vector<glm::vec3>{{1, 0, 2}, {-3, 0, 0}}, "VEC3"), r = w.Floats(turns, "VEC4"),
        s = w.Floats(std::vector<glm::vec3>{{2, 2, 2}, {1, 1, 1}}, "VEC3");
    w.gltf["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", p}}}, {"indices", i}}}}}};
    nlohmann::json stones = {{"name", "Stones"}, {"extras", {{"static", true}}}};
    if (withMesh) stones["mesh"] = 0;
    stones["extensions"]["EXT_mesh_gpu_instancing"]["attributes"] = {{"TRANSLATION", t}, {"ROTATION", r}, {"SCALE", s}};
    w.gltf["nodes"] = {stones};
    w.gltf["scenes"] = {{{"nodes", {0}}}};
    w.gltf["scene"] = 0;
    return w.Finish();
}

TEST_F(ModelTest, AShapeWrittenOnceForManyPlacesBecomesAStaticNodeForEachPlace) {
    Object* root = world->Instantiate(*Read(PlacedQuadFile(), "stones").ToTemplate("Props/stones"));
    EXPECT_EQ(root->Find("Stones")->GetComponent<MeshRenderer>(), nullptr);
    // glTF's corner (0.5, 0.5, 0): doubled and moved to (1, 0, 2); turned a quarter about y and moved to (-3, 0, 0).
    const std::pair<const char*, glm::vec3> places[] = {{"Stones/Stones_000", {2, 1, -2}},
                                                        {"Stones/Stones_001", {-3, 0.5f, 0.5f}}};
    for (const auto& [path, corner] : places) {
        Object* place = root->Find(path);
        ASSERT_NE(place, nullptr) << path;
        auto* r = place->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr) << path;
        EXPECT_TRUE(r->isStatic) << path;
        ExpectNear(place->TransformPoint(r->mesh->positions[2]), corner);
    }
    for (const auto& [bytes, what] : {std::pair{PlacedQuadFile(3), "places that differ in number"},
                                      std::pair{PlacedQuadFile(2, false), "places of no mesh"}}) {
        std::string error;
        EXPECT_FALSE(Model::FromGlb(bytes, "bad", error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST_F(ModelTest, AFileWithoutNormalsHasFlatFacesLitAsIfItHadThem) {
    glm::u8vec4 seen[2];
    for (bool withNormals : {true, false}) {
        world = std::make_unique<World>();
        AddCamera({0, 0, -5}, {0, 0, 0});
        Object* root = world->Instantiate(
            *Read(QuadFile(false, "Crate", false, std::nullopt, withNormals), "crate").ToTemplate("Props/crate"));
        EXPECT_EQ(root->Find("Root/Quad")->GetComponent<MeshRenderer>()->mesh->normals.empty(), !withNormals);
        seen[withNormals] = Draw().At(kWidth / 2, kHeight / 2);
    }
    EXPECT_TRUE(Near(seen[0], seen[1], 3));
}

// Two triangles as two primitives of one mesh: the first with positions and byte colours only, the second with
// normals, texture coordinates and float colours too when `secondHasAll`.
Model TwoPrimitives(bool secondHasAll) {
    GlbWriter w;
    std::vector<glm::vec3> positions{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<glm::u8vec4> bytes(3, {128, 0, 255, 255});
    std::vector<glm::vec3> normals(3, {0, 0, 1});
    std::vector<glm::vec2> uvs(3, {0.25f, 0.25f});
    std::vector<glm::vec4> floats(3, {128 / 255.0f, 0, 1, 1});
    const int p = w.Floats(positions, "VEC3"), i = w.Indices({0, 1, 2});
    const int b = w.Accessor(bytes.data(), bytes.size() * 4, 5121, "VEC4", bytes.size());
    w.gltf["accessors"][b]["normalized"] = true;
    nlohmann::json second = {{"POSITION", w.Floats(positions, "VEC3")}, {"COLOR_0", w.Floats(floats, "VEC4")}};
    if (secondHasAll) second["NORMAL"] = w.Floats(normals, "VEC3"), second["TEXCOORD_0"] = w.Floats(uvs, "VEC2");
    w.gltf["meshes"] = {{{"primitives",
                          {{{"attributes", {{"POSITION", p}, {"COLOR_0", b}}}, {"indices", i}},
                           {{"attributes", second}, {"indices", i}}}}}};
    w.gltf["nodes"] = {{{"name", "Two"}, {"mesh", 0}}};
    w.gltf["scenes"] = {{{"nodes", {0}}}};
    return Read(w.Finish(), "two");
}

TEST_F(ModelTest, AStreamThatOnlySomePrimitivesHaveCoversEveryCornerAndOneThatNoneHaveIsLeftOut) {
    for (bool secondHasAll : {true, false}) {
        const Model model = TwoPrimitives(secondHasAll);
        ASSERT_EQ(model.meshes.size(), 1u);
        const Mesh& mesh = *model.meshes[0].mesh;
        ASSERT_EQ(mesh.positions.size(), 6u);
        EXPECT_EQ(mesh.normals.size(), secondHasAll ? 6u : 0u);
        EXPECT_EQ(mesh.uvs.size(), secondHasAll ? 6u : 0u);
        ASSERT_EQ(mesh.colors.size(), 6u);
        // Colours stored as bytes read as the same colours stored as floats.
        for (size_t v = 0; v < 3; ++v) EXPECT_EQ(mesh.colors[v], mesh.colors[v + 3]) << v;
        if (!secondHasAll) continue;
        for (size_t v = 0; v < 3; ++v) {
            EXPECT_EQ(mesh.uvs[v], glm::vec2(0, 0)) << "none given";
            EXPECT_EQ(mesh.uvs[v + 3], glm::vec2(0.25f, 0.75f));
            EXPECT_NEAR(glm::length(mesh.normals[v]), 1, 1e-5f) << "the face's own where none is given";
            ExpectNear(mesh.normals[v + 3], {0, 0, -1});
        }
    }
}

TEST_F(ModelTest, FrontFacesStayFrontFacesAfterMirroring) {
    // The quad faced +z in the file; in our space it faces -z, so a camera at -z sees its lit front.
    struct Case {
        float cameraZ, yaw;
        bool seen;
    };
    for (Case c : {Case{-5, 0, true}, Case{5, 180, false}}) {
        world = std::make_unique<World>();
        AddCamera({0, 0, c.cameraZ}, {0, c.yaw, 0});
        world->Instantiate(*Read(QuadFile(false), "crate").ToTemplate("Props/crate"));
        EXPECT_EQ(Draw().At(kWidth / 2, kHeight / 2).z > 40, c.seen) << c.cameraZ;
    }
}

TEST_F(ModelTest, ANodesLayerReachesTheNodesBelowIt) {
    Object* root = world->Instantiate(*Read(QuadFile(false, "Crate", false, 5), "crate").ToTemplate("UI/crate"));
    EXPECT_EQ(root->Layer(), 0) << "the object named after the file is the scene's to place";
    EXPECT_EQ(root->Find("Root")->Layer(), 5);
    EXPECT_EQ(root->Find("Root/Quad")->Layer(), 5);

    std::string error;
    for (int bad : {-1, 32}) EXPECT_FALSE(Model::FromGlb(QuadFile(false, "Crate", false, bad), "crate", error)) << bad;
}

class ClipSourceProbe : public Component {
public:
    std::string clipSource;
    void Describe(Schema& s) override { s.Field("clipSource", clipSource); }
};

TEST_F(ModelTest, SkinsBindTheirBonesAndClipsReachTheAnimationComponent) {
    if (!ComponentRegistry::Instance().Has("Animation"))
        ComponentRegistry::Instance().Register("Animation", [] { return std::make_unique<ClipSourceProbe>(); });
    // The file's one root node is named after the model, so it is the template's root.
    Object* root = world->Instantiate(*Read(SkinnedFile(), "Hero").ToTemplate("FBX/Character/Hero/Hero"));
    EXPECT_TRUE(world->Errors().empty());
    auto* skin = root->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->boneNames, (std::vector<std::string>{"Bip01", "Bip01 Spine"}));
    EXPECT_EQ(skin->bones[1].Get(), root->Find("Bip01/Bip01 Spine"));
    EXPECT_EQ(skin->rootBone.Get(), root->Find("Bip01"));
    // In the bind pose every vertex sits where the file put it, mirrored.
    Mesh baked;
    skin->BakeMesh(baked);
    ExpectNear(baked.positions[2], {0, 2, 0});
    Component* animation = root->GetComponent("Animation");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(*static_cast<std::string*>(Schema::Of(*animation).FindField("clipSource")->ptr),
              "FBX/Character/Hero/Hero");
}

TEST_F(ModelTest, AFarTakeWearsTheSameSkinAndStandsInPastItsDistance) {
    Object* root = world->Instantiate(
        *Read(SkinnedFile({{"farMesh", 1}, {"farFrom", 10.5}}), "Hero").ToTemplate("FBX/Character/Hero/Hero"));
    auto* skin = root->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->farMesh, nullptr);
    EXPECT_NE(skin->farMesh, skin->mesh);
    EXPECT_EQ(skin->farMesh->bindPoses.size(), skin->mesh->bindPoses.size());
    EXPECT_EQ(skin->MeshAt(10.5f), skin->mesh);
    EXPECT_EQ(skin->MeshAt(10.6f), skin->farMesh);
    // Without one, the mesh is drawn at every distance.
    Object* plain = world->Instantiate(*Read(SkinnedFile(), "Hero").ToTemplate("FBX/Character/Hero/Hero"));
    auto* near = plain->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(near->farMesh, nullptr);
    EXPECT_EQ(near->MeshAt(1000), near->mesh);
    for (const nlohmann::json& bad :
         {nlohmann::json{{"farMesh", 7}, {"farFrom", 10}}, nlohmann::json{{"farMesh", 1}, {"farFrom", -1}},
          nlohmann::json{{"farMesh", 1}}}) {
        std::string error;
        EXPECT_FALSE(Model::FromGlb(SkinnedFile(bad), "Hero", error)) << bad.dump();
    }
}

TEST_F(ModelTest, DamagedOrUnsafeFilesAreRefused) {
    std::vector<uint8_t> badIndex;
    {
        GlbWriter w;
        std::vector<glm::vec3> positions(3, glm::vec3(0));
        int p = w.Floats(positions, "VEC3"), i = w.Indices({0, 1, 7});
        w.gltf["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", p}}}, {"indices", i}}}}}};
        w.gltf["nodes"] = {{{"mesh", 0}}};
        badIndex = w.Finish();
    }
    std::vector<uint8_t> external;
    {
        GlbWriter w;
        w.gltf["buffers"] = {{{"byteLength", 12}, {"uri", "../../secret.bin"}}};
        w.gltf["bufferViews"] = {{{"buffer", 0}, {"byteLength", 12}}};
        w.gltf["accessors"] = {{{"bufferView", 0}, {"componentType", 5126}, {"type", "VEC3"}, {"count", 1}}};
        w.gltf["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", 0}}}}}}}};
        external = w.Finish();
    }
    std::vector<uint8_t> overrun;
    {
        GlbWriter w;
        std::vector<glm::vec3> positions(3, glm::vec3(0));
        int p = w.Floats(positions, "VEC3");
        w.gltf["accessors"][p]["count"] = 3000;
        w.gltf["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", p}}}}}}}};
        overrun = w.Finish();
    }
    // The buffer that the binary chunk fills claims no bytes of it; the glTF library throws on that.
    std::vector<uint8_t> emptyBuffer;
    {
        GlbWriter w;
        std::vector<glm::vec3> positions(3, glm::vec3(0));
        int p = w.Floats(positions, "VEC3");
        w.gltf["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", p}}}}}}}};
        w.gltf["buffers"] = {{{"byteLength", 0}}};
        emptyBuffer = w.Finish();
    }
    std::vector<uint8_t> truncated = QuadFile(false);
    truncated.resize(truncated.size() / 2);
    // The binary chunk claims its header's 8 bytes more than the file holds.
    std::vector<uint8_t> longChunk = QuadFile(false);
    {
        uint32_t jsonLength = 0, binaryLength = 0;
        std::memcpy(&jsonLength, &longChunk[12], 4);  // the file is little-endian, as this machine is
        std::memcpy(&binaryLength, &longChunk[20 + jsonLength], 4);
        binaryLength += 8;
        std::memcpy(&longChunk[20 + jsonLength], &binaryLength, 4);
    }
    for (const auto& [bytes, what] :
         {std::pair{std::vector<uint8_t>{'n', 'o', 'p', 'e'}, "not a model"}, std::pair{truncated, "cut short"},
          std::pair{longChunk, "binary chunk past the end"}, std::pair{badIndex, "index past the vertices"},
          std::pair{external, "external buffer"}, std::pair{overrun, "accessor overrun"},
          std::pair{emptyBuffer, "buffer of no bytes"}}) {
        std::string error;
        EXPECT_FALSE(Model::FromGlb(bytes, "bad", error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST_F(ModelTest, ModelsMaterialsAndTexturesLoadByResourcePath) {
    auto root = std::filesystem::temp_directory_path() / ("assets" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Props");
    std::filesystem::create_directories(root / "Textures");
    auto write = [&](const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("Props/crate.glb", QuadFile(false, "Props/Crate_M"));  // a part names its material resource
    // A 1x2 PNG: blue at the bottom, red on top.
    ASSERT_TRUE((Image{1, 2, {0, 0, 255, 255, 255, 0, 0, 255}}).SavePng(root / "Textures/Stripe.png"));
    std::ofstream(root / "Props/Crate_M.json")
        << R"({"material": {"shader": "Unlit", "texture": "Textures/Stripe.png"}})";
    Resources::SetRoot(root);
    RegisterRenderKinds();

    auto t = Resources::Load<Template>("Props/crate");
    ASSERT_TRUE(t);
    Object* crate = world->Instantiate(*t);
    auto m = Resources::Load<Material>("Props/Crate_M");
    ASSERT_TRUE(m && m->mainTexture);
    EXPECT_EQ(crate->Find("Root/Quad")->GetComponent<MeshRenderer>()->SharedMaterial(), m);
    EXPECT_EQ(m->mainTexture->Height(), 2);
    EXPECT_EQ(m->mainTexture->Pixels()[2], 255);  // the bottom row comes first: blue
    EXPECT_EQ(m->mainTexture->Pixels()[4], 255);  // then red
    std::filesystem::remove_all(root);
}

// A scene's models are parsed side by side before it is built: the loads take those parses, through templates
// that name templates, and a damaged file is still reported when it is loaded.
TEST_F(ModelTest, TemplatesPreparedTogetherLoadFromTheParsesMadeAhead) {
    auto root = std::filesystem::temp_directory_path() / ("prepared" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Props");
    auto write = [&](const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("Props/crate.glb", QuadFile(false, "Wood"));
    write("Props/barrel.glb", QuadFile(false, "Iron"));
    write("Props/broken.glb", {'g', 'l', 'T', 'F', 2, 0, 0, 0});
    std::ofstream(root / "Props/stack.json") << R"({"template_version": 1, "name": "stack", "template": "Props/crate",
               "children": [{"name": "top", "template": "Props/barrel"}]})";
    Resources::SetRoot(root);
    RegisterRenderKinds();

    Resources::Prepare<Template>({"Props/stack", "Props/broken"});
    // Written over after the parse: what loads now is what was parsed ahead.
    write("Props/crate.glb", QuadFile(false, "Stone"));
    write("Props/barrel.glb", QuadFile(false, "Stone"));
    auto material = [](Object* o) { return o->GetComponent<MeshRenderer>()->SharedMaterial()->name; };
    auto stack = Resources::Load<Template>("Props/stack");
    ASSERT_TRUE(stack);
    Object* o = world->Instantiate(*stack);
    EXPECT_EQ(material(o->Find("Root/Quad")), "Wood");
    EXPECT_EQ(material(o->Find("top/Root/Quad")), "Iron");
    // The meshes read ahead on the helpers are the meshes a load on its own reads.
    const Mesh& ahead = *o->Find("Root/Quad")->GetComponent<MeshRenderer>()->mesh;
    const Model alone = Read(QuadFile(false, "Wood"), "crate");
    const Mesh& plain = *alone.meshes.front().mesh;
    EXPECT_EQ(ahead.name, plain.name);
    EXPECT_EQ(ahead.positions, plain.positions);
    EXPECT_EQ(ahead.normals, plain.normals);
    EXPECT_EQ(ahead.uvs, plain.uvs);
    EXPECT_EQ(ahead.colors, plain.colors);
    EXPECT_EQ(ahead.subMeshes, plain.subMeshes);
    log::ClearErrors();
    EXPECT_FALSE(Resources::Load<Template>("Props/broken"));
    EXPECT_FALSE(log::Errors().empty());

    // A parse is taken once: the next read of the file is a read of the file as it is now.
    Resources::ClearCache();
    auto again = Resources::Load<Template>("Props/crate");
    ASSERT_TRUE(again);
    EXPECT_EQ(material(world->Instantiate(*again)->Find("Root/Quad")), "Stone");
    std::filesystem::remove_all(root);
}

// The clips read from a model's own parse live as long as its template: a model kept from scene to scene (the
// hero's) would otherwise have its whole file read again for them once a scene without it let them go.
TEST_F(ModelTest, AModelsClipsStayLoadedWhileItsTemplateIs) {
    auto root = std::filesystem::temp_directory_path() / ("clips" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Props");
    const std::vector<uint8_t> bytes = SkinnedFile();
    std::ofstream(root / "Props/hero.glb", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Resources::SetRoot(root);
    RegisterRenderKinds();

    for (bool prepared : {true, false}) {  // read ahead on the helpers, and on its own
        if (prepared) Resources::Prepare<Template>({"Props/hero"});
        auto hero = Resources::Load<Template>("Props/hero");
        ASSERT_TRUE(hero);
        Resources::ReleaseUnused();
        auto clips =
            Resources::IsCached<ClipLibrary>("Props/hero") ? Resources::Load<ClipLibrary>("Props/hero") : nullptr;
        ASSERT_TRUE(clips) << prepared;
        ASSERT_EQ(clips->clips.size(), 1u);
        EXPECT_EQ(clips->clips.front()->name, "Idle01");
        clips.reset();
        hero.reset();
        Resources::ReleaseUnused();
        EXPECT_FALSE(Resources::IsCached<ClipLibrary>("Props/hero"));
        EXPECT_FALSE(Resources::IsCached<Template>("Props/hero"));
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::test
