/*
 * Ties each of a light's four settings to the name under which the schema knows it.
 */
#include "engine/render/light.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

ENGINE_COMPONENT(Light);

void Light::Describe(Schema& schema) {
    schema.Field("type", type);
    schema.Field("color", color);
    schema.Field("intensity", intensity);
    schema.Field("range", range);
}

}  // namespace engine
