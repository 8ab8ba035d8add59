/*
 * Builds GLSL ES programs out of shared source text and caches them by a key made of kind,
 * skinning and features. Get packs the key and compiles on a miss; Compile unpacks it into #define
 * lines that switch parts of the common vertex and fragment bodies on. A variant that fails is
 * replaced by its kind's whole program, so several keys can share one GL program, which Release
 * has to allow for. Compiling and releasing need a current GL context.
 */
#include "engine/render/gl_shaders.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/log.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::gl {

namespace {

// Indexed by a key's low three bits, so the order must follow ShaderKind's numeric values; a name
// out of step would compile another kind's shader body.
constexpr const char* kKindDefines[] = {"KIND_LIT",  "KIND_UNLIT", "KIND_UNLIT_VC",   "KIND_ADDITIVE",
                                        "KIND_TEXT", "KIND_UI",    "KIND_BLOB_SHADOW"};

// The light that falls on a point of a surface facing `n`, raised to the display's curve: a colour as stored,
// multiplied by it, shows as that colour lit in linear space (x^2.2 * light, back on the display's curve).
constexpr const char* kLighting = R"(
uniform vec3 u_sunDirection;  // the way the sunlight travels
uniform vec3 u_sunColor;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform float u_rim;
uniform vec3 u_rimColor;
uniform vec4 u_pointPosition[MAX_POINTS];  // xyz, range
uniform vec3 u_pointColor[MAX_POINTS];
uniform int u_pointCount;

vec3 LightOn(vec3 n, vec3 worldPosition) {
    vec3 light = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
    light += u_sunColor * max(dot(n, -u_sunDirection), 0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < MAX_POINTS; ++i) {
        if (i >= u_pointCount) break;
        vec3 toLight = u_pointPosition[i].xyz - worldPosition;
        float d = length(toLight);
        float fade = clamp(1.0 - d / u_pointPosition[i].w, 0.0, 1.0);
        light += u_pointColor[i] * fade * fade * max(dot(n, toLight / max(d, 0.0001)), 0.0);
    }
#endif
#ifdef RIM
    vec3 toEye = normalize(u_cameraPosition - worldPosition);
    light += u_rimColor * (u_rim * pow(1.0 - abs(dot(n, toEye)), 3.0));
#endif
    return pow(light, vec3(1.0 / 2.2));
}
)";

// The skinned path leaves out u_model and u_normalMatrix, so the bone matrices must lead all the
// way to world space. Weights of 0.7, 0.3, 0, 0 blend two bones; a weight placed after a zero
// would be left out. std140 puts no padding between the matrices, so a vector of glm::mat4 can be
// uploaded as it is.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_boneIndex;
layout(location = 5) in vec4 a_boneWeight;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform vec4 u_uvTransform;  // scale in xy, offset in zw
#ifdef SKINNED
layout(std140) uniform Bones { mat4 u_bones[MAX_BONES]; };
uniform int u_influences;  // the most bones that any corner of the mesh hangs on
#endif
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
#ifdef VERTEX_LIGHT
out vec3 v_light;
#endif
#ifdef CORNER_FOG
out float v_eyeDistance;
#endif
void main() {
#ifdef SKINNED
    // A corner's bones come with their weights first and their empty slots last, and most corners hang on one
    // or two bones: the loop stops at the first empty slot once every corner shaded alongside has stopped, where
    // each bone fetched costs the software renderer sixteen gathers. Its bound is a uniform, so that the compiler
    // keeps it a loop.
    mat4 skin = u_bones[int(a_boneIndex.x)] * a_boneWeight.x;
    for (int k = 1; k < u_influences; ++k) {
        float weight = a_boneWeight[k];
        if (weight == 0.0) break;
        skin += u_bones[int(a_boneIndex[k])] * weight;
    }
    vec4 world = skin * vec4(a_position, 1.0);
    v_normal = mat3(skin) * a_normal;
#else
    vec4 world = u_model * vec4(a_position, 1.0);
    v_normal = u_normalMatrix * a_normal;
#endif
    v_worldPosition = world.xyz;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
#ifdef VERTEX_LIGHT
    v_light = LightOn(normalize(v_normal), world.xyz);
#endif
#ifdef CORNER_FOG
    v_eyeDistance = length(world.xyz - u_cameraPosition);
#endif
    gl_Position = u_viewProj * world;
}
)";

// Preceded by "precision highp float": face normals from derivatives are noisy at medium precision.
constexpr const char* kFragment = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
#ifdef VERTEX_LIGHT
in vec3 v_light;
#endif
#ifdef CORNER_FOG
in float v_eyeDistance;
#endif
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
out vec4 o_color;

float FogAmount() {
#ifdef FOG
#ifdef CORNER_FOG
    float d = v_eyeDistance;
#else
    float d = length(v_worldPosition - u_cameraPosition);
#endif
    return clamp((d - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
#else
    return 0.0;
#endif
}

void main() {
#ifdef TEXTURED
    vec4 tex = texture(u_texture, v_uv);
#else
    const vec4 tex = vec4(1.0);
#endif
#ifdef CUTOUT
    // Opaque textured surfaces drop texels below half alpha (leaves, tufts).
    if (tex.a < 0.5) discard;
#endif
#if defined(KIND_LIT)
    vec4 base = tex * u_color * v_color;
#if defined(VERTEX_LIGHT)
    vec3 light = v_light;
#elif defined(FLAT_NORMALS)
    // The mesh has no normals: the face's own.
    vec3 light = LightOn(normalize(cross(dFdy(v_worldPosition), dFdx(v_worldPosition))), v_worldPosition);
#else
    vec3 light = LightOn(normalize(v_normal), v_worldPosition);
#endif
    vec3 rgb = clamp(base.rgb * light, 0.0, 1.0);
    o_color = vec4(mix(rgb, u_fogColor, FogAmount()), base.a);
#elif defined(KIND_UNLIT) || defined(KIND_TEXT)
    vec4 base = tex * u_color;
    o_color = vec4(mix(base.rgb, u_fogColor, FogAmount()), base.a);
#elif defined(KIND_UNLIT_VC)
    vec4 base = tex * u_color * v_color;
    o_color = vec4(mix(base.rgb, u_fogColor, FogAmount()), base.a);
#elif defined(KIND_ADDITIVE)
    vec4 base = tex * u_color * v_color;
    o_color = vec4(base.rgb * (1.0 - FogAmount()), base.a);
#elif defined(KIND_UI)
    o_color = tex * u_color * v_color;
#elif defined(KIND_BLOB_SHADOW)
    float d = length(v_uv - vec2(0.5)) * 2.0;
    o_color = vec4(u_color.rgb, u_color.a * v_color.a * (1.0 - smoothstep(0.25, 1.0, d)));
#endif
}
)";

// Whether a shader or program reached the status asked of it; when not, logs what the driver says of it.
using StatusQuery = void (*)(GLuint, GLenum, GLint*);
using LogQuery = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);
// OpenGL has separate query functions of the same shape for shaders and programs; passing them in
// lets one check serve both. A driver log longer than the buffer is cut to 2047 characters.
bool Reached(GLuint id, GLenum status, StatusQuery query, LogQuery driverLog, const char* failure) {
    GLint ok = 0;
    query(id, status, &ok);
    if (ok) return true;
    char message[2048] = {};
    driverLog(id, sizeof message, nullptr, message);
    log::Error("{} on this GPU: {}", failure, message);
    return false;
}

// Answers 0 on failure, a name OpenGL never gives a shader, with the failed shader already
// deleted, so the caller only cleans up a stage that compiled.
GLuint CompileStage(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    if (!Reached(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "A shader does not compile")) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The match is exact and case-sensitive; for an unknown name, kind keeps the value the caller gave
// it.
bool ShaderKindByName(std::string_view name, ShaderKind& kind) {
    static constexpr std::pair<std::string_view, ShaderKind> kNames[] = {
        {"Lit", ShaderKind::Lit},
        {"Unlit", ShaderKind::Unlit},
        {"UnlitVertexColor", ShaderKind::UnlitVertexColor},
        {"Additive", ShaderKind::Additive},
        {"Text", ShaderKind::Text},
        {"UI", ShaderKind::UI},
        {"BlobShadow", ShaderKind::BlobShadow}};
    for (auto& [n, k] : kNames)
        if (n == name) {
            kind = k;
            return true;
        }
    return false;
}

namespace {

// A program's key: its kind in the low bits, then skinning, then its features.
constexpr uint32_t Key(ShaderKind kind, bool skinned, uint32_t features) {
    // Kind 1, skinned, with features 2 gives 1 | 8 | 32 = 41, and Compile gets back 41 & 7 = 1 and
    // 41 >> 4 = 2. The three low bits have room for eight kinds; a ninth would spill into the
    // skinning bit.
    return static_cast<uint32_t>(kind) | (skinned ? 1u << 3 : 0u) | features << 4;
}

// The features that make a difference to a kind; the others are left out of its key.
uint32_t FeaturesOf(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Lit:
            return kAllFeatures | kVertexLight | kCornerFog;
        case ShaderKind::Unlit:
        case ShaderKind::UnlitVertexColor:
        case ShaderKind::Additive:
        case ShaderKind::Text:
            // These kinds never call LightOn, so keeping the normal, rim or point light bits would
            // only compile the same program again under another key.
            return kTextured | kCutout | kFog | kCornerFog;
        default:
            // UI and blob shadows do not call FogAmount either, so the fog bits go too.
            return kTextured | kCutout;
    }
}

// The program of a kind that draws whatever a draw of that kind needs.
uint32_t WholeKey(ShaderKind kind, bool skinned) { return Key(kind, skinned, FeaturesOf(kind) & kAllFeatures); }

}  // namespace

bool Programs::Compile(uint32_t key, Program& p) const {
    const uint32_t features = key >> 4;
    // #version has to be the first line of the source, so everything else is appended after it.
    // The array sizes come from the C++ constants, which keeps kMaxPointLights equal to the length
    // SetFrameUniforms uploads.
    std::string header = "#version 300 es\n#define MAX_POINTS " + std::to_string(kMaxPointLights) +
                         "\n#define MAX_BONES " + std::to_string(SkinnedMeshRenderer::kMaxBones) + "\n#define " +
                         kKindDefines[key & 7u] + "\n";
    if (key & (1u << 3)) header += "#define SKINNED\n";
    static constexpr std::pair<uint32_t, const char*> kDefines[] = {
        {kTextured, "TEXTURED"},        {kCutout, "CUTOUT"},
        {kFlatNormals, "FLAT_NORMALS"}, {kRim, "RIM"},
        {kPointLights, "POINT_LIGHTS"}, {kFog, "FOG"},
        {kVertexLight, "VERTEX_LIGHT"}, {kCornerFog, "CORNER_FOG"}};
    for (auto [feature, name] : kDefines)
        if (features & feature) header += std::string("#define ") + name + "\n";
    // Only the stage that lights holds the lighting, so the other declares none of its uniforms.
    const bool vertexLit = (key & 7u) == static_cast<uint32_t>(ShaderKind::Lit) && (features & kVertexLight);
    const bool fragmentLit = (key & 7u) == static_cast<uint32_t>(ShaderKind::Lit) && !(features & kVertexLight);
    const std::string eye = "uniform vec3 u_cameraPosition;\n";
    // The camera position comes before the lighting, whose rim term reads it, and the lighting
    // before the body that calls LightOn.
    GLuint vs = CompileStage(GL_VERTEX_SHADER, header + eye + (vertexLit ? kLighting : "") + kVertex);
    // GLSL ES gives fragment shaders no default float precision, so that line must precede the
    // first float declaration. It also matches the vertex stage's default: a uniform declared in
    // both stages, such as u_cameraPosition, needs the same precision in each to link.
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER,
                             header + "precision highp float;\n" + eye + (fragmentLit ? kLighting : "") + kFragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // The shaders are still attached, so this only marks them; they go when the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!Reached(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "A shader program does not link")) {
        glDeleteProgram(id);
        return false;
    }
    // From here p is overwritten; the failure paths above leave it as the caller passed it. A
    // uniform that a variant does not use gets location -1, which the glUniform calls ignore, so
    // SetFrameUniforms and Draw can set theirs without asking which variant they have.
    p = {};
    p.id = id;
    auto u = [id](const char* name) { return glGetUniformLocation(id, name); };
    p.model = u("u_model");
    p.normalMatrix = u("u_normalMatrix");
    p.viewProj = u("u_viewProj");
    p.uvTransform = u("u_uvTransform");
    p.texture = u("u_texture");
    p.color = u("u_color");
    p.sunDirection = u("u_sunDirection");
    p.sunColor = u("u_sunColor");
    p.sky = u("u_sky");
    p.ground = u("u_ground");
    p.cameraPosition = u("u_cameraPosition");
    p.rim = u("u_rim");
    p.rimColor = u("u_rimColor");
    p.pointPosition = u("u_pointPosition");
    p.pointColor = u("u_pointColor");
    p.pointCount = u("u_pointCount");
    p.fogColor = u("u_fogColor");
    p.fogRange = u("u_fogRange");
    p.influences = u("u_influences");
    if (key & (1u << 3)) {
        // GLSL ES 3.00 cannot name a block's binding point in the source, so it is set here. The
        // setting stays with the program, and Draw attaches its palette buffer to the same
        // kBoneBlockBinding.
        GLuint block = glGetUniformBlockIndex(id, "Bones");
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, kBoneBlockBinding);
    }
    return true;
}

bool Programs::Build() {
    // One program, the one with the most work, proves the source on this driver; the rest are compiled as draws
    // first need them, since the driver holds one to two megabytes for every program it has linked.
    const uint32_t key = WholeKey(ShaderKind::Lit, true);
    return Compile(key, programs[key]);
}

const Program& Programs::Get(ShaderKind kind, bool skinned, uint32_t features) {
    // Bits the kind ignores are dropped before the lookup: UI asked for with kFog and without it
    // ends up on one key.
    const uint32_t key = Key(kind, skinned, features & FeaturesOf(kind));
    if (auto it = programs.find(key); it != programs.end()) return it->second;
    Program p;
    // Asking for kAllFeatures masks down to exactly WholeKey, so the inner call cannot recurse
    // again. The result is stored under the failed key as well, so a variant that does not compile
    // is tried and logged once, not on every draw.
    if (!Compile(key, p) && key != WholeKey(kind, skinned))
        p = Get(kind, skinned, kAllFeatures);  // shared: released once
    return programs[key] = p;
}

// If two variants both fell back to program 7, three entries hold the id 7, and it must be deleted
// once: deleting a name that is already gone raises a GL error. With the map emptied, the next Get
// compiles again.
void Programs::Release() {
    std::vector<GLuint> released;
    for (auto& [key, p] : programs)
        if (p.id && std::find(released.begin(), released.end(), p.id) == released.end()) {
            glDeleteProgram(p.id);
            released.push_back(p.id);
        }
    programs.clear();
}

}  // namespace engine::gl
