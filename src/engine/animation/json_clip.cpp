// Property clips: .anim.json documents that drive an object tree's transforms, colours, texture offsets,
// volumes and active flags. They are written in our own left-handed space, so nothing is mirrored here.

#include <fmt/format.h>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/clip.h"
#include "engine/animation/clip_json.h"

namespace engine {

namespace detail {

// Leaves mode untouched when the value is not one of the three words. The match is exact, so
// "Loop" is refused.
bool ReadWrapMode(const nlohmann::json& value, WrapMode& mode) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "once")
        mode = WrapMode::Once;
    else if (text == "loop")
        mode = WrapMode::Loop;
    else if (text == "hold")
        mode = WrapMode::Hold;
    else
        return false;
    return true;
}

// Appends as it goes and stops at the first bad item, so on false the list may already hold the
// events before it; ReadJsonClip then drops the whole clip. Events keep the order of the document,
// and nothing here requires their times to ascend.
bool ReadEvents(const nlohmann::json& value, std::vector<AnimationEvent>& events, std::string& error) {
    if (!value.is_array()) {
        error = "\"events\" is not a list";
        return false;
    }
    for (const auto& item : value) {
        // For an item that is not an object both iterators are item.end(), so the check below
        // fails on its first test, before anything is dereferenced.
        const auto time = item.is_object() ? item.find("time") : item.end();
        const auto function = item.is_object() ? item.find("function") : item.end();
        if (time == item.end() || !time->is_number() || !std::isfinite(time->get<double>()) ||
            time->get<double>() < 0 || function == item.end() || !function->is_string() ||
            function->get_ref<const std::string&>().empty()) {
            error = "an event needs a time of 0 or more and a function name";
            return false;
        }
        AnimationEvent event;
        event.time = time->get<float>();
        event.function = function->get<std::string>();
        // Counts argument members; time and function skip the count through continue. A known key
        // with the wrong type, such as "int": 1.5, falls through to the same error as an unknown
        // key, while "float": 2 passes because any number will do there.
        int args = 0;
        for (const auto& [key, arg] : item.items()) {
            if (key == "int" && arg.is_number_integer())
                event.arg = arg.get<int>();
            else if (key == "float" && arg.is_number())
                event.arg = arg.get<float>();
            else if (key == "string" && arg.is_string())
                event.arg = arg.get<std::string>();
            else if (key == "bool" && arg.is_boolean())
                event.arg = arg.get<bool>();
            else if (key == "time" || key == "function")
                continue;
            else {
                error = fmt::format("the event {} has a bad argument \"{}\"", event.function, key);
                return false;
            }
            ++args;
        }
        // Each argument is assigned to the same event.arg, so a second would replace the first. An
        // event with both "int": 1 and "bool": true counts 2 and is refused.
        if (args > 1) {
            error = fmt::format("the event {} carries more than one argument", event.function);
            return false;
        }
        events.push_back(std::move(event));
    }
    return true;
}

}  // namespace detail

namespace {

struct PropertyKind {
    const char* name;
    CurveTarget target;
    int minSize, maxSize;  // components a key's value may have
};

// The sizes bound the list a key may give: a colour takes 3 or 4 numbers. A maxSize of 1 also lets
// ReadKeyValue accept a bare number.
constexpr PropertyKind kProperties[] = {
    {"position", CurveTarget::Position, 3, 3}, {"rotation", CurveTarget::Rotation, 3, 3},
    {"scale", CurveTarget::Scale, 3, 3},       {"color", CurveTarget::Color, 3, 4},
    {"offset", CurveTarget::Offset, 2, 2},     {"volume", CurveTarget::Volume, 1, 1},
    {"active", CurveTarget::Active, 1, 1},
};

// A text member, or the fallback when it is missing; false when it is there but not text.
bool ReadText(const nlohmann::json& item, const char* key, std::string fallback, std::string& out) {
    const auto it = item.find(key);
    if (it == item.end()) {
        out = std::move(fallback);
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Components that the key does not give stay 0, except a colour's w, which starts at 1: [1, 0, 0]
// becomes (1, 0, 0, 1). On false, out may be partly written.
bool ReadKeyValue(const nlohmann::json& value, const PropertyKind& kind, glm::vec4& out) {
    out = glm::vec4(0);
    if (kind.target == CurveTarget::Color) out.w = 1;
    if (value.is_boolean() && kind.target == CurveTarget::Active) {
        out.x = value.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (value.is_number() && kind.maxSize == 1) {
        out.x = value.get<float>();
        return std::isfinite(out.x);
    }
    // A volume or active key may also be a list of one, such as [0.5]. Checking the size first
    // keeps the loop's index within the four components of out.
    if (!value.is_array() || static_cast<int>(value.size()) < kind.minSize ||
        static_cast<int>(value.size()) > kind.maxSize)
        return false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[static_cast<int>(i)] = value[i].get<float>();
        // Tested after the conversion to float, because a number such as 1e300 is finite as a
        // double but does not fit a float.
        if (!std::isfinite(out[static_cast<int>(i)])) return false;
    }
    return true;
}

// Expects a fresh curve, since the order test compares against the last time already stored. Times
// and values grow together, so index i in both belongs to the same key.
bool ReadCurve(const nlohmann::json& item, AnimationCurve& curve, std::string& error) {
    if (!item.is_object()) {
        error = "a curve is not an object";
        return false;
    }
    std::string property, ease;
    // A missing member takes its fallback, so a curve without an ease is linear. Only a member
    // that is present but not text fails here.
    if (!ReadText(item, "path", "", curve.path) || !ReadText(item, "property", "", property) ||
        !ReadText(item, "ease", "linear", ease)) {
        error = "a curve's path, property and ease must be text";
        return false;
    }
    const PropertyKind* kind = nullptr;
    for (const auto& k : kProperties)
        if (property == k.name) kind = &k;
    if (!kind) {
        error = fmt::format("the curve on \"{}\" has an unknown property \"{}\"", curve.path, property);
        return false;
    }
    curve.target = kind->target;
    // Rotation keys are three numbers, not a quaternion, so the curve is flagged as holding Euler
    // angles in degrees.
    curve.eulerDegrees = kind->target == CurveTarget::Rotation;
    if (ease == "linear")
        curve.interpolation = Interpolation::Linear;
    else if (ease == "step")
        curve.interpolation = Interpolation::Step;
    else if (ease == "smooth")
        curve.interpolation = Interpolation::Smooth;
    else {
        error = fmt::format("the curve on \"{}\" has an unknown ease \"{}\"", curve.path, ease);
        return false;
    }
    // An on/off state must not be blended between keys, so any valid ease is overridden. This
    // comes after the ease is read, so an unknown ease is still an error on an active curve.
    if (kind->target == CurveTarget::Active) curve.interpolation = Interpolation::Step;
    const auto keys = item.find("keys");
    if (keys == item.end() || !keys->is_array() || keys->empty()) {
        error = fmt::format("the {} curve on \"{}\" has no keys", property, curve.path);
        return false;
    }
    for (const auto& key : *keys) {
        glm::vec4 value;
        // The order of the tests matters: key[0] and key[1] are read only once the key is known to
        // be a pair, such as [0.5, [1, 2, 3]].
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !std::isfinite(key[0].get<double>()) ||
            key[0].get<double>() < 0 || !ReadKeyValue(key[1], *kind, value)) {
            error = fmt::format("the {} curve on \"{}\" has a bad key {}", property, curve.path, key.dump());
            return false;
        }
        const float time = key[0].get<float>();
        // Equal times pass: 0, 1, 1, 2 is accepted, while 0, 2, 1 is refused.
        if (!curve.times.empty() && time < curve.times.back()) {
            error = fmt::format("the {} curve on \"{}\" has keys out of order", property, curve.path);
            return false;
        }
        curve.times.push_back(time);
        curve.values.push_back(value);
    }
    return true;
}

}  // namespace

// Returns null with error set at the first thing it refuses, so a caller never gets a half-read
// clip. Top-level members it does not know are ignored.
std::shared_ptr<AnimationClip> ReadJsonClip(std::string_view text, std::string& error) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value
    // instead, which the next line tests.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // A name that is not text is passed over, whereas a bad length, wrap, curves or events member
    // fails the clip.
    if (const auto name = doc.find("name"); name != doc.end() && name->is_string())
        clip->name = name->get<std::string>();
    if (const auto length = doc.find("length"); length != doc.end()) {
        if (!length->is_number() || !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
            error = "\"length\" is not a number of seconds";
            return nullptr;
        }
        clip->length = length->get<float>();
    }
    // Without a "wrap" member the clip keeps the mode it was constructed with.
    if (const auto wrap = doc.find("wrap"); wrap != doc.end() && !detail::ReadWrapMode(*wrap, clip->wrapMode)) {
        error = fmt::format("unknown wrap mode {}", wrap->dump());
        return nullptr;
    }
    if (const auto curves = doc.find("curves"); curves != doc.end()) {
        if (!curves->is_array()) {
            error = "\"curves\" is not a list";
            return nullptr;
        }
        for (const auto& item : *curves) {
            AnimationCurve curve;
            if (!ReadCurve(item, curve, error)) return nullptr;
            clip->curves.push_back(std::move(curve));
        }
    }
    if (const auto events = doc.find("events"); events != doc.end())
        if (!detail::ReadEvents(*events, clip->events, error)) return nullptr;
    // Runs last, when the length, wrap mode, curves and events are all in place.
    clip->Finish();
    return clip;
}

}  // namespace engine
