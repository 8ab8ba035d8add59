/*
 * Draws a resistance chart as a fan of triangles whose outer corners move with the stored values.
 * Creation sets up the fixed topology, and a changed value then recomputes the corner positions in
 * the same shared mesh. A value set before creation is kept and shows once the mesh exists.
 */
#include "game/story/village/resistance_radar.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

ENGINE_COMPONENT(Orvek_ResistanceDescribe);

void Orvek_ResistanceDescribe::Describe(engine::Schema& s) {
    // The names follow the order of TYPE, since the index also picks the entry in infos.
    const char* names[MAX] = {"fire", "ice", "poison", "light"};
    for (int k = 0; k < MAX; ++k) {
        std::string n = names[k];
        s.Field(n + "Dir", infos[static_cast<size_t>(k)].dir);
        s.Field(n + "Min", infos[static_cast<size_t>(k)].min);
        s.Field(n + "Max", infos[static_cast<size_t>(k)].max);
    }
}

glm::vec3 Orvek_ResistanceDescribe::Tip(const Info& info) {
    float range = info.max - info.min;
    // An empty range would divide by zero below. With a range of 0 to 100, a value of 25 gives a
    // quarter of dir.
    if (range == 0) return glm::vec3(0);
    return info.dir * ((info.value - info.min) / range);
}

void Orvek_ResistanceDescribe::OnCreate() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = Object().AddComponent<engine::MeshRenderer>();
    mesh = std::make_shared<engine::Mesh>();
    mesh->uvs = {{0.5f, 0.5f}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}};
    renderer->mesh = mesh;
    Rebuild();
}

void Orvek_ResistanceDescribe::SetValue(int type, int value) {
    if (type < 0 || type >= MAX) return;
    infos[static_cast<size_t>(type)].value = static_cast<float>(value);
    Rebuild();
}

void Orvek_ResistanceDescribe::Rebuild() {
    if (!mesh) return;
    mesh->positions.assign(6, glm::vec3(0));
    for (int k = 0; k < MAX; ++k) mesh->positions[static_cast<size_t>(k) + 1] = Tip(infos[static_cast<size_t>(k)]);
    // Vertex 5 repeats the first tip so that the last triangle, 0-4-5, closes the fan.
    mesh->positions[5] = mesh->positions[1];
    mesh->MarkChanged();
}
