/*
 * Runs the content checker over a small content tree written to a temporary folder and compares
 * the problems it reports. SetUp writes a tree in which every reference resolves, using a
 * component with one field of each kind the checks look at. The fault cases add one broken file at
 * a time to that tree, so the single problem expected can come only from that file. The last test
 * adds a check of its own and sees what it is handed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/assets/content_check.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Checked : engine::Component {
    float speed = 0;
    engine::Handle<engine::Object> target;
    engine::Handle<Checked> peer;
    std::shared_ptr<engine::TextAsset> table;
    // The names given here are what the JSON keys and clip events are matched against, which is
    // why "sped" counts as an unknown field.
    void Describe(engine::Schema& s) override {
        s.Field("speed", speed);
        s.Field("target", target);
        s.Field("peer", peer);
        s.Field("table", table);
        s.Event("OnAttackHit", &Checked::OnAttackHit);
    }
    void OnAttackHit(int) {}
};

class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("skarnvale-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        Write("layers.json", R"({ "Default": 0, "Ground": 9 })");
        Write("Data/Table.xml", "<t/>");
        Write("Templates/Thing_pfb.json",
              R"({ "template_version": 1, "name": "Thing", "components": [ { "type": "Checked" } ] })");
        // A refers to B before B appears in the list, and B gets its Checked only through the
        // template. The peer reference therefore resolves only if the checker reads the whole
        // scene and looks into templates.
        Write("scenes/Good.json", R"({ "objects": [
            { "id": "a", "name": "A", "layer": "Ground",
              "components": [ { "type": "Checked", "fields": { "speed": 1, "target": { "ref": "b" },
                                "peer": { "ref": "b", "type": "Checked" }, "table": "Data/Table" } } ] },
            { "id": "b", "name": "B", "template": "Templates/Thing_pfb" } ] })");
        // Checked declares OnAttackHit, so this event has a component to answer it.
        Write("Clips/Swing.anim.json", R"({ "name": "Swing", "length": 1, "curves": [],
            "events": [ { "time": 0.5, "function": "OnAttackHit", "int": 0 } ] })");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a check reads it.
        std::ofstream(root / file) << text;
    }
    fs::path root;
};

}  // namespace

// Makes the type known by name; without it the sound tree would itself report an unknown component
// type.
ENGINE_COMPONENT(Checked);

// An empty ElementsAre demands an empty list. The fault cases lean on this: a problem in the base
// tree would add to their count of one.
TEST_F(ContentCheck, SoundContentHasNoProblems) { EXPECT_THAT(engine::CheckContent(root), ElementsAre()); }

TEST_F(ContentCheck, ReportsEachKindOfFault) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Each text holds a single fault. In scene E the object "x" does exist, so only the missing
    // component is wrong, and the template that includes itself must end in one report rather than
    // endless nesting.
    const Case cases[] = {
        {"scenes/A.json", R"({ "objects": [ { "components": [ { "type": "Nope" } ] } ] })",
         "unknown component type 'Nope'"},
        {"scenes/B.json", R"({ "objects": [ { "components": [ { "type": "Checked", "fields": { "sped": 1 } } ] } ] })",
         "Checked has no field 'sped'"},
        {"scenes/C.json",
         R"({ "objects": [ { "components": [ { "type": "Checked", "fields": { "speed": "x" } } ] } ] })",
         "Checked.speed needs a number"},
        {"scenes/D.json", R"({ "objects": [ { "components": [ { "type": "Checked",
            "fields": { "target": { "ref": "ghost" } } } ] } ] })",
         "refers to 'ghost'"},
        {"scenes/E.json", R"({ "objects": [ { "id": "x" }, { "components": [ { "type": "Checked",
            "fields": { "peer": { "ref": "x", "type": "Checked" } } } ] } ] })",
         "a Checked on 'x', which has none"},
        {"scenes/F.json", R"({ "objects": [ { "components": [ { "type": "Checked",
            "fields": { "table": "Data/Missing" } } ] } ] })",
         "missing resource 'Data/Missing'"},
        {"scenes/G.json", R"({ "objects": [ { "template": "Templates/Missing_pfb" } ] })",
         "missing template 'Templates/Missing_pfb'"},
        {"scenes/H.json", R"({ "objects": [ { "layer": "Sky" } ] })", "no layer is named 'Sky'"},
        {"scenes/I.json", R"({ "objects": [ { "nmae": "typo" } ] })", "unknown key \"nmae\""},
        {"scenes/J.json", R"({ "objects": [ ] )", "not valid JSON"},
        {"Templates/Self_pfb.json",
         R"({ "template_version": 1, "children": [ { "template": "Templates/Self_pfb" } ] })", "includes itself"},
        {"Clips/Bad.anim.json", R"({ "events": [ { "time": 0, "function": "OnNothing" } ] })",
         "no component answers the event 'OnNothing'"},
        {"Materials/Ground_M.json", R"({ "material": { "shader": "Lit", "texture": "Textures/None.png" } })",
         "missing texture 'Textures/None.png'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        std::vector<std::string> problems = engine::CheckContent(root);
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
        EXPECT_THAT(problems[0], HasSubstr(c.expected));
        std::string file = c.file;
        // Cut at the first dot, "Clips/Bad.anim.json" becomes "Clips/Bad", so a message may name
        // the file with or without its extensions.
        EXPECT_THAT(problems[0], HasSubstr(file.substr(0, file.find('.')))) << "names the file";
        fs::remove(root / c.file);
        // Drops what this case loaded, so that no cached resource can answer for a file in the
        // next one.
        engine::Resources::ClearCache();
    }
}

TEST_F(ContentCheck, RunsTheChecksOfOtherModulesWithTheDeclaredEvents) {
    bool sawEvent = false;
    engine::AddContentCheck(
        [&](const fs::path& folder, const std::set<std::string>& events, std::vector<std::string>& problems) {
            // The name comes from Checked's Describe, which shows that declared events are passed
            // on to added checks.
            sawEvent = events.count("OnAttackHit") > 0;
            problems.push_back((folder / "Models/Hero.glb").string() + ": bad clip");
        });
    auto problems = engine::CheckContent(root);
    EXPECT_TRUE(sawEvent);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("bad clip")));
}
