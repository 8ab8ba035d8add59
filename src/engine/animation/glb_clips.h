#pragma once
// Skeletal clips read from a glTF that is already parsed, for a loader that parses a model's file for its nodes
// and meshes and would otherwise parse it a second time for its clips. For the engine's model loading only.

#include <memory>
#include <string>

namespace tinygltf {
class Model;
}

namespace engine {

class ClipLibrary;

/// The clips of a parsed .glb, read as ReadGlbClips reads them from the file. The model must have been parsed with
/// its extras' original text kept (TinyGLTF::SetStoreOriginalJSONForExtrasAndExtensions), where the events are.
std::shared_ptr<ClipLibrary> ReadGlbClips(const tinygltf::Model& model, std::string& error);

}  // namespace engine
