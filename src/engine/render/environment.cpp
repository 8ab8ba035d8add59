/*
 * Reads a scene's JSON block into an Environment and holds one shared copy as the current one.
 * FromJson only builds a value; readers see no change until SetCurrent copies it over the file's
 * single instance, which Current hands out by reference.
 */
#include "engine/render/environment.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

Environment current;

template <int N>
void ReadInto(const nlohmann::json& block, const char* key, float* out) {
    if (!block.contains(key)) return;
    const auto& v = block[key];
    if (!v.is_array() || v.size() != N) return;
    // Copying waits until all N entries have passed, so [0.2, "x", 0.4] leaves the whole default
    // colour and not a mix.
    for (int i = 0; i < N; ++i)
        if (!v[i].is_number()) return;
    for (int i = 0; i < N; ++i) out[i] = v[i].get<float>();
}

}  // namespace

Environment Environment::FromJson(const nlohmann::json& block) {
    Environment e;
    if (!block.is_object()) return e;
    ReadInto<3>(block, "ambient", &e.ambient.x);
    ReadInto<3>(block, "fogColor", &e.fogColor.x);
    ReadInto<4>(block, "clearColor", &e.clearColor.x);
    if (block.contains("fogStart") && block["fogStart"].is_number()) e.fogStart = block["fogStart"].get<float>();
    if (block.contains("fogEnd") && block["fogEnd"].is_number()) e.fogEnd = block["fogEnd"].get<float>();
    if (block.contains("fog") && block["fog"].is_boolean()) e.fog = block["fog"].get<bool>();
    return e;
}

const Environment& Environment::Current() { return current; }
void Environment::SetCurrent(const Environment& environment) { current = environment; }

}  // namespace engine
