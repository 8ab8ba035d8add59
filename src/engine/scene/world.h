#pragma once
// The world owns every object and runs the step:
//   touches; start new components; fixed steps; update in creation order; waiting steps; animation and clip
//   events; late update; destroy the doomed; load requested scenes.
// New components are started again before animation and before late update, but get their first update in the
// next step, so a dialog never sees the touch that opened it.
//
// One world exists at a time (World::Current()); game code reaches it through its component or object.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
class Template;

/// The light and fog that a scene document sets for drawing.
struct SceneEnvironment {
    glm::vec3 ambient{0.4f, 0.4f, 0.4f};
    glm::vec3 fogColor{0.5f, 0.5f, 0.5f};
    float fogStart = 0;
    float fogEnd = 0;  // no fog while fogEnd <= fogStart
    glm::vec4 clearColor{0, 0, 0, 1};
};

/// One loaded scene: its name and its root objects.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }
    const SceneEnvironment& Environment() const { return environment; }
    void SetEnvironment(const SceneEnvironment& value) { environment = value; }

private:
    friend class World;
    friend struct WorldAccess;
    std::string name;
    SceneEnvironment environment;
};

/// A phase of the step that an engine module hooks into, so that the scene needs no link to it: the animation,
/// between the update and the late update.
enum class StepPhase { Animation };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // Objects.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    /// Instantiates a template; the copy is named after the template plus "(Clone)".
    Object* Instantiate(const Template& source, Object* parent = nullptr);
    Object* Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                        Object* parent = nullptr);
    /// Copies a live object with its components and generated meshes; references inside the copy are remapped
    /// to the copy.
    Object* Clone(const Object& original, Object* parent = nullptr);
    /// The first active object with that name; a path "a/b" starts from a root. nullptr when none.
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Object* root : Roots())
            if (root->ActiveSelf())
                if (auto* t = root->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Object* root : Roots())
            if (root->ActiveSelf())
                for (T* t : root->GetComponentsInChildren<T>()) out.push_back(t);
        return out;
    }
    /// Root objects in creation order, across all loaded scenes and the kept objects.
    std::vector<Object*> Roots() const;

    // Scenes. Loading happens at the end of the step in which it is asked.
    /// Replaces every scene (kept objects stay): all old destroy hooks, then all creation hooks, then the starts.
    void LoadScene(std::string_view name);
    /// Adds a scene over the current one; the current scene's name stays as it was.
    void LoadSceneOnTop(std::string_view name);
    /// The name of the scene loaded last without "on top".
    const std::string& CurrentSceneName() const;
    bool IsSceneLoaded(std::string_view name) const;
    /// True while destroy hooks run because their scene is unloading.
    bool IsUnloading() const { return unloading; }
    /// True while destroy hooks run because the game quits.
    bool IsQuitting() const { return quitting; }
    /// What a replaced scene freed goes back to the system at once; a host that draws asks for it after its next
    /// picture instead, when the decoded pictures that the new scene uploads are free as well.
    void ReturnMemoryAfterPictures() { memoryAfterPictures = true; }
    /// Whether a scene was replaced since the last call, for that host.
    bool TakeMemoryToReturn() { return std::exchange(memoryToReturn, false); }
    /// Where scene files are found and how a name maps to one; set by the host.
    void SetSceneLoader(std::function<bool(World&, std::string_view name, Scene& into)> loader);

    // The step.
    /// Runs one step of the loop above.
    void Step();
    /// Destroys everything, calling every destroy hook with IsQuitting() set.
    void Quit();
    void SetApplicationPaused(bool paused);
    /// Engine modules register their work for a phase of the step; called in registration order.
    void OnPhase(StepPhase phase, std::function<void()> work);

    /// Errors that the loop met (bad scene, unknown component); the host reports them.
    const std::vector<std::string>& Errors() const { return errors; }
    void ReportError(std::string message);

    /// The scene that objects created at run time join: the one loaded last without "on top".
    Scene* ActiveScene() const;

private:
    friend class Object;
    friend class Component;
    friend struct WorldAccess;
    struct Impl;
    std::unique_ptr<Impl> impl;
    bool unloading = false;
    bool quitting = false;
    bool memoryAfterPictures = false, memoryToReturn = false;
    std::vector<std::string> errors;
};

}  // namespace engine
