/*
 * Describes the renderer's scene fields and derives its world box afresh on each call from the
 * mesh's cached local one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema& schema) {
    schema.Field("mesh", mesh);
    schema.Field("materials", materials);
    schema.Field("static", isStatic);
}

Mesh::Bounds MeshRenderer::WorldBounds() const {
    // Without vertices the box shrinks to a point at the object's position.
    if (!mesh || mesh->positions.empty()) {
        glm::vec3 p = Object().Position();
        return {p, p};
    }
    const Mesh::Bounds& local = mesh->LocalBounds();
    const glm::mat4& m = Object().LocalToWorld();
    // The transformed box of a box: centre moved, extents through the absolute matrix.
    glm::vec3 centre = (local.min + local.max) * 0.5f;
    glm::vec3 half = (local.max - local.min) * 0.5f;
    glm::vec3 worldCentre = glm::vec3(m * glm::vec4(centre, 1));
    // Absolute values stop signed terms cancelling: turned 45 degrees about z, half extents (1, 1)
    // give x = 0.71 + 0.71 = 1.41, not 0.
    glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
    glm::vec3 worldHalf = a * half;
    return {worldCentre - worldHalf, worldCentre + worldHalf};
}

}  // namespace engine
