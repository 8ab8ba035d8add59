/*
 * Finds a component's declared fields and events by name, and turns the argument of a message or
 * clip event into the type its handler takes. The callbacks stored by Schema::Event go through the
 * Arg functions, which try the handler's own type first and end in zero, false or an empty string
 * when no alternative matches.
 */
#include "engine/scene/schema.h"

#include <cstdlib>

#include "engine/scene/component.h"

namespace engine {

const FieldInfo* Schema::FindField(std::string_view name) const {
    for (const FieldInfo& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const EventInfo* Schema::FindEvent(std::string_view name) const {
    for (const EventInfo& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

// The result holds raw pointers into the component, so it must not outlive it.
Schema Schema::Of(Component& component) {
    Schema schema(component);
    component.Describe(schema);
    return schema;
}

// A clip event or message may carry another kind of argument than the handler takes; it is converted the way a
// designer would expect rather than dropped.
int Schema::ArgInt(const EventArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    // Reads a leading number only: "12px" gives 12, and text that starts with none gives 0.
    if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
    return 0;
}

float Schema::ArgFloat(const EventArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
    return 0;
}

bool Schema::ArgBool(const EventArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0;
    // Just these three spellings are true, so the string "2" gives false although the int 2 gives
    // true.
    if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "True" || *s == "1";
    return false;
}

std::string Schema::ArgString(const EventArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    return {};
}

}  // namespace engine
