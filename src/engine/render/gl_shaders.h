#pragma once
// The renderer's GLSL programs: one source, compiled per shader kind, skinning and the parts of the work that a
// draw needs. A draw that needs less (no texture, no rim, no point light, no fog) gets a program without that
// work, which draws the same picture: a software renderer pays for every instruction of every fragment. For the
// renderer only.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

enum class ShaderKind { Lit, Unlit, UnlitVertexColor, Additive, Text, UI, BlobShadow, Count };

/// The kind a material's shader name asks for; false when the name is unknown (the caller draws it Unlit).
bool ShaderKindByName(std::string_view name, ShaderKind& kind);

/// Attribute slots of the vertex layout.
enum Attribute : GLuint { kPosition = 0, kNormal, kUv, kColor, kBoneIndex, kBoneWeight };

/// The uniform block binding of the bone palette.
constexpr GLuint kBoneBlockBinding = 0;
constexpr int kMaxPointLights = 4;

/// The parts of a program's work that a draw may need. A program built with every one draws anything.
enum Feature : uint32_t {
    kTextured = 1u << 0,           // samples the material's texture (without: white)
    kCutout = 1u << 1,             // drops texels below half alpha
    kFlatNormals = 1u << 2,        // the mesh has no normals: faces are shaded flat (without: the mesh's normals)
    kRim = 1u << 3,                // the sky caught on the edges (characters)
    kPointLights = 1u << 4,        // the picture has point lights
    kFog = 1u << 5,                // the camera is fogged
    kVertexLight = 1u << 6,        // the mesh's faces are flat and their corners carry the face's normal: each corner
                                   // is lit, and the pixels between take its light (culled back faces only)
    kAllFeatures = (1u << 6) - 1,  // every feature that draws anything; vertex lighting is a shortcut of it
    kCornerFog = 1u << 7,          // the fog's distance is taken at the corners and drawn straight across each face:
                                   // for faces a few metres wide at most, which it misses by a few centimetres
};

struct Program {
    GLuint id = 0;
    GLint model = -1, normalMatrix = -1, viewProj = -1, uvTransform = -1;
    GLint texture = -1, color = -1;
    GLint sunDirection = -1, sunColor = -1, sky = -1, ground = -1, cameraPosition = -1, rim = -1, rimColor = -1;
    GLint pointPosition = -1, pointColor = -1, pointCount = -1;
    GLint fogColor = -1, fogRange = -1;
    GLint influences = -1;
};

class Programs {
public:
    /// Compiles the program with every feature of the lit kind, skinned, as a proof that the driver takes the
    /// source; false (with the compiler's message logged) when it fails.
    bool Build();
    void Release();
    /// The program for a draw that needs `features`, compiled on first use. Should a smaller program fail to
    /// compile, the one of its kind with every feature stands in for it.
    const Program& Get(ShaderKind kind, bool skinned, uint32_t features);

private:
    bool Compile(uint32_t key, Program& out) const;
    std::unordered_map<uint32_t, Program> programs;
};

}  // namespace engine::gl
