#pragma once
// Loads content by resource path, relative to the content folder: "FBX/Character/Hero/Hero_pfb",
// "Fonts/OrvekFont_EnemyHurt_M", "Data/MonsterAtlas". The kind asked for picks the file:
//   Template   <path>.json (a template document) or <path>.glb (a model)
//   Material   <path>.json (a material document)
//   Texture    <path>.png
//   TextAsset  <path>.xml, <path>.txt or <path>.json
//   AudioClip  <path>.ogg or <path>.wav
// Assets are cached and shared while referenced. A missing or damaged file logs an error naming the file and
// answers nullptr; a path that would leave the content folder (absolute, "..", a backslash) is refused the same way.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// Plain text from the content folder (XML tables, font metrics, documents).
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    const std::string& Name() const { return name; }
    const std::string& Text() const { return text; }

private:
    std::string name;
    std::string text;
};

class Resources {
public:
    /// The content folder; set once by the host (or a test) before anything loads.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
    }
    /// As Load, for code that knows the kind only at run time (a scene field of a declared asset class).
    static std::shared_ptr<void> Load(std::type_index kind, std::string_view path) { return LoadAny(kind, path); }
    /// Whether a resource of that kind exists, without logging.
    template <class T>
    static bool Exists(std::string_view path) {
        return !FindFile(std::type_index(typeid(T)), path).empty();
    }

    /// Whether a resource of that kind is loaded and held by the cache, so that Load returns it at once.
    template <class T>
    static bool IsCached(std::string_view path) {
        return IsCached(std::type_index(typeid(T)), path);
    }
    static bool IsCached(std::type_index kind, std::string_view path);

    /// The file for a path and kind, or empty when there is none or the path is refused.
    static std::filesystem::path FindFile(std::type_index kind, std::string_view path);
    /// Whether some module has taught the cache this kind.
    static bool KnowsKind(std::type_index kind);
    /// Whether a resource path stays inside the content folder.
    static bool IsSafePath(std::string_view path);

    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string_view path)>;
    /// Engine modules teach the cache a kind: its file extensions in order of preference, and how to read one.
    /// Teaching a known kind more extensions adds them after the others (a known extension gets the new loader),
    /// so that templates read from .json here and from .glb in the renderer.
    /// A loader answers nullptr on a damaged file after logging what was wrong.
    static void RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader);
    template <class T>
    static void RegisterKind(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string_view)> load) {
        RegisterKind(
            std::type_index(typeid(T)), std::move(extensions),
            [load](const std::filesystem::path& f, std::string_view p) -> std::shared_ptr<void> { return load(f, p); });
    }

    /// A kind may also teach the cache to get ready for several loads at once (models parsed side by side):
    /// Prepare hands it the paths about to be loaded, and is a no-op for a kind that has no preparer.
    using Preparer = std::function<void(const std::vector<std::string>& paths)>;
    static void RegisterPreparer(std::type_index kind, Preparer prepare);
    template <class T>
    static void Prepare(const std::vector<std::string>& paths) {
        Prepare(std::type_index(typeid(T)), paths);
    }
    static void Prepare(std::type_index kind, const std::vector<std::string>& paths);

    /// Hands the cache an asset that a loader made on the side (the clips of a model it read for its meshes), so
    /// that loading it by its path finds it ready instead of reading the file again. One already cached stays.
    template <class T>
    static void Offer(std::string_view path, std::shared_ptr<T> asset) {
        OfferAny(std::type_index(typeid(T)), path, std::move(asset));
    }

    /// Drops cached assets that nothing else holds.
    static void ReleaseUnused();
    static void ClearCache();

private:
    static std::shared_ptr<void> LoadAny(std::type_index kind, std::string_view path);
    static void OfferAny(std::type_index kind, std::string_view path, std::shared_ptr<void> asset);
};

}  // namespace engine
