#pragma once
// Draws a mesh at its object's transform with one material per sub-mesh. Game code that builds dynamic meshes
// fills the Mesh and calls MarkChanged; the renderer re-uploads before drawing.
//
// Scenery marked static never moves: the renderer merges static renderers that share a material into chunks of
// nearby geometry and culls the chunks by their bounds. Moving, re-parenting or editing a static object after it
// was first drawn is not seen until the set of static renderers changes.

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderable.h"

namespace engine {

class MeshRenderer : public Renderable {
public:
    std::shared_ptr<Mesh> mesh;
    bool isStatic = false;  // scene field "static"

    void Describe(Schema& schema) override;

    /// World-space box around the mesh at the object's current transform.
    Mesh::Bounds WorldBounds() const;
};

}  // namespace engine
