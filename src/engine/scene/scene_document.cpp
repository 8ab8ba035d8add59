// Scene and template documents: JSON in, object descriptions out.

#include "engine/scene/scene_document.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/layers.h"
#include "engine/scene/rotation.h"

namespace engine {

using nlohmann::json;

// The error text is written only on failure; callers test is_discarded() on the result.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return json(json::value_t::discarded);
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // No callback is given; the first flag turns on exceptions, whose message ends up in the
        // error text, and the second lets comments through.
        return json::parse(text.str(), nullptr, true, true);
    } catch (const json::exception& e) {
        error = file.string() + " is not valid JSON: " + e.what();
        return json(json::value_t::discarded);
    }
}

namespace {

// Templates being read, innermost last, so that a template that includes itself is refused, not followed.
std::vector<std::string>& TemplatesBeingRead() {
    static std::vector<std::string> stack;
    return stack;
}

// Gathers problems instead of stopping at the first, so one pass over a document can report
// several. The list belongs to the caller and must outlive the context.
struct ParseContext {
    std::string origin;
    std::vector<std::string>& problems;
    void Problem(const std::string& where, const std::string& message) {
        // The place brings its own separator, as in "'door': ", so the parts are joined as they
        // are.
        problems.push_back(origin + ": " + where + message);
    }
};

// Takes an array of exactly N numbers. With N = 3, both [1, 2] and [1, "2", 3] give nullopt, so a
// caller never stores a half-read vector.
template <int N>
std::optional<glm::vec<N, float>> ReadVec(const json& v) {
    if (!v.is_array() || v.size() != N) return std::nullopt;
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) return std::nullopt;
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return out;
}

void ParseComponent(const json& j, ComponentDescription& c, const std::string& where, ParseContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Problem(where, "a component needs a \"type\"");
        // The type is still empty here, which is how ParseObject recognises the entry and drops
        // it.
        return;
    }
    c.type = j["type"].get<std::string>();
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            if (value.is_boolean())
                c.enabled = value.get<bool>();
            else
                ctx.Problem(where, c.type + ": \"enabled\" needs true or false");
        } else if (key == "fields") {
            // Copied into shared storage, so the fields stay valid after the parsed document is
            // gone.
            if (value.is_object())
                c.fields = std::make_shared<const json>(value);
            else
                ctx.Problem(where, c.type + ": \"fields\" needs an object");
        } else {
            ctx.Problem(where, c.type + ": unknown key \"" + key + "\"");
        }
    }
}

// Fills one description and calls itself for the children. A value of the wrong kind is reported
// and its member keeps what it had, so the remaining keys are still read.
void ParseObject(const json& j, ObjectDescription& d, ParseContext& ctx, bool isTemplateRoot) {
    if (!j.is_object()) {
        ctx.Problem("", "an object must be a JSON object");
        return;
    }
    // Labels the object in messages by its name, else its id, else a question mark: an object with
    // only the id "door" is reported as 'door'.
    std::string where = "'" + j.value("name", j.value("id", std::string("?"))) + "': ";
    for (auto& item : j.items()) {
        const std::string& key = item.key();
        const json& value = item.value();
        auto bad = [&](const char* expected) { ctx.Problem(where, "\"" + key + "\" needs " + expected); };
        if (key == "id") {
            if (value.is_string())
                d.id = value.get<std::string>();
            else
                bad("a string");
        } else if (key == "name") {
            if (value.is_string())
                d.name = value.get<std::string>();
            else
                bad("a string");
        } else if (key == "tag") {
            if (value.is_string())
                d.tag = value.get<std::string>();
            else
                bad("a string");
        } else if (key == "layer") {
            // A whole number outside the range fails this test and, not being a string, reaches
            // the last branch: 32 is reported and the layer stays as it was.
            if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 31) {
                d.layer = value.get<int>();
            } else if (value.is_string()) {
                int layer = Layers::FromName(value.get<std::string>());
                if (layer < 0)
                    ctx.Problem(where, "no layer is named '" + value.get<std::string>() + "' in layers.json");
                else
                    d.layer = layer;
            } else {
                bad("a layer number from 0 to 31 or a layer name");
            }
        } else if (key == "active") {
            if (value.is_boolean())
                d.active = value.get<bool>();
            else
                bad("true or false");
        } else if (key == "position" || key == "rotation" || key == "scale") {
            // The three keys share one shape, but rotation is written as Euler angles in degrees
            // and stored as a quaternion: [0, 90, 0] is a quarter turn about y.
            auto v = ReadVec<3>(value);
            if (!v)
                bad("[x, y, z]");
            else if (key == "position")
                d.position = *v;
            else if (key == "rotation")
                d.rotation = QuatFromEuler(*v);
            else
                d.scale = *v;
        } else if (key == "template") {
            if (!value.is_string()) {
                bad("a resource path");
                continue;
            }
            // Stored before the checks, so the path remains in the description even when the
            // template is refused or missing.
            d.sourcePath = value.get<std::string>();
            auto& reading = TemplatesBeingRead();
            // Loading a template can run the reader from RegisterSceneKinds, which calls FromJson
            // and so comes back here. If a names b and b names a, the stack holds a and b while b
            // is read, and the second a is refused before it is loaded.
            if (std::find(reading.begin(), reading.end(), d.sourcePath) != reading.end()) {
                ctx.Problem(where, "the template '" + d.sourcePath + "' includes itself");
            } else if (!Resources::IsSafePath(d.sourcePath)) {
                ctx.Problem(where, "the template path '" + d.sourcePath + "' leaves the content folder");
            } else {
                d.source = Resources::Load<Template>(d.sourcePath);
                if (!d.source) ctx.Problem(where, "missing template '" + d.sourcePath + "'");
            }
        } else if (key == "components") {
            if (!value.is_array()) {
                bad("a list");
                continue;
            }
            // The new entry is passed by reference, which holds because ParseComponent does not
            // grow this list.
            for (const json& c : value) ParseComponent(c, d.components.emplace_back(), where, ctx);
            // Entries that were left without a type are removed once the whole list has been read.
            std::erase_if(d.components, [](const ComponentDescription& c) { return c.type.empty(); });
        } else if (key == "children") {
            if (!value.is_array()) {
                bad("a list");
                continue;
            }
            // The recursion grows only the lists inside the new child, so the reference to it
            // stays valid throughout the call.
            for (const json& c : value) ParseObject(c, d.children.emplace_back(), ctx, false);
        } else if (key == "template_version" && isTemplateRoot) {
            // Accepted only at the root of a template; in a scene object or a child the same key
            // is reported as unknown. Another version is reported, but reading goes on.
            if (value != 1) bad("1 (this game reads version 1)");
        } else {
            ctx.Problem(where, "unknown key \"" + key + "\"");
        }
    }
}

// "props/door" gives "door"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Returns nullptr only when the document is no object or lacks the version key. Other faults are
// added to the problems and the template is still returned, so a caller has to look at both.
std::shared_ptr<Template> Template::FromJson(const json& document, std::string name, std::string origin,
                                             std::vector<std::string>& problems) {
    if (!document.is_object() || !document.contains("template_version")) {
        problems.push_back(origin + ": not a template document (it has no \"template_version\")");
        return nullptr;
    }
    ParseContext ctx{origin, problems};
    ObjectDescription root;
    // Pushed before the objects are read, because ParseObject checks each template path against
    // this stack.
    TemplatesBeingRead().push_back(origin);
    ParseObject(document, root, ctx, true);
    TemplatesBeingRead().pop_back();
    return std::make_shared<Template>(std::move(name), std::move(root), std::move(origin));
}

bool ParseScene(const json& document, const std::string& origin, SceneDescription& out,
                std::vector<std::string>& problems) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        problems.push_back(origin + ": not a scene document (it needs an \"objects\" list)");
        return false;
    }
    ParseContext ctx{origin, problems};
    for (auto& [key, value] : document.items()) {
        // A known key, passed over so that it is not reported as unknown; its value is not used
        // here.
        if (key == "name") continue;
        if (key == "objects") {
            for (const json& o : value) ParseObject(o, out.objects.emplace_back(), ctx, false);
        } else if (key == "environment" && value.is_object()) {
            SceneEnvironment& env = out.environment;
            for (auto& [k, v] : value.items()) {
                // Starts as true so that an unknown key gets its own message and not a second one
                // about its value.
                bool ok = true;
                if (k == "ambient" || k == "fogColor") {
                    auto c = ReadVec<3>(v);
                    // The assignment inside the condition records whether the value could be read;
                    // only then is the member chosen by the key overwritten.
                    if ((ok = c.has_value())) (k == "ambient" ? env.ambient : env.fogColor) = *c;
                } else if (k == "clearColor") {
                    auto c = ReadVec<4>(v);
                    if ((ok = c.has_value())) env.clearColor = *c;
                } else if (k == "fogStart" || k == "fogEnd") {
                    if ((ok = v.is_number())) (k == "fogStart" ? env.fogStart : env.fogEnd) = v.get<float>();
                } else {
                    ctx.Problem("environment: ", "unknown key \"" + k + "\"");
                }
                if (!ok) ctx.Problem("environment: ", "\"" + k + "\" has a value of the wrong kind");
            }
        } else {
            ctx.Problem("", "unknown key \"" + key + "\"");
        }
    }
    return true;
}

namespace {
std::string& TheSceneSet() {
    // Built on the first call, so setting it from another source's static initialiser works too.
    // The list of preparers below follows the same pattern.
    static std::string set;
    return set;
}

std::vector<ScenePreparer>& ScenePreparers() {
    static std::vector<ScenePreparer> preparers;
    return preparers;
}

// Every object of a scene, its children's children included, each after the one that holds it.
std::vector<const json*> ObjectsIn(const json& document) {
    std::vector<const json*> found;
    std::vector<const json*> objects;
    // This runs before ParseScene has checked the document, so a missing or misshapen list is
    // passed over here without a message. The pointers collected lead into the document and hold
    // only while it lives unchanged.
    if (auto o = document.find("objects"); o != document.end() && o->is_array())
        for (const json& object : *o) objects.push_back(&object);
    // An explicit stack, last in first out: for the list A, B where A holds A1, the result is B,
    // A, A1.
    while (!objects.empty()) {
        const json* o = objects.back();
        objects.pop_back();
        if (!o->is_object()) continue;
        found.push_back(o);
        if (auto c = o->find("children"); c != o->end() && c->is_array())
            for (const json& child : *c) objects.push_back(&child);
    }
    return found;
}

// The templates a scene's objects are made from, so that their models can be made ready together.
std::vector<std::string> TemplatesNamedIn(const json& document) {
    // A path is listed once for each object that names it, so repeats are kept. Templates named
    // inside other templates are not followed.
    std::vector<std::string> paths;
    for (const json* o : ObjectsIn(document))
        if (auto t = o->find("template"); t != o->end() && t->is_string()) paths.push_back(t->get<std::string>());
    return paths;
}
}  // namespace

void SetSceneSet(std::string set) { TheSceneSet() = std::move(set); }
// Preparers run in the order they were added, at each scene load that gets as far as a parsed
// document.
void AddScenePreparer(ScenePreparer preparer) { ScenePreparers().push_back(std::move(preparer)); }

// Searches in the order that ObjectsIn gives and stops at the first match. The result points into
// the document, or at a shared empty object, so it must not be kept longer than the document.
const json* FindComponentFields(const json& document, std::string_view type) {
    static const json none = json::object();
    for (const json* o : ObjectsIn(document)) {
        auto cs = o->find("components");
        if (cs == o->end() || !cs->is_array()) continue;
        for (const json& c : *cs) {
            // For an entry that is not an object, end() stands for "not found", so the next line
            // skips it like one without a type.
            auto t = c.is_object() ? c.find("type") : c.end();
            if (t == c.end() || !t->is_string() || t->get_ref<const std::string&>() != type) continue;
            auto f = c.find("fields");
            return f != c.end() && f->is_object() ? &*f : &none;
        }
    }
    return nullptr;
}
const std::string& SceneSet() { return TheSceneSet(); }

// Reads the file, gets the templates ready, parses, and only then touches the scene and the world.
// Each early return reports its reason and leaves the scene's environment as it was.
bool LoadSceneDocument(World& world, std::string_view name, Scene& into) {
    std::string origin = "scenes/" + std::string(name) + ".json";
    // With the set "hard", the name "Cave" becomes scenes/hard/Cave.json if that file exists and
    // scenes/Cave.json otherwise. The name is checked before it is used to probe the disk; a
    // refused name is reported further down, whether or not a set is chosen.
    if (const std::string& set = SceneSet(); !set.empty() && Resources::IsSafePath(name)) {
        std::string variant = "scenes/" + set + "/" + std::string(name) + ".json";
        std::error_code ec;
        // The error code overload does not throw on a file system error; such an error counts as
        // no variant.
        if (std::filesystem::is_regular_file(Resources::Root() / variant, ec)) origin = variant;
    }
    if (!Resources::IsSafePath(name)) {
        world.ReportError("Refused the scene name '" + std::string(name) + "': it must stay inside the content folder");
        return false;
    }
    std::string error;
    json document = ReadJsonFile(Resources::Root() / origin, error);
    if (document.is_discarded()) {
        world.ReportError("Cannot load the scene '" + std::string(name) + "': " + error);
        return false;
    }
    // This has to come before ParseScene, which loads each template as it meets it. Preparers
    // receive the same list and may add paths to it, so they run before Prepare is given the
    // result.
    std::vector<std::string> templates = TemplatesNamedIn(document);
    for (const ScenePreparer& prepare : ScenePreparers()) prepare(document, templates);
    Resources::Prepare<Template>(templates);
    SceneDescription scene;
    std::vector<std::string> problems;
    bool ok = ParseScene(document, origin, scene, problems);
    // Reported before the result is tested, so that the reason for a rejected document is not
    // lost.
    for (std::string& p : problems) world.ReportError(std::move(p));
    if (!ok) return false;
    into.SetEnvironment(scene.environment);
    BuildDocument(world, scene.objects, origin);
    return true;
}

// The .json extension belongs to both kinds, so the type asked for decides whether a file is
// parsed as a template or kept as text.
void RegisterSceneKinds() {
    Resources::RegisterKind<Template>(
        {".json"}, [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<Template> {
            std::string error;
            json document = ReadJsonFile(file, error);
            if (document.is_discarded()) {
                log::Error(error);
                return nullptr;
            }
            std::vector<std::string> problems;
            // The resource path serves as the origin: it starts each message, and it is the entry
            // against which ParseObject compares nested template paths.
            auto t = Template::FromJson(document, LastPart(path), std::string(path), problems);
            // There is no world to report to here, so problems go to the log, including those of a
            // template that is still returned.
            for (const std::string& p : problems) log::Error(p);
            return t;
        });
    Resources::RegisterKind<TextAsset>(
        {".xml", ".txt", ".json"},
        [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<TextAsset> {
            std::ifstream in(file, std::ios::binary);
            if (!in) return nullptr;
            std::stringstream text;
            text << in.rdbuf();
            // The text is kept as read, without parsing, so even a .json file with errors in it
            // loads as a TextAsset.
            return std::make_shared<TextAsset>(LastPart(path), text.str());
        });
}

}  // namespace engine
