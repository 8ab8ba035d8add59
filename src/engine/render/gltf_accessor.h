#pragma once
// Checked reads from glTF accessors: every element is bounds-checked against its buffer view and buffer, and
// normalised integers are turned into floats as the format defines. For the model reader only.

#include <tiny_gltf.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::gltf {

/// Reads accessor `index` as `width` floats per element (fewer components are filled with `fill`). False with
/// a reason when the accessor is missing, sparse, of the wrong shape or runs past its buffer.
bool ReadFloats(const tinygltf::Model& m, int index, int width, float fill, std::vector<float>& out,
                std::string& error);
/// Reads an accessor of unsigned integers (indices, joints), `width` per element.
bool ReadUints(const tinygltf::Model& m, int index, int width, std::vector<uint32_t>& out, std::string& error);
/// The element count of an accessor; 0 when it does not exist.
size_t Count(const tinygltf::Model& m, int index);

}  // namespace engine::gltf
