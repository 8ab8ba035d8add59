#pragma once
// Reading scene and template documents and binding their fields; shared by the loader, the world and the
// content check.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

/// Teaches Resources the kinds this folder reads: Template (.json) and TextAsset (.xml, .txt, .json).
void RegisterSceneKinds();

/// The default scene loader: "scenes/<name>.json" under the content folder, or "scenes/<set>/<name>.json" when a
/// scene set is chosen and holds a scene of that name.
bool LoadSceneDocument(World& world, std::string_view name, Scene& into);

/// Game code that knows which templates a scene makes in its starts (the monsters that a wave puts in a map from
/// the start) names them from the scene's document, so that their models are parsed side by side with the scene's
/// own, before it is built, rather than in a second round after it.
using ScenePreparer = std::function<void(const nlohmann::json& document, std::vector<std::string>& templates)>;
void AddScenePreparer(ScenePreparer preparer);
/// For a preparer: the fields of the document's first component of the type (an empty object when it sets none),
/// or nullptr when no object of the document has one.
const nlohmann::json* FindComponentFields(const nlohmann::json& document, std::string_view type);
/// Chooses the scene set that names are looked up in first; empty for the plain set.
void SetSceneSet(std::string set);
const std::string& SceneSet();

/// Reads a JSON file that may hold comments; a discarded (invalid) value when it cannot.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, std::string& error);

struct SceneDescription {
    SceneEnvironment environment;
    std::vector<ObjectDescription> objects;
};
/// false when the document is not a scene at all; smaller problems go to `problems`.
bool ParseScene(const nlohmann::json& document, const std::string& origin, SceneDescription& out,
                std::vector<std::string>& problems);

/// What binding asks of its caller: where references and assets go.
class BindTarget {
public:
    virtual ~BindTarget() = default;
    virtual void Problem(std::string message) = 0;
    /// A reference by local id to resolve once every object of the document exists. `componentType` is empty
    /// for an object reference.
    virtual void Reference(void* slot, const FieldInfo& field, std::string id, std::string componentType) = 0;
    /// An asset by resource path; the loader loads it, the content check only looks for it.
    virtual std::shared_ptr<void> Asset(const FieldInfo& field, const std::string& path) = 0;
};

/// Builds the objects of a scene document into the world; problems go to World::ReportError.
void BuildDocument(World& world, const std::vector<ObjectDescription>& objects, const std::string& origin);

/// Binds {"field": value, ...} into a component through its schema; `typeName` names it in problems.
void BindFields(Component& component, const std::string& typeName, const nlohmann::json& fields, BindTarget& target);

}  // namespace engine
