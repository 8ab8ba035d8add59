/*
 * Walks the .json files under a folder in sorted order, treats each as a scene, template, material
 * or clip, and gathers lines of text about problems instead of stopping at the first. Scenes and
 * templates share one path: the document's ids are collected, then a Checker has each component's
 * fields bound to a throwaway component and receives the problems, references and assets through
 * callbacks. Clips are held against the event names that registered components declare.
 * Resources::Root is shared state, pointed at the folder for the whole run, added checks included,
 * and then put back.
 */
#include "engine/assets/content_check.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_document.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The list is built on first use, so AddContentCheck also works from another file's static
// initialiser.
std::vector<ContentCheck>& ExtraChecks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

// Extensions to look for when no module in this program has registered a kind (a check built without the
// renderer or the audio).
std::vector<std::string> FallbackExtensions(FieldType type) {
    switch (type) {
        case FieldType::TextAssetRef:
            return {".xml", ".txt", ".json"};
        case FieldType::MaterialRef:
            return {".json"};
        case FieldType::TextureRef:
            return {".png"};
        case FieldType::TemplateRef:
            return {".json", ".glb"};
        case FieldType::AudioClipRef:
            return {".ogg", ".wav"};
        case FieldType::MeshRef:
            return {".glb"};
        default:
            return {};
    }
}

// A path that IsSafePath refuses counts as missing and is never joined to the root. For a
// registered kind the answer of Resources is final; otherwise the exact path is tried, then each
// fallback extension, so the texture "walls/brick" is also looked for as "walls/brick.png".
bool AssetExists(FieldType type, const std::type_info* kind, const std::string& path) {
    if (!Resources::IsSafePath(path)) return false;
    if (kind && Resources::KnowsKind(std::type_index(*kind)))
        return !Resources::FindFile(std::type_index(*kind), path).empty();
    std::error_code ec;
    if (fs::is_regular_file(Resources::Root() / path, ec)) return true;
    for (const std::string& ext : FallbackExtensions(type))
        if (fs::is_regular_file(Resources::Root() / (path + ext), ec)) return true;
    return false;
}

// The ids of one document and the component types on each.
using Scope = std::map<std::string, std::vector<std::string>, std::less<>>;

// An object without an id adds no entry, but its children are still visited. If an id occurs
// twice, the component types of both objects end up in one entry.
void CollectIds(const ObjectDescription& d, Scope& scope) {
    if (!d.id.empty()) {
        std::vector<std::string>& types = scope[d.id];
        // An object made from a template also has the components on the template's root, so a
        // reference to one of those must be found too. Ids inside the template are not added to
        // this scope.
        if (d.source)
            for (const ComponentDescription& c : d.source->Root().components) types.push_back(c.type);
        for (const ComponentDescription& c : d.components) types.push_back(c.type);
    }
    for (const ObjectDescription& child : d.children) CollectIds(child, scope);
}

// Acts as the target that BindFields reports to. It holds references to the scope and the problem
// list, so both must outlive it.
class Checker final : public BindTarget {
public:
    Checker(std::string file, const Scope& scope, std::vector<std::string>& problems)
        : file(std::move(file)), scope(scope), problems(problems) {}

    void Check(const ObjectDescription& d) {
        where = d.name.value_or(d.source ? d.source->Name() : d.id.empty() ? "?" : d.id);
        for (const ComponentDescription& c : d.components) {
            // The component exists only to have its fields bound and is destroyed at the end of
            // the iteration. An unknown type is reported and skipped, and the object's other
            // components are still checked.
            std::unique_ptr<Component> scratch = ComponentRegistry::Instance().Create(c.type);
            if (!scratch) {
                Problem("unknown component type '" + c.type + "'");
                continue;
            }
            if (c.fields) BindFields(*scratch, c.type, *c.fields, *this);
        }
        for (const ObjectDescription& child : d.children) {
            Check(child);
            where = d.name.value_or(d.source ? d.source->Name() : d.id.empty() ? "?" : d.id);
        }
    }

    void Problem(std::string message) override { problems.push_back(file + ": '" + where + "': " + message); }

    // Stores nothing in the field; it only judges the reference. The id is looked up first, then
    // the component type on that object, then whether the type is registered, and last whether the
    // field accepts it. The registry test must precede the accepts call, which dereferences a
    // newly created component.
    void Reference(void*, const FieldInfo& field, std::string id, std::string componentType) override {
        auto it = scope.find(id);
        if (it == scope.end()) {
            Problem(field.name + " refers to '" + id + "', which is not in this document");
        } else if (!componentType.empty()) {
            if (std::find(it->second.begin(), it->second.end(), componentType) == it->second.end())
                Problem(field.name + " refers to a " + componentType + " on '" + id + "', which has none");
            else if (!ComponentRegistry::Instance().Has(componentType))
                Problem(field.name + " refers to the unknown component type '" + componentType + "'");
            else if (field.accepts && !field.accepts(*ComponentRegistry::Instance().Create(componentType)))
                Problem(field.name + " cannot hold a " + componentType);
        }
    }

    // Checks only that the file can be found and loads nothing, hence the null result.
    std::shared_ptr<void> Asset(const FieldInfo& field, const std::string& path) override {
        if (!AssetExists(field.type, field.assetKind, path)) Problem(field.name + ": missing resource '" + path + "'");
        return nullptr;
    }

private:
    std::string file;
    const Scope& scope;
    std::vector<std::string>& problems;
    std::string where;
};

// All ids are collected before any object is checked, so a reference may point to an object that
// comes later in the document or under another root.
void CheckObjects(const std::string& file, const std::vector<const ObjectDescription*>& roots,
                  std::vector<std::string>& problems) {
    Scope scope;
    for (const ObjectDescription* d : roots) CollectIds(*d, scope);
    Checker checker(file, scope, problems);
    for (const ObjectDescription* d : roots) checker.Check(*d);
}

// Creates one component of each registered type to read its schema, as the events are described
// per component. The set merges names that several types share.
std::set<std::string> DeclaredEvents() {
    std::set<std::string> events;
    for (const std::string& name : ComponentRegistry::Instance().Names()) {
        std::unique_ptr<Component> c = ComponentRegistry::Instance().Create(name);
        if (!c) continue;
        Schema schema = Schema::Of(*c);
        for (const EventInfo& e : schema.Events()) events.insert(e.name);
    }
    return events;
}

// A clip without events has nothing to check here. A bad event is reported and the loop goes on,
// so one run lists them all.
void CheckClip(const std::string& file, const json& doc, const std::set<std::string>& events,
               std::vector<std::string>& problems) {
    if (!doc.contains("events")) return;
    if (!doc["events"].is_array()) {
        problems.push_back(file + ": \"events\" needs a list");
        return;
    }
    for (const json& e : doc["events"]) {
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
            problems.push_back(file + ": an event needs a \"function\"");
            continue;
        }
        std::string name = e["function"].get<std::string>();
        if (!events.count(name)) problems.push_back(file + ": no component answers the event '" + name + "'");
    }
}

// The caller must have seen that "material" exists, because operator[] on a const json requires
// the key. The texture is optional and is looked up without a kind, so the fallback extensions for
// textures apply.
void CheckMaterial(const std::string& file, const json& doc, std::vector<std::string>& problems) {
    const json& m = doc["material"];
    if (!m.is_object()) {
        problems.push_back(file + ": \"material\" needs an object");
        return;
    }
    if (m.contains("texture")) {
        if (!m["texture"].is_string())
            problems.push_back(file + ": \"texture\" needs a resource path");
        else if (!AssetExists(FieldType::TextureRef, nullptr, m["texture"].get<std::string>()))
            problems.push_back(file + ": missing texture '" + m["texture"].get<std::string>() + "'");
    }
}

}  // namespace

// Checks run in the order they were added, and one added twice runs twice.
void AddContentCheck(ContentCheck check) { ExtraChecks().push_back(std::move(check)); }

std::vector<std::string> CheckContent(const fs::path& assetsFolder) {
    std::vector<std::string> problems;
    fs::path previousRoot = Resources::Root();
    // AssetExists resolves paths against this root, so it has to be set before any document is
    // checked.
    Resources::SetRoot(assetsFolder);
    std::set<std::string> events = DeclaredEvents();

    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(assetsFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) problems.push_back(assetsFolder.string() + ": cannot list the folder: " + ec.message());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    for (const fs::path& path : files) {
        std::string file = path.lexically_relative(assetsFolder).generic_string();
        // Skips only the one at the top of the folder; the comparison is with the whole relative
        // path.
        if (file == "layers.json") continue;
        std::string error;
        json doc = ReadJsonFile(path, error);
        if (doc.is_discarded()) {
            problems.push_back(error);
            continue;
        }
        // A scene is known by its folder, and this test comes first. Templates and materials are
        // known by a member they contain, and a clip by its file name only if neither member is
        // there.
        if (file.rfind("scenes/", 0) == 0) {
            SceneDescription scene;
            if (!ParseScene(doc, file, scene, problems)) continue;
            std::vector<const ObjectDescription*> roots;
            for (const ObjectDescription& d : scene.objects) roots.push_back(&d);
            CheckObjects(file, roots, problems);
        } else if (doc.is_object() && doc.contains("template_version")) {
            // Named by its resource path, as other documents name it, so that one including itself is seen.
            auto t = Template::FromJson(doc, path.stem().string(), file.substr(0, file.size() - 5), problems);
            if (t) CheckObjects(file, {&t->Root()}, problems);
        } else if (doc.is_object() && doc.contains("material")) {
            CheckMaterial(file, doc, problems);
        } else if (file.ends_with(".anim.json")) {
            CheckClip(file, doc, events, problems);
        }
    }
    // Runs while the root still points at the assets folder, so these checks can use Resources as
    // the ones above do.
    for (const ContentCheck& check : ExtraChecks()) check(assetsFolder, events, problems);
    Resources::SetRoot(previousRoot);
    return problems;
}

}  // namespace engine
