/*
 * Checks how clips are read from binary glTF files and from JSON documents, directly, through
 * Resources and through templates, and that bad input is refused with a reason. TinyModel builds a
 * small model in memory with AddAccessor, WriteGlb puts it on disk and the loaders read it back,
 * so the expected poses can be traced to the keys written here. The tests that load by name first
 * point Resources at their own directory, and those names leave out the file extension.
 */
#include <tiny_gltf.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "animation_fixture.h"
#include "engine/assets/content_check.h"
#include "engine/assets/resources.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Adds float data as one accessor with a buffer view of its own.
int AddAccessor(tinygltf::Model& model, const std::vector<float>& data, int type, size_t count) {
    // The model must have its buffer already, as front() of an empty vector is undefined.
    tinygltf::Buffer& buffer = model.buffers.front();
    // Taken before the data is appended, so it marks where this accessor begins. Everything
    // appended is floats, which keeps each offset a multiple of four, as glTF asks of float data.
    const size_t offset = buffer.data.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    buffer.data.insert(buffer.data.end(), bytes, bytes + data.size() * sizeof(float));
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = data.size() * sizeof(float);
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = type;
    // Counts elements, not floats: six floats of type VEC3 are a count of 2. Nothing here compares
    // it with the data, so the caller must pass a matching one.
    accessor.count = count;
    // Scalars are the key times here, and glTF requires the smallest and largest value on the
    // input of an animation sampler. The data must not be empty, since both results are
    // dereferenced.
    if (type == TINYGLTF_TYPE_SCALAR) {
        accessor.minValues = {*std::min_element(data.begin(), data.end())};
        accessor.maxValues = {*std::max_element(data.begin(), data.end())};
    }
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

// A model of two nodes, Bip01 and its child Bip01 Pelvis, with one looping clip that moves and turns the pelvis
// and calls OnAttackHit(2) halfway.
tinygltf::Model TinyModel() {
    tinygltf::Model model;
    model.asset.version = "2.0";
    // The one buffer that the AddAccessor calls below append to.
    model.buffers.emplace_back();
    tinygltf::Node root, pelvis;
    root.name = "Bip01";
    // Children, scene nodes and channel targets are indices into model.nodes, so the order in
    // which root and pelvis are listed there matters: 0 is Bip01 and 1 its pelvis.
    root.children = {1};
    pelvis.name = "Bip01 Pelvis";
    model.nodes = {root, pelvis};
    tinygltf::Scene scene;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    // The axis has three different components, so a swapped one or a wrong sign changes the
    // rotation and is noticed.
    const glm::quat turn = glm::angleAxis(glm::radians(40.0f), glm::normalize(glm::vec3(1, 2, 3)));
    const int times = AddAccessor(model, {0, 1}, TINYGLTF_TYPE_SCALAR, 2);
    const int moves = AddAccessor(model, {1, 2, 3, 4, 5, 6}, TINYGLTF_TYPE_VEC3, 2);
    // glTF stores a quaternion as x, y, z, w, so the first key 0, 0, 0, 1 is no rotation. The
    // glm::quat constructor used in the test further down takes w first.
    const int turns = AddAccessor(model, {0, 0, 0, 1, turn.x, turn.y, turn.z, turn.w}, TINYGLTF_TYPE_VEC4, 2);
    tinygltf::Animation animation;
    animation.name = "Attack01";
    animation.samplers.resize(2);
    animation.samplers[0].input = times;
    animation.samplers[0].output = moves;
    animation.samplers[0].interpolation = "LINEAR";
    animation.samplers[1].input = times;
    animation.samplers[1].output = turns;
    // STEP keeps the first rotation until the second key at 1 s, while the LINEAR translation
    // moves evenly between its keys.
    animation.samplers[1].interpolation = "STEP";
    animation.channels.resize(2);
    animation.channels[0].sampler = 0;
    animation.channels[0].target_node = 1;
    animation.channels[0].target_path = "translation";
    animation.channels[1].sampler = 1;
    animation.channels[1].target_node = 1;
    animation.channels[1].target_path = "rotation";
    // glTF animations have no events or wrap mode of their own, so both travel in the free-form
    // extras of the animation.
    tinygltf::Value::Object hit{{"time", tinygltf::Value(0.5)},
                                {"function", tinygltf::Value(std::string("OnAttackHit"))},
                                {"int", tinygltf::Value(2)}};
    tinygltf::Value::Object extras{{"wrap", tinygltf::Value(std::string("loop"))},
                                   {"events", tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(hit)})}};
    animation.extras = tinygltf::Value(extras);
    model.animations.push_back(animation);
    return model;
}

fs::path WriteGlb(const tinygltf::Model& model, const fs::path& file) {
    fs::create_directories(file.parent_path());
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn pretty printing off and choose the binary form. A
    // failed write is reported, but the path is returned all the same.
    EXPECT_TRUE(writer.WriteGltfSceneToFile(&model, file.string(), true, true, false, true));
    return file;
}

class ClipLoading : public AnimationFixture {
protected:
    // The process id keeps test programs that run at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("clip_loading_" + std::to_string(::getpid()));
    ~ClipLoading() override { fs::remove_all(dir); }
};

TEST_F(ClipLoading, GlbClipKeepsNamesWrapEventsAndMirrorsZ) {
    const fs::path file = WriteGlb(TinyModel(), dir / "Hero.glb");
    std::string error;
    auto library = ReadGlbClips(file, error);
    ASSERT_TRUE(library) << error;
    ASSERT_EQ(library->clips.size(), 1u);
    const AnimationClip& clip = *library->clips[0];
    EXPECT_EQ(clip.name, "Attack01");
    EXPECT_EQ(clip.wrapMode, WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip.length, 1);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].function, "OnAttackHit");
    EXPECT_FLOAT_EQ(clip.events[0].time, 0.5f);
    EXPECT_EQ(clip.events[0].arg, EventArg(2));

    // Played on a tree of the same names, the pelvis ends up mirrored in z.
    anim->AddClip(library->clips[0]);
    (*anim)["Attack01"].wrapMode = WrapMode::Once;
    (*anim)["Attack01"].time = 1;
    // Play must keep the time set above, so that Sample shows the last keys. The wrap mode was
    // changed to Once because in a loop the end of a one-second clip may count as its start, where
    // the pelvis would be at (1, 2, -3).
    anim->Play("Attack01");
    anim->Sample();
    const glm::quat turn = glm::angleAxis(glm::radians(40.0f), glm::normalize(glm::vec3(1, 2, 3)));
    const glm::vec3 p = pelvis->LocalPosition();
    const glm::quat q = pelvis->LocalRotation();
    EXPECT_NEAR(glm::distance(p, glm::vec3(4, 5, -6)), 0, 1e-5);
    // Mirroring z negates the z of a position, but the x and y of a rotation. The absolute value
    // is taken because a quaternion and its negative are the same rotation, with a dot product of
    // 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(q, glm::quat(turn.w, -turn.x, -turn.y, turn.z))), 1, 1e-5);
}

TEST_F(ClipLoading, ResourcesLoadGlbClipsAndPropertyClips) {
    WriteGlb(TinyModel(), dir / "FBX/Hero.glb");
    fs::create_directories(dir / "UI");
    std::ofstream(dir / "UI/Anim_out01.anim.json") << R"({"length": 0.5, "curves": []})";
    Resources::SetRoot(dir);
    RegisterClipResources();
    // The type asked for picks the kind of file: a ClipLibrary comes from the .glb and a single
    // AnimationClip from the .anim.json.
    auto library = Resources::Load<ClipLibrary>("FBX/Hero");
    ASSERT_TRUE(library);
    EXPECT_TRUE(library->Find("Attack01"));
    auto clip = Resources::Load<AnimationClip>("UI/Anim_out01");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Anim_out01") << "a clip without a name is named after its file";
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

TEST_F(ClipLoading, ModelTemplateLoadsItsClipsAndPlaysOnCreation) {
    WriteGlb(TinyModel(), dir / "FBX/Hero.glb");
    Resources::SetRoot(dir);
    ObjectDescription root;
    root.name = "Hero";
    ComponentDescription animation;
    animation.type = "Animation";
    // The cast to a reference throws if the component is not an Animation, so a wrong type cannot
    // pass unnoticed.
    animation.setup = [](Component& c) {
        auto& a = dynamic_cast<Animation&>(c);
        a.clipSource = "FBX/Hero";
        a.defaultClip = "Attack01";
    };
    root.components.push_back(animation);
    ObjectDescription bip, pelvisNode;
    bip.name = "Bip01";
    pelvisNode.name = "Bip01 Pelvis";
    bip.children.push_back(pelvisNode);
    root.children.push_back(bip);
    // The Template is a temporary that is gone after this statement, so the object must not depend
    // on it from here on.
    Object* hero = Template("Hero", root).Instantiate(world);
    ASSERT_TRUE(hero);
    auto* a = hero->GetComponent<Animation>();
    ASSERT_TRUE(a);
    // No step has run yet: the default clip must already be playing when Instantiate returns.
    EXPECT_TRUE(a->IsPlaying("Attack01"));
    Steps(30);
    // Half a second into the clip x is halfway from 1 to 4.
    EXPECT_NEAR(hero->Find("Bip01/Bip01 Pelvis")->LocalPosition().x, 2.5f, 1e-3);
}

// A model's file is parsed once: its template is read first, and its Animation then finds the clips ready.
TEST_F(ClipLoading, AModelTemplateReadsItsClipsFromTheSameParse) {
    WriteGlb(TinyModel(), dir / "FBX/Hero.glb");
    Resources::SetRoot(dir);
    RegisterClipResources();
    engine::RegisterRenderKinds();
    auto model = Resources::Load<Template>("FBX/Hero");
    ASSERT_TRUE(model);
    // With the file gone, the clips can only come from what loading the template has kept.
    fs::remove(dir / "FBX/Hero.glb");
    auto library = Resources::Load<ClipLibrary>("FBX/Hero");
    ASSERT_TRUE(library);
    auto clip = library->Find("Attack01");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    ASSERT_EQ(clip->events.size(), 1u) << "the events are in the extras' text";
    EXPECT_EQ(clip->events[0].function, "OnAttackHit");
}

TEST_F(ClipLoading, TemplateDocumentNamesPropertyClips) {
    fs::create_directories(dir / "UI");
    std::ofstream(dir / "UI/Anim_in01.anim.json")
        << R"({"wrap": "hold", "curves": [{"path": "btn", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 8, 0]]]}]})";
    Resources::SetRoot(dir);
    const auto document = nlohmann::json::parse(R"({"template_version": 1, "name": "Panel",
        "components": [{"type": "Animation", "fields": {"clips": ["UI/Anim_in01"], "playAutomatically": true}}],
        "children": [{"name": "btn"}]})");
    std::vector<std::string> problems;
    auto panel = Template::FromJson(document, "Panel", "test", problems);
    ASSERT_TRUE(panel);
    // The message is evaluated only when the check fails, and then there is a first problem to
    // show.
    EXPECT_TRUE(problems.empty()) << problems.front();
    Object* made = panel->Instantiate(world);
    // Half of the one-second move from 0 to 8 puts the button at 4, without any call to Play.
    Steps(30);
    EXPECT_NEAR(made->Find("btn")->LocalPosition().y, 4, 1e-3);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(ClipLoading, DamagedGlbIsRefusedWithAReason) {
    const fs::path good = WriteGlb(TinyModel(), dir / "Good.glb");
    std::string bytes;
    {
        // The block closes the stream as soon as the bytes are copied.
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The unnamed stream is closed at the end of the statement, so the file is complete before it
    // is read. The same holds for the other files written this way.
    std::ofstream(dir / "Cut.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    tinygltf::Model overlong = TinyModel();
    // Accessor 1 holds the translations. A thousand of them would need 12000 bytes, while the
    // buffer has 8 + 24 + 32 = 64.
    overlong.accessors[1].count = 1000;
    WriteGlb(overlong, dir / "Overlong.glb");
    // The binary chunk claims its own header's 8 bytes more than the file holds, which the glTF library alone
    // would read past the end of the bytes.
    {
        std::string longChunk = bytes;
        uint32_t jsonLength = 0, binaryLength = 0;
        // A GLB file opens with a 12-byte header, followed by the JSON chunk's length, its type
        // and, from byte 20, its text. The binary chunk's length therefore stands at 20 +
        // jsonLength. Copying with memcpy avoids reading an integer through a pointer that may be
        // misaligned.
        std::memcpy(&jsonLength, &longChunk[12], 4);  // the file is little-endian, as this machine is
        std::memcpy(&binaryLength, &longChunk[20 + jsonLength], 4);
        binaryLength += 8;
        std::memcpy(&longChunk[20 + jsonLength], &binaryLength, 4);
        std::ofstream(dir / "LongChunk.glb", std::ios::binary) << longChunk;
    }
    // Missing.glb is never written and covers the file that does not exist.
    for (const char* name : {"Cut.glb", "Overlong.glb", "LongChunk.glb", "Missing.glb"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ReadGlbClips(dir / name, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ClipLoading, ContentCheckFindsUnansweredModelEventsAndBrokenClips) {
    WriteGlb(TinyModel(), dir / "FBX/Hero.glb");
    fs::create_directories(dir / "UI");
    std::ofstream(dir / "UI/Anim_bad.anim.json") << R"({"curves": [{"path": "a", "property": "glow", "keys": []}]})";
    const std::vector<std::string> problems = CheckContent(dir);
    // Both texts must stand in the same problem; found in two different ones they would not show
    // that the cause is reported for the right file.
    auto mentions = [&](const std::string& a, const std::string& b) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions("FBX/Hero.glb", "OnAttackHit")) << "no component in this program answers it";
    EXPECT_TRUE(mentions("UI/Anim_bad.anim.json", "glow"));
}

TEST(JsonClip, MalformedDocumentsAreRefusedWithAReason) {
    // In order: no JSON at all, an unknown property, keys out of time order, a position of two
    // numbers, a negative key time, an unknown ease, a path that is not a string, an unknown wrap
    // mode, an event with two arguments and an event without a function.
    const char* documents[] = {
        "not json",
        R"({"curves": [{"path": "a", "property": "colour", "keys": [[0, [1, 1, 1, 1]]]}]})",
        R"({"curves": [{"path": "a", "property": "position", "keys": [[1, [0, 0, 0]], [0, [1, 1, 1]]]}]})",
        R"({"curves": [{"path": "a", "property": "position", "keys": [[0, [0, 0]]]}]})",
        R"({"curves": [{"path": "a", "property": "volume", "keys": [[-1, 0.5]]]}]})",
        R"({"curves": [{"path": "a", "property": "offset", "keys": [[0, [0, 0]]], "ease": "bounce"}]})",
        R"({"curves": [{"path": 5, "property": "position", "keys": [[0, [0, 0, 0]]]}]})",
        R"({"wrap": "pingpong"})",
        R"({"events": [{"time": 0.1, "function": "OnHit", "int": 1, "string": "x"}]})",
        R"({"events": [{"time": 0.1}]})",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        std::string error;
        // The reader has to answer with an empty result; an exception from the JSON library that
        // got out would fail the test.
        EXPECT_FALSE(ReadJsonClip(text, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(JsonClip, LengthCoversKeysAndEventsAndEventsAreSorted) {
    std::string error;
    auto clip = ReadJsonClip(R"({"name": "Anim_in01", "length": 0.2, "wrap": "hold",
        "curves": [{"path": "btn", "property": "volume", "keys": [[0, 0], [0.8, 1]], "ease": "smooth"}],
        "events": [{"time": 0.9, "function": "OnInFinished", "bool": true}, {"time": 0.1, "function": "OnInStart"}]})",
                             error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->wrapMode, WrapMode::Hold);
    // The stated 0.2 is too short for the last key at 0.8 and the last event at 0.9, so the length
    // grows to the later of them.
    EXPECT_FLOAT_EQ(clip->length, 0.9f);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].function, "OnInStart");
    EXPECT_EQ(clip->events[1].arg, EventArg(true));
    int cursor = 0;
    EXPECT_NEAR(clip->curves[0].Evaluate(0.4f, cursor).x, 0.5f, 1e-5) << "smooth eases in and out about the middle";
    // 0.2 s is a quarter of the way to the key at 0.8, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625,
    // where a straight line would give 0.25. Time also goes back here with the same cursor, which
    // must not disturb the result.
    EXPECT_NEAR(clip->curves[0].Evaluate(0.2f, cursor).x, 0.15625f, 1e-5);
}

}  // namespace
}  // namespace engine::testing
