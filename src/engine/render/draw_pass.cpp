// One camera's pass: clear, gather what its layers show inside its frustum, sort by queue and distance, draw.

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

namespace {

struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& m) {
        glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }
    bool Sees(const Mesh::Bounds& b) const {
        for (const glm::vec4& p : planes) {
            glm::vec3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
            if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
        }
        return true;
    }
};

enum class Source { Mesh, Chunk, Skin, Particles };

struct Item {
    Source source;
    const void* what;
    size_t subMesh;
    const Material* material;
    gl::ShaderKind kind;
    int queue;
    int sortClass;  // 0 opaque, 1 see-through, 2 without depth test (drawn in order)
    float distance;
    uint64_t order;
};

bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

}  // namespace

void Renderer::Impl::DrawCamera(const Camera& camera, const FrameContent& content, RenderStats& stats) {
    glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0), glm::vec4(1));
    r.z = std::min(r.z, 1 - r.x);
    r.w = std::min(r.w, 1 - r.y);
    glm::ivec4 vp{std::lround(r.x * size.x), std::lround(r.y * size.y), std::lround(r.z * size.x),
                  std::lround(r.w * size.y)};
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    const SceneEnvironment& env = content.environment;
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClear::Skybox:
            glClearColor(env.clearColor.x, env.clearColor.y, env.clearColor.z, env.clearColor.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::SolidColor:
            glClearColor(camera.backgroundColor.x, camera.backgroundColor.y, camera.backgroundColor.z,
                         camera.backgroundColor.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }

    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProj = camera.ProjectionMatrix() * view;
    const Frustum frustum(viewProj);
    const glm::vec3 eye = camera.Object().Position();
    const uint32_t mask = camera.cullingMask;
    auto depthOf = [&](const glm::vec3& p) { return (view * glm::vec4(p, 1)).z; };

    std::vector<Item> items;
    auto add = [&](Source source, const void* what, size_t sub, const Material* m, float distance, uint64_t order) {
        gl::ShaderKind kind = gl::ShaderKind::Unlit;
        if (!gl::ShaderKindByName(m->shader, kind) && unknownShaders.insert(m->shader).second)
            log::Warning("Material {} names the unknown shader {}; it draws unlit", m->name, m->shader);
        int sortClass = !m->depthTest ? 2 : m->blend == BlendMode::Opaque ? 0 : 1;
        items.push_back({source, what, sub, m, kind, m->renderQueue, sortClass, distance, order});
    };
    for (const MeshRenderer* mr : content.meshes) {
        if (!InMask(mask, mr->Object().Layer())) continue;
        Mesh::Bounds b = mr->WorldBounds();
        if (!frustum.Sees(b)) {
            ++stats.culled;
            continue;
        }
        float d = depthOf((b.min + b.max) * 0.5f);
        for (size_t s = 0; s < mr->mesh->subMeshes.size(); ++s)
            if (const Material* m = mr->MaterialFor(s); m && !mr->mesh->subMeshes[s].empty())
                add(Source::Mesh, mr, s, m, d, mr->DrawOrder());
    }
    for (const StaticChunk& chunk : statics.Chunks()) {
        if (!InMask(mask, chunk.layer)) continue;
        if (!frustum.Sees(chunk.bounds)) {
            ++stats.culled;
            continue;
        }
        add(Source::Chunk, &chunk, 0, chunk.material.get(), depthOf((chunk.bounds.min + chunk.bounds.max) * 0.5f),
            chunk.order);
    }
    for (const SkinnedMeshRenderer* sr : content.skins) {
        if (!InMask(mask, sr->Object().Layer())) continue;
        float d = depthOf(sr->Object().Position());
        for (size_t s = 0; s < sr->mesh->subMeshes.size(); ++s)
            if (const Material* m = sr->MaterialFor(s); m && !sr->mesh->subMeshes[s].empty())
                add(Source::Skin, sr, s, m, d, sr->DrawOrder());
    }
    for (const ParticleEmitter* e : content.emitters) {
        if (!InMask(mask, e->Object().Layer())) continue;
        const Material* m = e->MaterialFor(0);
        add(Source::Particles, e, 0, m ? m : defaultParticleMaterial.get(), depthOf(e->Object().Position()),
            e->DrawOrder());
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortClass != b.sortClass) return a.sortClass < b.sortClass;
        if (a.sortClass == 0 && a.distance != b.distance) return a.distance < b.distance;
        if (a.sortClass == 1 && a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });

    const FrameLights& L = content.lights;
    const bool fog = env.fogEnd > env.fogStart && !camera.orthographic;  // screens are never fogged
    const glm::vec3 rimColor = L.sky * 1.2f;                             // the sky's light, caught on the edges
    const glm::vec3 right = camera.Object().Right(), up = camera.Object().Up();
    GLuint current = 0;
    Mesh particles;
    for (const Item& item : items) {
        bool skinned = false;
        const std::vector<glm::mat4>* bones = nullptr;
        std::vector<glm::mat4> palette;
        glm::mat4 model(1);
        gl::GpuMesh* gpuMesh = nullptr;
        switch (item.source) {
            case Source::Mesh: {
                auto* mr = static_cast<const MeshRenderer*>(item.what);
                model = mr->Object().LocalToWorld();
                gpuMesh = &gpu.Mesh(mr->mesh);
                break;
            }
            case Source::Chunk:
                gpuMesh = &gpu.Mesh(static_cast<const StaticChunk*>(item.what)->mesh);
                break;
            case Source::Skin: {
                auto* sr = static_cast<const SkinnedMeshRenderer*>(item.what);
                palette = sr->BoneMatrices();
                skinned = !palette.empty() && palette.size() <= SkinnedMeshRenderer::kMaxBones &&
                          sr->mesh->boneIndices.size() == sr->mesh->positions.size();
                bones = &palette;
                model = sr->Object().LocalToWorld();
                gpuMesh = &gpu.Mesh(sr->mesh);
                break;
            }
            case Source::Particles: {
                auto* e = static_cast<const ParticleEmitter*>(item.what);
                particles.Clear();
                const glm::mat4& em = e->Object().LocalToWorld();
                auto& tris = particles.subMeshes[0];
                for (const auto& p : e->Particles()) {
                    glm::vec3 c = e->useWorldSpace ? p.position : glm::vec3(em * glm::vec4(p.position, 1));
                    glm::vec3 hx = right * (p.size * 0.5f), hy = up * (p.size * 0.5f);
                    glm::vec4 colour = e->ColorAt(p.lifetime > 0 ? p.age / p.lifetime : 1);
                    uint32_t base = static_cast<uint32_t>(particles.positions.size());
                    particles.positions.insert(particles.positions.end(),
                                               {c - hx + hy, c - hx - hy, c + hx + hy, c + hx - hy});
                    particles.uvs.insert(particles.uvs.end(), {{0, 1}, {0, 0}, {1, 1}, {1, 0}});
                    particles.colors.insert(particles.colors.end(), 4, colour);
                    particles.normals.insert(particles.normals.end(), 4, -camera.Object().Forward());
                    tris.insert(tris.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
                }
                gpu.Upload(particles, particleMesh);
                gpuMesh = &particleMesh;
                break;
            }
        }
        if (item.subMesh >= gpuMesh->ranges.size() || gpuMesh->ranges[item.subMesh].second == 0) continue;

        const gl::Program& p = programs.Get(item.kind, skinned);
        if (p.id != current) {
            current = p.id;
            glUseProgram(p.id);
            glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform3fv(p.sunDirection, 1, glm::value_ptr(L.sunDirection));
            glUniform3fv(p.sunColor, 1, glm::value_ptr(L.sunColor));
            glUniform3fv(p.sky, 1, glm::value_ptr(L.sky));
            glUniform3fv(p.ground, 1, glm::value_ptr(L.ground));
            glUniform3fv(p.cameraPosition, 1, glm::value_ptr(eye));
            glUniform3fv(p.rimColor, 1, glm::value_ptr(rimColor));
            glUniform1i(p.pointCount, L.pointCount);
            glUniform4fv(p.pointPosition, gl::kMaxPointLights, glm::value_ptr(L.pointPosition[0]));
            glUniform3fv(p.pointColor, gl::kMaxPointLights, glm::value_ptr(L.pointColor[0]));
            glUniform3fv(p.fogColor, 1, glm::value_ptr(env.fogColor));
            glUniform2f(p.fogRange, env.fogStart, env.fogEnd);
            glUniform1f(p.fogOn, fog ? 1.0f : 0.0f);
            glUniform1i(p.texture, 0);
        }
        const Material& m = *item.material;
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(p.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
        glm::vec4 colour = m.color;
        colour.w *= m.AlphaAmount();
        glUniform4fv(p.color, 1, glm::value_ptr(colour));
        glUniform1f(p.cutout, m.blend == BlendMode::Opaque && m.mainTexture ? 1.0f : 0.0f);
        glUniform1f(p.flatNormals, gpuMesh->hasNormals ? 0.0f : 1.0f);
        glUniform1f(p.rim, item.source == Source::Skin ? 0.6f : 0.0f);  // characters only
        if (skinned) {
            glBindBufferBase(GL_UNIFORM_BUFFER, gl::kBoneBlockBinding, boneBuffer);
            glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones->size() * sizeof(glm::mat4)),
                            bones->data());
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.Texture(m.mainTexture));

        if (m.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
        if (m.cull == CullMode::Back && item.source != Source::Particles) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // A mirroring scale turns the winding over.
            glFrontFace(!skinned && glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        switch (m.blend) {
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
        }
        auto [first, count] = gpuMesh->ranges[item.subMesh];
        glBindVertexArray(gpuMesh->vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(count / 3);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
