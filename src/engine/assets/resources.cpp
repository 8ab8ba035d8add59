/*
 * Turns a kind and a content path into a shared asset, using one process-wide store of root
 * folder, known kinds and cached assets. Modules first register extensions and a loader for a
 * kind; LoadAny then answers from the cache or lets Locate choose a file and its loader, runs the
 * loader and caches the result. Assets are held as shared_ptr<void>, and the type_index in the
 * cache key is what makes the cast back in the typed Load valid. The cache is itself an owner, so
 * an asset lives until ReleaseUnused, ClearCache or SetRoot drops it and no one else holds it.
 */
#include "engine/assets/resources.h"

#include <map>
#include <system_error>
#include <unordered_map>

#include "engine/assets/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_document.h"

namespace engine {

namespace {

struct Kind {
    std::vector<std::pair<std::string, Resources::Loader>> byExtension;  // in order of preference
    Resources::Preparer prepare;
};

struct Store {
    std::filesystem::path root;
    std::unordered_map<std::type_index, Kind> kinds;
    // The key holds the path as it was asked for, so "Textures/Ground" and "Textures/Ground.png"
    // are two entries even if they come from the same file.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> cache;
};

// Local statics, so that a registration made during static initialisation, such as the one for
// AudioClip, finds the store built.
Store& TheStore() {
    static Store store;
    static bool builtins = false;
    if (!builtins) {
        // Set before the call: a RegisterKind made from inside it comes back here and must not
        // start it again.
        builtins = true;
        RegisterSceneKinds();
    }
    return store;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    // The length is tested first, because the subtraction would wrap for a tail longer than the
    // text and substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool IsRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    Store& s = TheStore();
    s.root = std::move(root);
    // Cache keys do not include the root, so assets of the old folder would otherwise be returned
    // for paths in the new one.
    s.cache.clear();
    Layers::Reload();
}

const std::filesystem::path& Resources::Root() { return TheStore().root; }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Empty and "." parts are refused as well, which rules out "Data//Atlas", "Data/" and
        // "./Data" as further spellings, and so further cache keys, of one file.
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void Resources::RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader) {
    Kind& k = TheStore().kinds[kind];
    for (std::string& ext : extensions) {
        bool replaced = false;
        for (auto& [known, load] : k.byExtension)
            if (known == ext) {
                // The new loader takes the old one's place in the order. A kind that knows .json
                // and is taught .json and .glb ends with .json first, newly loaded, and .glb
                // second.
                load = loader;
                replaced = true;
            }
        if (!replaced) k.byExtension.emplace_back(std::move(ext), loader);
    }
}

void Resources::RegisterPreparer(std::type_index kind, Preparer prepare) {
    TheStore().kinds[kind].prepare = std::move(prepare);
}

void Resources::Prepare(std::type_index kind, const std::vector<std::string>& paths) {
    Store& s = TheStore();
    auto it = s.kinds.find(kind);
    if (it == s.kinds.end() || !it->second.prepare || paths.empty()) return;
    // Copied: preparing may teach the cache other kinds.
    Preparer prepare = it->second.prepare;
    prepare(paths);
}

bool Resources::KnowsKind(std::type_index kind) { return TheStore().kinds.count(kind) > 0; }

namespace {

// The file for a path, with the loader that reads it.
std::pair<std::filesystem::path, const Resources::Loader*> Locate(std::type_index kind, std::string_view path) {
    // The loader pointer refers into the kind's extension list, so it is good only until that kind
    // is taught another extension; LoadAny copies the loader before running it.
    Store& s = TheStore();
    if (!Resources::IsSafePath(path)) return {};
    auto it = s.kinds.find(kind);
    if (it == s.kinds.end()) return {};
    // A path may already carry the extension ("Textures/Ground.png").
    for (auto& [ext, load] : it->second.byExtension)
        if (EndsWith(path, ext)) {
            std::filesystem::path file = s.root / std::string(path);
            if (IsRegularFile(file)) return {file, &load};
        }
    // Reached also when a path with an extension named no file: a missing "Ground.png" is tried
    // once more as "Ground.png.png".
    for (auto& [ext, load] : it->second.byExtension) {
        std::filesystem::path file = s.root / (std::string(path) + ext);
        if (IsRegularFile(file)) return {file, &load};
    }
    return {};
}

}  // namespace

std::filesystem::path Resources::FindFile(std::type_index kind, std::string_view path) {
    return Locate(kind, path).first;
}

bool Resources::IsCached(std::type_index kind, std::string_view path) {
    return TheStore().cache.count(std::make_pair(kind, std::string(path))) > 0;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index kind, std::string_view path) {
    Store& s = TheStore();
    auto key = std::make_pair(kind, std::string(path));
    // Looking here before the path check is enough, since both places that fill the cache accept
    // only paths that pass IsSafePath.
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    if (!IsSafePath(path)) {
        log::Error("Refused the resource path '{}': it must stay inside the content folder", path);
        return nullptr;
    }
    // Locate answers empty for an unknown kind and for a missing file alike; this test gives each
    // its own message.
    if (!s.kinds.count(kind)) {
        log::Error("No loader knows the kind of resource asked for '{}'", path);
        return nullptr;
    }
    auto [file, loader] = Locate(kind, path);
    if (!loader) {
        log::Error("Missing resource '{}' under {}", path, s.root.string());
        return nullptr;
    }
    // Copied: a loader may register kinds while it runs (a template that names another kind).
    Loader load = *loader;
    std::shared_ptr<void> asset = load(file, path);
    // A failure is not cached, so the next request reads the file again and logs again.
    if (!asset) {
        log::Error("Could not read the resource '{}' ({})", path, file.string());
        return nullptr;
    }
    s.cache[key] = asset;
    return asset;
}

void Resources::OfferAny(std::type_index kind, std::string_view path, std::shared_ptr<void> asset) {
    if (!asset || !IsSafePath(path)) return;
    // emplace leaves an existing entry alone, so holders of the cached asset and later loads keep
    // sharing one object.
    TheStore().cache.emplace(std::make_pair(kind, std::string(path)), std::move(asset));
}

void Resources::ReleaseUnused() {
    // Releasing one asset can release the last hold on another (a template holds its nested templates).
    for (bool again = true; again;) {
        // A count of 1 means the cache is the last holder. If a nested template sorts before the
        // one that holds it, the first pass skips it at count 2 and erases the outer one, the
        // second erases the nested one, and a third finds nothing and ends the loop.
        again = false;
        for (auto it = TheStore().cache.begin(); it != TheStore().cache.end();)
            if (it->second.use_count() == 1) {
                it = TheStore().cache.erase(it);
                again = true;
            } else {
                ++it;
            }
    }
}

// Assets held elsewhere stay alive, but loading their path again then makes a second object.
void Resources::ClearCache() { TheStore().cache.clear(); }

}  // namespace engine
