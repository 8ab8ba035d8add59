/*
 * Loads scenes and templates from the test data and checks the objects that come out. Most tests
 * follow one path: ask the world for a scene or a template, step if the change is deferred, then
 * compare fields, references and errors. Holder gathers the kinds of field a document can bind,
 * and Probe stands on the other end of its references. The clone and release tests go on from
 * there, to what copies share with their source and what keeps a template in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/mesh.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "probe.h"

using engine::Handle;
using engine::Object;
using engine::World;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Holder : engine::Component {
    Handle<engine::Object> target;
    Handle<Probe> probe;
    std::vector<Handle<engine::Object>> targets;
    std::shared_ptr<engine::TextAsset> table;
    std::shared_ptr<engine::Template> crate;
    std::shared_ptr<engine::Mesh> mesh;
    float speed = 0;
    int count = 0;
    glm::vec4 tint{0};
    std::vector<std::string> names;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so
    // binding it is a case of its own.
    std::vector<bool> flags;
    // Left out of Describe, so neither a document nor a clone can fill it in; a true value can
    // only come from this component's own OnCreate.
    bool createdWithTarget = false;

    void Describe(engine::Schema& s) override {
        s.Field("target", target);
        s.Field("probe", probe);
        s.Field("targets", targets);
        s.Field("table", table);
        s.Field("crate", crate);
        s.Field("mesh", mesh);
        s.Field("speed", speed);
        s.Field("count", count);
        s.Field("tint", tint);
        s.Field("names", names);
        s.Field("flags", flags);
    }
    void OnCreate() override { createdWithTarget = static_cast<bool>(target); }
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty world and no
// errors from the one before.
class Documents : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(ENGINE_TEST_DATA); }
    World world;
};

}  // namespace

ENGINE_COMPONENT(Holder);

TEST_F(Documents, SceneBindsFieldsReferencesAndAssetsBeforeCreationHooks) {
    world.LoadScene("Test_Refs");
    // LoadScene only asks for the change; the step carries it out, so nothing of the scene can be
    // looked up before it.
    world.Step();
    // Compared with an empty list rather than by size, so that a failure prints the messages
    // themselves.
    ASSERT_THAT(world.Errors(), ElementsAre());
    EXPECT_EQ(world.CurrentSceneName(), "Test_Refs");
    EXPECT_FLOAT_EQ(world.ActiveScene()->Environment().fogEnd, 40);

    Object* keeper = world.Find("Keeper");
    Object* hero = world.Find("Hero");
    ASSERT_TRUE(keeper && hero);
    auto* h = keeper->GetComponent<Holder>();
    EXPECT_TRUE(h->createdWithTarget) << "a forward reference is bound before OnCreate";
    EXPECT_EQ(h->target.Get(), hero);
    EXPECT_EQ(h->probe.Get(), hero->GetComponent<Probe>());
    ASSERT_EQ(h->targets.size(), 3u);
    EXPECT_EQ(h->targets[0].Get(), hero);
    // An empty reference keeps its place in the list; dropping it would move keeper from index 2
    // to 1.
    EXPECT_FALSE(h->targets[1]);
    EXPECT_EQ(h->targets[2].Get(), keeper);
    ASSERT_TRUE(h->table);
    EXPECT_THAT(h->table->Text(), HasSubstr("<row"));
    ASSERT_TRUE(h->crate);
    EXPECT_EQ(h->crate->Name(), "Crate_pfb");
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->count, 3);
    EXPECT_EQ(h->tint, glm::vec4(1, 0.5f, 0, 1));
    EXPECT_THAT(h->names, ElementsAre("a", "b"));
    EXPECT_THAT(h->flags, ElementsAre(true, false));

    EXPECT_EQ(hero->Layer(), 9);
    EXPECT_TRUE(hero->CompareTag("tagCharacter"));
    EXPECT_NEAR(hero->LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(hero->LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(Documents, TemplateInstanceTakesOverridesByTypeAndExtraChildren) {
    world.LoadScene("Test_Refs");
    world.Step();
    Object* box = world.Find("Box");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->CompareTag("tagCrate")) << "unset values come from the template";
    EXPECT_EQ(box->LocalPosition(), glm::vec3(5, 0, 0));
    // Had the override been added as a new component instead, the box would carry two Probes.
    ASSERT_EQ(box->GetComponents<Probe>().size(), 1u) << "the override matched the template's Probe";
    Probe* p = box->GetComponent<Probe>();
    EXPECT_EQ(p->label, "overridden");
    EXPECT_FALSE(p->Enabled());
    EXPECT_EQ(p->other.Get(), box->Find("Lid")) << "the template's own references stay inside the instance";
    // The template's own child comes first and the scene's extra one is appended, so indexes into
    // the template's children hold in the instance.
    ASSERT_EQ(box->ChildCount(), 2);
    EXPECT_EQ(box->Child(1)->Name(), "Extra");
}

TEST_F(Documents, InstantiateNamesTheCopyAfterTheTemplateAndSetsTheWorldPose) {
    auto crate = engine::Resources::Load<engine::Template>("Templates/Crate_pfb");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate, engine::Resources::Load<engine::Template>("Templates/Crate_pfb")) << "cached";
    Object* parent = world.CreateObject("parent");
    parent->SetPosition({0, 10, 0});
    // glm::quat takes w first, so this is the identity rotation.
    Object* a = world.Instantiate(*crate, {1, 0, 0}, glm::quat(1, 0, 0, 0), parent);
    EXPECT_EQ(a->Name(), "Crate_pfb(Clone)");
    EXPECT_EQ(a->Parent(), parent);
    // The pose is given in world space even with a parent: read as local, it would end up at (1,
    // 10, 0).
    EXPECT_EQ(a->Position(), glm::vec3(1, 0, 0));
    Object* b = world.Instantiate(*crate);
    // Each instance points at its own Lid, so changing one crate's lid leaves the other's alone.
    EXPECT_NE(a->GetComponent<Probe>()->other.Get(), b->GetComponent<Probe>()->other.Get());
    EXPECT_EQ(b->GetComponent<Probe>()->other.Get(), b->Find("Lid"));
}

TEST_F(Documents, ProblemsAreReportedAndTheRestStillLoads) {
    world.LoadScene("Test_Broken");
    world.Step();
    // The messages are joined so that the checks depend neither on their order nor on how many
    // there are.
    std::string all;
    for (auto& e : world.Errors()) all += e + "\n";
    EXPECT_THAT(all, HasSubstr("no layer is named 'Nowhere'"));
    EXPECT_THAT(all, HasSubstr("unknown component type 'NoSuchComponent'"));
    EXPECT_THAT(all, HasSubstr("Holder.speed needs a number"));
    EXPECT_THAT(all, HasSubstr("Holder has no field 'nothing'"));
    EXPECT_THAT(all, HasSubstr("refers to 'ghost'"));
    EXPECT_THAT(all, HasSubstr("cannot load 'Data/Missing'"));
    EXPECT_TRUE(world.Find("A"));
    // The errors above cost the scene neither object A nor its Holder.
    EXPECT_TRUE(world.Find("A")->GetComponent<Holder>());
}

TEST_F(Documents, MissingOrUnsafeScenesAndSelfIncludingTemplatesAreRefused) {
    // The same scene loads by its plain name in the tests above; here the path that climbs out of
    // the folder is refused, not resolved.
    world.LoadScene("../scenes/Test_Refs");
    world.Step();
    world.LoadScene("Nope");
    world.Step();
    // At least two, since one failed load may report more than one line; the first and the last
    // are the ones checked.
    ASSERT_GE(world.Errors().size(), 2u);
    EXPECT_THAT(world.Errors()[0], HasSubstr("Refused"));
    EXPECT_THAT(world.Errors().back(), HasSubstr("'Nope'"));
    // A template that includes itself loads without the loop rather than recursing forever.
    auto loop = engine::Resources::Load<engine::Template>("Templates/Loop_pfb");
    ASSERT_TRUE(loop);
    // The child entry itself stays, as at(0) would throw without it; only its link to the template
    // is empty.
    EXPECT_FALSE(loop->Root().children.at(0).source);
}

TEST_F(Documents, CloneCopiesFieldsRemapsInnerReferencesAndCopiesGeneratedMeshes) {
    Object* outside = world.CreateObject("outside");
    Object* root = world.CreateObject("root");
    Object* child = world.CreateObject("child", root);
    auto* h = root->AddComponent<Holder>();
    Probe* probe = child->AddComponent<Probe>();
    probe->label = "inner";
    // These references cover the three cases a clone must tell apart: inside the tree (child and
    // its probe), outside it, and the root itself.
    h->target = child;
    h->probe = probe;
    h->targets = {outside, root};
    h->speed = 7;
    // A mesh made in code is copied with its holder, so that editing one text does not change the
    // other; one passed to ShareMeshOnClone stays shared.
    h->mesh = std::make_shared<engine::Mesh>("text");
    h->mesh->positions = {{0, 0, 0}};
    auto shared = std::make_shared<engine::Mesh>("model");
    engine::ShareMeshOnClone(shared);
    child->SetActive(false);

    Object* copy = world.Clone(*root);
    EXPECT_EQ(copy->Name(), "root(Clone)");
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_TRUE(hc);
    Object* childCopy = copy->Find("child");
    ASSERT_TRUE(childCopy);
    EXPECT_FALSE(childCopy->ActiveSelf());
    EXPECT_EQ(hc->target.Get(), childCopy);
    EXPECT_EQ(hc->probe.Get(), childCopy->GetComponent<Probe>());
    EXPECT_EQ(childCopy->GetComponent<Probe>()->label, "inner");
    EXPECT_EQ(hc->targets[0].Get(), outside) << "references out of the tree stay";
    EXPECT_EQ(hc->targets[1].Get(), copy);
    EXPECT_EQ(hc->speed, 7);
    // The original's flag is false, because AddComponent ran its OnCreate before target was set.
    // True here shows that the copy's fields were filled before its own hook ran.
    EXPECT_TRUE(hc->createdWithTarget);
    ASSERT_TRUE(hc->mesh);
    EXPECT_NE(hc->mesh, h->mesh);
    EXPECT_EQ(hc->mesh->positions.size(), 1u);
    hc->mesh = shared;
    Object* again = world.Clone(*copy);
    EXPECT_EQ(again->GetComponent<Holder>()->mesh, shared);
}

// A scene change lets go of what nothing holds. A template whose instances still live (the HUD, the hero, brought
// into the next scene as well) must stay loaded, or the next scene reads and uploads it all over again.
TEST_F(Documents, ATemplateStaysLoadedWhileAnInstanceOrACloneOfItLives) {
    // A weak pointer watches the template without keeping it loaded itself.
    std::weak_ptr<const engine::Template> held;
    Object* instance = nullptr;
    Object* clone = nullptr;
    {
        // The block drops this strong pointer at its end, leaving the instance and the clone as
        // the only holders the test knows of.
        auto crate = engine::Resources::Load<engine::Template>("Templates/Crate_pfb");
        ASSERT_TRUE(crate);
        held = crate;
        instance = world.Instantiate(*crate);
        clone = world.Clone(*instance);
    }
    engine::Resources::ReleaseUnused();
    ASSERT_FALSE(held.expired());
    EXPECT_EQ(held.lock(), engine::Resources::Load<engine::Template>("Templates/Crate_pfb")) << "still the cached one";
    instance->Destroy();
    // Destroy takes effect at the end of a step, so ReleaseUnused has to come after it to see the
    // holder gone.
    world.Step();
    engine::Resources::ReleaseUnused();
    EXPECT_FALSE(held.expired()) << "the clone holds it too";
    clone->Destroy();
    world.Step();
    engine::Resources::ReleaseUnused();
    EXPECT_TRUE(held.expired()) << "once no instance is left it goes";
}
