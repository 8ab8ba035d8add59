// Skeletal clips from a .glb's animations. Each animation is one clip, named as the game plays it; its extras
// carry the wrap mode and the events. A curve's path runs from one of the scene's root nodes down to its target
// node, so it is relative to the object that the model's root nodes hang under, which carries the Animation
// (a model wrapped in a single root node may also carry it there: see the Animation's binding).

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/animation/clip.h"
#include "engine/animation/clip_json.h"
#include "engine/animation/glb_clips.h"
#include "engine/assets/glb_container.h"

namespace engine {

namespace {

// Reads `components` floats per element of an accessor, checking every offset against its buffer.
bool ReadFloats(const tinygltf::Model& model, int index, int components, std::vector<float>& out, std::string& error) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) {
        error = "a sampler names a missing accessor";
        return false;
    }
    const tinygltf::Accessor& accessor = model.accessors[index];
    const int expectedType = components == 1   ? TINYGLTF_TYPE_SCALAR
                             : components == 3 ? TINYGLTF_TYPE_VEC3
                                               : TINYGLTF_TYPE_VEC4;
    // Rotations may also come as 16-bit fractions, which glTF allows for them.
    const bool fractions =
        accessor.componentType == TINYGLTF_COMPONENT_TYPE_SHORT && accessor.normalized && components == 4;
    if ((accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT && !fractions) || accessor.type != expectedType ||
        accessor.sparse.isSparse) {
        error = "a clip's keys are not plain floats of the expected size";
        return false;
    }
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) {
        error = "an accessor names a missing buffer view";
        return false;
    }
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        error = "a buffer view names a missing buffer";
        return false;
    }
    const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
    const uint64_t elementSize = (fractions ? 2ull : 4ull) * components;
    const uint64_t stride = view.byteStride ? view.byteStride : elementSize;
    const uint64_t count = accessor.count;
    const uint64_t start = uint64_t(view.byteOffset) + accessor.byteOffset;
    const uint64_t viewEnd = uint64_t(view.byteOffset) + view.byteLength;
    if (stride < elementSize ||
        (count > 0 && (start + stride * (count - 1) + elementSize > viewEnd || viewEnd > data.size()))) {
        error = "an accessor reaches past its buffer";
        return false;
    }
    out.resize(count * components);
    for (uint64_t i = 0; i < count; ++i) {
        const unsigned char* element = data.data() + start + i * stride;
        if (!fractions) {
            std::memcpy(&out[i * components], element, elementSize);
            continue;
        }
        for (int c = 0; c < components; ++c) {
            int16_t q;
            std::memcpy(&q, element + 2 * c, 2);
            out[i * components + c] = std::max(static_cast<float>(q) / 32767.0f, -1.0f);
        }
    }
    for (float f : out)
        if (!std::isfinite(f)) {
            error = "a clip has a key that is not a number";
            return false;
        }
    return true;
}

// glTF is right-handed and we are left-handed: z is mirrored, exactly as the model loader mirrors meshes and
// nodes, so that clips and bind poses agree. Positions become (x, y, -z), rotations (-x, -y, z, w); scales stay.
glm::vec4 Mirror(CurveTarget target, glm::vec4 v) {
    if (target == CurveTarget::Position) v.z = -v.z;
    if (target == CurveTarget::Rotation) v.x = -v.x, v.y = -v.y;
    return v;
}

std::string NodePath(const tinygltf::Model& model, const std::vector<int>& parents, int node) {
    std::string path = model.nodes[node].name;
    // A malformed file may loop its parents; a path cannot be deeper than the node count.
    for (int p = parents[node], depth = 0; p >= 0 && depth < static_cast<int>(parents.size()); p = parents[p], ++depth)
        path = model.nodes[p].name + "/" + path;
    return path;
}

bool ReadChannel(const tinygltf::Model& model, const tinygltf::Animation& animation,
                 const tinygltf::AnimationChannel& channel, const std::vector<int>& parents, AnimationCurve& curve,
                 std::string& error) {
    int components = 0;
    if (channel.target_path == "translation")
        curve.target = CurveTarget::Position, components = 3;
    else if (channel.target_path == "rotation")
        curve.target = CurveTarget::Rotation, components = 4;
    else if (channel.target_path == "scale")
        curve.target = CurveTarget::Scale, components = 3;
    else
        return false;  // morph weights are not animated here
    if (channel.target_node < 0 || channel.target_node >= static_cast<int>(model.nodes.size()) || channel.sampler < 0 ||
        channel.sampler >= static_cast<int>(animation.samplers.size())) {
        error = "a channel names a missing node or sampler";
        return false;
    }
    curve.path = NodePath(model, parents, channel.target_node);
    const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
    if (sampler.interpolation == "STEP")
        curve.interpolation = Interpolation::Step;
    else if (sampler.interpolation == "CUBICSPLINE")
        curve.interpolation = Interpolation::CubicSpline;
    else
        curve.interpolation = Interpolation::Linear;

    std::vector<float> values;
    if (!ReadFloats(model, sampler.input, 1, curve.times, error) ||
        !ReadFloats(model, sampler.output, components, values, error))
        return false;
    for (size_t i = 1; i < curve.times.size(); ++i)
        if (curve.times[i] < curve.times[i - 1] || curve.times[0] < 0) {
            error = "a clip's key times are not ascending";
            return false;
        }
    const size_t keys = curve.times.size();
    const size_t perKey = curve.interpolation == Interpolation::CubicSpline ? 3 : 1;
    if (keys == 0 || values.size() != keys * perKey * components) {
        error = "a clip has a different number of key times and values";
        return false;
    }
    auto element = [&](size_t i) {
        glm::vec4 v(0);
        for (int c = 0; c < components; ++c) v[c] = values[i * components + c];
        return Mirror(curve.target, v);
    };
    for (size_t k = 0; k < keys; ++k) {
        if (perKey == 3) {
            curve.inTangents.push_back(element(3 * k));
            curve.values.push_back(element(3 * k + 1));
            curve.outTangents.push_back(element(3 * k + 2));
        } else {
            curve.values.push_back(element(k));
        }
    }
    return true;
}

bool ReadExtras(const std::string& text, AnimationClip& clip, std::string& error) {
    if (text.empty()) return true;
    const nlohmann::json extras = nlohmann::json::parse(text, nullptr, false);
    if (extras.is_discarded() || !extras.is_object()) return true;  // extras that are not ours
    if (const auto wrap = extras.find("wrap"); wrap != extras.end() && !detail::ReadWrapMode(*wrap, clip.wrapMode)) {
        error = fmt::format("unknown wrap mode {}", wrap->dump());
        return false;
    }
    if (const auto events = extras.find("events"); events != extras.end())
        return detail::ReadEvents(*events, clip.events, error);
    return true;
}

}  // namespace

std::shared_ptr<ClipLibrary> ReadGlbClips(const std::filesystem::path& file, std::string& error) {
    bool opened = false;
    const std::vector<uint8_t> bytes = ReadGlbFile(file, opened);
    if (!opened) {
        error = "the file cannot be opened";
        return nullptr;
    }
    // Clips need no pixels: images embedded in the model are left undecoded.
    tinygltf::Model model;
    if (!ParseGlb(bytes, model, error, {.keepImages = false, .keepExtrasText = true})) return nullptr;
    return ReadGlbClips(model, error);
}

std::shared_ptr<ClipLibrary> ReadGlbClips(const tinygltf::Model& model, std::string& error) {
    std::vector<int> parents(model.nodes.size(), -1);
    for (size_t i = 0; i < model.nodes.size(); ++i)
        for (int child : model.nodes[i].children)
            if (child >= 0 && child < static_cast<int>(parents.size())) parents[child] = static_cast<int>(i);

    auto library = std::make_shared<ClipLibrary>();
    for (size_t a = 0; a < model.animations.size(); ++a) {
        const tinygltf::Animation& animation = model.animations[a];
        auto clip = std::make_shared<AnimationClip>();
        clip->name = animation.name.empty() ? fmt::format("Clip{}", a) : animation.name;
        for (const auto& channel : animation.channels) {
            AnimationCurve curve;
            if (ReadChannel(model, animation, channel, parents, curve, error)) {
                clip->curves.push_back(std::move(curve));
            } else if (!error.empty()) {
                error = fmt::format("clip {}: {}", clip->name, error);
                return nullptr;
            }
        }
        if (!ReadExtras(animation.extras_json_string, *clip, error)) {
            error = fmt::format("clip {}: {}", clip->name, error);
            return nullptr;
        }
        clip->Finish();
        library->clips.push_back(std::move(clip));
    }
    return library;
}

}  // namespace engine
