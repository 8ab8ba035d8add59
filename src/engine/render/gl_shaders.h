#pragma once
// The renderer's GLSL programs: one source, compiled per shader kind and skinning. For the renderer only.

#include <GLES3/gl3.h>

#include <array>
#include <string_view>

namespace engine::gl {

enum class ShaderKind { Lit, Unlit, UnlitVertexColor, Additive, Text, UI, BlobShadow, Count };

/// The kind a material's shader name asks for; false when the name is unknown (the caller draws it Unlit).
bool ShaderKindByName(std::string_view name, ShaderKind& kind);

/// Attribute slots of the vertex layout.
enum Attribute : GLuint { kPosition = 0, kNormal, kUv, kColor, kBoneIndex, kBoneWeight };

/// The uniform block binding of the bone palette.
constexpr GLuint kBoneBlockBinding = 0;
constexpr int kMaxPointLights = 4;

struct Program {
    GLuint id = 0;
    GLint model = -1, normalMatrix = -1, viewProj = -1, uvTransform = -1;
    GLint texture = -1, color = -1, cutout = -1, flatNormals = -1;
    GLint sunDirection = -1, sunColor = -1, sky = -1, ground = -1, cameraPosition = -1, rim = -1, rimColor = -1;
    GLint pointPosition = -1, pointColor = -1, pointCount = -1;
    GLint fogColor = -1, fogRange = -1, fogOn = -1;
};

class Programs {
public:
    /// Compiles every program; false (with the compiler's message logged) on the first failure.
    bool Build();
    void Release();
    const Program& Get(ShaderKind kind, bool skinned) const {
        return programs[static_cast<int>(kind) * 2 + (skinned ? 1 : 0)];
    }

private:
    std::array<Program, static_cast<int>(ShaderKind::Count) * 2> programs{};
};

}  // namespace engine::gl
