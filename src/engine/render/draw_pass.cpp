// One camera's pass: clear, gather what its layers show inside its frustum, sort by queue and distance, draw.

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/assets/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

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
    glm::vec4 onScreen{-2, -2, 2, 2};  // see-through things: x0, y0, x1, y1 in clip space, what it may touch
};

bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

bool SameColour(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.004f)));
}

// A picture drawn for the first time is decoded together with those that the next draws show for the first time,
// up to a budget of pixels held at once; of those that no draw then reaches, the pixels go again.
constexpr size_t kDecodeAheadBytes = 32u << 20;

void DecodeAhead(const std::vector<Item>& items, size_t first, std::vector<Texture*>& decoded) {
    std::vector<Texture*> batch;
    size_t bytes = 0;
    for (size_t i = first; i < items.size(); ++i) {
        Texture* t = items[i].material->mainTexture.get();
        if (!t || t->GpuHandle() || t->HasPixels() || std::find(batch.begin(), batch.end(), t) != batch.end()) continue;
        const size_t size = static_cast<size_t>(t->Width()) * static_cast<size_t>(t->Height()) * 4;
        if (!batch.empty() && bytes + size > kDecodeAheadBytes) break;
        batch.push_back(t);
        bytes += size;
    }
    Texture::DecodeTogether(batch);
    decoded.insert(decoded.end(), batch.begin(), batch.end());
}

// Faces wholly past the fog's end come out in the fog's colour; where the camera clears to that colour too, they
// cannot be told from the sky and need no drawing.
bool LostInFog(const Mesh::Bounds& b, const glm::vec3& eye, float fogEnd) {
    glm::vec3 nearest = glm::clamp(eye, b.min, b.max);
    return glm::length(nearest - eye) > fogEnd;
}

// Small see-through things of one material drawn one after another (the stars over a row of stunned monsters,
// the sparks on each of them) go out as one draw: the order they blend in stays the same.
constexpr size_t kBatchedVertices = 64;  // a mesh bigger than this keeps its own draw

// A renderer's own copy of a material (each damage number has one) draws as the material it was copied from.
bool SameLook(const Material& a, const Material& b) {
    return &a == &b || (a.shader == b.shader && a.color == b.color && a.AlphaAmount() == b.AlphaAmount() &&
                        a.mainTexture == b.mainTexture && a.textureOffset == b.textureOffset &&
                        a.textureScale == b.textureScale && a.blend == b.blend && a.depthTest == b.depthTest &&
                        a.depthWrite == b.depthWrite && a.cull == b.cull && a.renderQueue == b.renderQueue);
}

bool Batchable(const Item& a, const Item& b) {
    if (a.source != b.source || a.sortClass != 1 || b.sortClass != 1 || !SameLook(*a.material, *b.material))
        return false;
    if (a.source == Source::Particles) return true;
    if (a.source != Source::Mesh || a.subMesh != b.subMesh) return false;
    const auto* x = static_cast<const MeshRenderer*>(a.what);
    const auto* y = static_cast<const MeshRenderer*>(b.what);
    auto small = [](const MeshRenderer* r) {
        return r->mesh->positions.size() <= kBatchedVertices &&
               glm::determinant(glm::mat3(r->Object().LocalToWorld())) > 0;
    };
    const Mesh &m = *x->mesh, &n = *y->mesh;
    return small(x) && small(y) && m.normals.empty() == n.normals.empty() && m.uvs.empty() == n.uvs.empty() &&
           m.colors.empty() == n.colors.empty();
}

// The part of the picture a box may touch, in clip space with a pixel or two to spare; the whole picture when
// the box reaches behind the eye.
glm::vec4 OnScreen(const Mesh::Bounds& b, const glm::mat4& viewProj, glm::ivec2 pixels) {
    glm::vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                          corner & 4 ? b.max.z : b.min.z};
        const glm::vec4 clip = viewProj * glm::vec4(p, 1);
        if (clip.w < 1e-3f) return {-2, -2, 2, 2};
        const glm::vec2 at = glm::vec2(clip) / clip.w;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const glm::vec2 spare = 4.0f / glm::vec2(glm::max(pixels, glm::ivec2(1)));
    return {low - spare, high + spare};
}

// Two see-through draws give the same picture in either order when they touch no pixel in common, or when both
// only add light (clamped sums of positive terms, whatever their order) and neither writes depth.
bool Commute(const Item& a, const Item& b) {
    const bool apart = a.onScreen.z < b.onScreen.x || b.onScreen.z < a.onScreen.x || a.onScreen.w < b.onScreen.y ||
                       b.onScreen.w < a.onScreen.y;
    auto adds = [](const Material& m) { return m.blend == BlendMode::Additive && !m.depthWrite; };
    return apart || (adds(*a.material) && adds(*b.material));
}

// Brings see-through things that could be drawn together next to one another, where the picture stays the same:
// a glow moves up to the last one like it past everything it commutes with (the numbers over other monsters,
// other glows). The sparks, glows and numbers of a crowd, sorted back to front, lie interleaved monster by
// monster, and were a draw each.
constexpr size_t kGatherReach = 48;  // items looked at past a run, so that a screen full of sprites stays cheap

void GatherBatches(std::vector<Item>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].sortClass != 1) continue;
        size_t tail = i;  // the last of the gathered run
        while (tail + 1 < items.size() && Batchable(items[tail], items[tail + 1])) ++tail;
        const size_t reach = std::min(items.size(), tail + 1 + kGatherReach);
        for (size_t j = tail + 1; j < reach && items[j].sortClass == 1; ++j) {
            if (!Batchable(items[tail], items[j])) continue;
            bool free = true;
            for (size_t k = tail + 1; k < j && free; ++k) free = Commute(items[k], items[j]);
            if (!free) continue;
            std::rotate(items.begin() + static_cast<long>(tail) + 1, items.begin() + static_cast<long>(j),
                        items.begin() + static_cast<long>(j) + 1);
            ++tail;
        }
        i = tail;
    }
}

// Appends one renderer's sub-mesh, moved into world space, to `out`'s first sub-mesh.
void AppendInWorld(const MeshRenderer& r, size_t subMesh, Mesh& out) {
    const Mesh& m = *r.mesh;
    const glm::mat4& toWorld = r.Object().LocalToWorld();
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const auto base = static_cast<uint32_t>(out.positions.size());
    for (const glm::vec3& p : m.positions) out.positions.push_back(glm::vec3(toWorld * glm::vec4(p, 1)));
    for (const glm::vec3& n : m.normals) out.normals.push_back(glm::normalize(normals * n));
    out.uvs.insert(out.uvs.end(), m.uvs.begin(), m.uvs.end());
    out.colors.insert(out.colors.end(), m.colors.begin(), m.colors.end());
    for (uint32_t index : m.subMeshes[subMesh]) out.subMeshes[0].push_back(base + index);
}

// The fog may take its distance at the corners of faces no wider than this, metres: straight across such a face it
// misses the distance at a pixel by a few centimetres (at most a square of the width over eight times the distance).
constexpr float kCornerFogFace = 4;

bool Diagonal(const Mesh::Bounds& b, float most) { return glm::length(b.max - b.min) <= most; }

bool Fogged(const Material& m) {
    gl::ShaderKind kind = gl::ShaderKind::Unlit;
    gl::ShaderKindByName(m.shader, kind);
    return kind == gl::ShaderKind::Lit || kind == gl::ShaderKind::Unlit || kind == gl::ShaderKind::UnlitVertexColor;
}

}  // namespace

void Renderer::Impl::ClearView(const glm::ivec4& vp, const glm::vec4& colour, GLbitfield buffers) {
    glClearColor(colour.x, colour.y, colour.z, colour.w);
    // A clear held to part of the window is drawn as a pass that shades each of its pixels, where a clear of the
    // whole window stores one value a pixel; and a picture letterboxed into a window one pixel wider than its shape
    // (1278 of 1280) is part of it. So a view of the whole picture clears the whole window and blackens the
    // letterbox bars again. The depth outside the picture is never read.
    const bool wholePicture = vp == glm::ivec4(origin, size);
    if (!wholePicture) {
        glScissor(vp.x, vp.y, vp.z, vp.w);
        glEnable(GL_SCISSOR_TEST);
        glClear(buffers);
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glClear(buffers);
    if (!(buffers & GL_COLOR_BUFFER_BIT) || samples > 0) return;  // off screen, the picture is the whole target
    constexpr GLsizei kPast = 1 << 15;  // past any window's edge: the scissor ends at the framebuffer's
    const glm::ivec4 bars[] = {{0, 0, origin.x, kPast},
                               {origin.x + size.x, 0, kPast, kPast},
                               {0, 0, kPast, origin.y},
                               {0, origin.y + size.y, kPast, kPast}};
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& bar : bars)
        if (bar.z > 0 && bar.w > 0) {
            glScissor(bar.x, bar.y, bar.z, bar.w);
            glClear(GL_COLOR_BUFFER_BIT);
        }
}

void Renderer::Impl::DrawCamera(const Camera& camera, const FrameContent& content, RenderStats& stats) {
    glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0), glm::vec4(1));
    r.z = std::min(r.z, 1 - r.x);
    r.w = std::min(r.w, 1 - r.y);
    glm::ivec4 vp{origin.x + std::lround(r.x * size.x), origin.y + std::lround(r.y * size.y), std::lround(r.z * size.x),
                  std::lround(r.w * size.y)};
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    const SceneEnvironment& env = content.environment;
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClear::Skybox:
            ClearView(vp, env.clearColor, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::SolidColor:
            ClearView(vp, camera.backgroundColor, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Depth:
            ClearView(vp, glm::vec4(0), GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);

    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProj = camera.ProjectionMatrix() * view;
    const Frustum frustum(viewProj);
    const glm::vec3 eye = camera.Object().Position();
    const uint32_t mask = camera.cullingMask;
    auto depthOf = [&](const glm::vec3& p) { return (view * glm::vec4(p, 1)).z; };
    const bool fogged = env.fogEnd > env.fogStart && !camera.orthographic;
    const bool clearsToFog =
        fogged &&
        ((camera.clearFlags == CameraClear::Skybox && SameColour(glm::vec3(env.clearColor), env.fogColor)) ||
         (camera.clearFlags == CameraClear::SolidColor && SameColour(glm::vec3(camera.backgroundColor), env.fogColor)));

    std::vector<Item> items;
    auto add = [&](Source source, const void* what, size_t sub, const Material* m, float distance, uint64_t order) {
        gl::ShaderKind kind = gl::ShaderKind::Unlit;
        if (!gl::ShaderKindByName(m->shader, kind) && unknownShaders.insert(m->shader).second)
            log::Warning("Material {} names the unknown shader {}; it draws unlit", m->name, m->shader);
        int sortClass = !m->depthTest ? 2 : m->blend == BlendMode::Opaque ? 0 : 1;
        items.push_back({source, what, sub, m, kind, m->renderQueue, sortClass, distance, order});
    };
    const glm::ivec2 pixels(vp.z, vp.w);
    for (const MeshRenderer* mr : content.meshes) {
        if (!InMask(mask, mr->Object().Layer())) continue;
        Mesh::Bounds b = mr->WorldBounds();
        if (!frustum.Sees(b)) {
            ++stats.culled;
            continue;
        }
        float d = depthOf((b.min + b.max) * 0.5f);
        for (size_t s = 0; s < mr->mesh->subMeshes.size(); ++s) {
            const Material* m = mr->MaterialFor(s);
            if (!m || mr->mesh->subMeshes[s].empty()) continue;
            add(Source::Mesh, mr, s, m, d, mr->DrawOrder());
            if (items.back().sortClass == 1) items.back().onScreen = OnScreen(b, viewProj, pixels);
        }
    }
    for (const StaticChunk& chunk : statics.Chunks()) {
        if (!InMask(mask, chunk.layer)) continue;
        if (!frustum.Sees(chunk.bounds) ||
            (clearsToFog && Fogged(*chunk.material) && LostInFog(chunk.bounds, eye, env.fogEnd))) {
            ++stats.culled;
            continue;
        }
        add(Source::Chunk, &chunk, 0, chunk.material.get(), depthOf((chunk.bounds.min + chunk.bounds.max) * 0.5f),
            chunk.order);
    }
    for (const SkinnedMeshRenderer* sr : content.skins) {
        if (!InMask(mask, sr->Object().Layer())) continue;
        // The bones move the corners away from the bind pose, so a skin is culled by a box round its object that
        // holds the whole mesh in any pose: as wide every way as the bind pose is long, with a metre to spare.
        const Mesh::Bounds& local = sr->mesh->LocalBounds();
        const glm::mat4& toWorld = sr->Object().LocalToWorld();
        const float scale = std::max({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                                      glm::length(glm::vec3(toWorld[2]))});
        const glm::vec3 reach(glm::length(local.max - local.min) * scale + 1);
        if (!frustum.Sees({sr->Object().Position() - reach, sr->Object().Position() + reach})) {
            ++stats.culled;
            continue;
        }
        float d = depthOf(sr->Object().Position());
        const Mesh& drawn = *sr->MeshAt(glm::length(sr->Object().Position() - eye));
        for (size_t s = 0; s < drawn.subMeshes.size(); ++s)
            if (const Material* m = sr->MaterialFor(s); m && !drawn.subMeshes[s].empty())
                add(Source::Skin, sr, s, m, d, sr->DrawOrder());
    }
    for (const ParticleEmitter* e : content.emitters) {
        if (!InMask(mask, e->Object().Layer())) continue;
        // An emitter with nothing alive draws nothing; one whose particles lie out of this camera's view (the
        // world's sparks, under the HUD's camera) is not built and sent either.
        Mesh::Bounds b;
        if (!e->WorldBounds(b)) continue;
        if (!frustum.Sees(b)) {
            ++stats.culled;
            continue;
        }
        const Material* m = e->MaterialFor(0);
        add(Source::Particles, e, 0, m ? m : defaultParticleMaterial.get(), depthOf(e->Object().Position()),
            e->DrawOrder());
        if (items.back().sortClass == 1) items.back().onScreen = OnScreen(b, viewProj, pixels);
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortClass != b.sortClass) return a.sortClass < b.sortClass;
        if (a.sortClass == 0 && a.distance != b.distance) return a.distance < b.distance;
        if (a.sortClass == 1 && a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
    GatherBatches(items);

    gl::FrameUniforms frame;
    frame.viewProj = viewProj;
    frame.eye = eye;
    frame.lights = &content.lights;
    frame.rimColor = content.lights.sky * 1.2f;  // the sky's light, caught on the edges
    frame.fogColor = env.fogColor;
    frame.fogRange = {env.fogStart, env.fogEnd};
    frame.fog = env.fogEnd > env.fogStart && !camera.orthographic;  // screens are never fogged
    const glm::vec3 right = camera.Object().Right(), up = camera.Object().Up();
    GLuint current = 0;
    Mesh particles, batch;
    std::vector<glm::mat4> palette;
    std::vector<Texture*> decodedAhead;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        size_t last = i;  // the last item drawn with this one
        while (last + 1 < items.size() && Batchable(items[last], items[last + 1])) ++last;
        gl::DrawCall call;
        call.material = item.material;
        call.subMesh = item.subMesh;
        bool skinned = false, faceNormals = false, smallFaces = false;
        gl::GpuMesh* gpuMesh = nullptr;
        switch (item.source) {
            case Source::Mesh: {
                auto* mr = static_cast<const MeshRenderer*>(item.what);
                smallFaces = true;
                for (size_t k = i; k <= last; ++k)
                    smallFaces = smallFaces && Diagonal(static_cast<const MeshRenderer*>(items[k].what)->WorldBounds(),
                                                        kCornerFogFace);
                if (last == i) {
                    call.model = mr->Object().LocalToWorld();
                    gpuMesh = &gpu.Mesh(mr->mesh);
                    break;
                }
                batch.Clear();
                for (size_t k = i; k <= last; ++k)
                    AppendInWorld(*static_cast<const MeshRenderer*>(items[k].what), item.subMesh, batch);
                batch.MarkChanged();
                gpu.Upload(batch, batchMesh);
                gpuMesh = &batchMesh;
                call.subMesh = 0;
                break;
            }
            case Source::Chunk: {
                const auto* chunk = static_cast<const StaticChunk*>(item.what);
                gpuMesh = &gpu.Mesh(chunk->mesh);
                faceNormals = chunk->faceNormals;
                smallFaces = chunk->largestFace <= kCornerFogFace;
                if (!camera.orthographic)
                    call.indices = StaticBatches::IndicesToDraw(
                        *chunk, glm::length(glm::clamp(eye, chunk->bounds.min, chunk->bounds.max) - eye));
                auto [from, to] = StaticBatches::PiecesToDraw(*chunk, [&](const Mesh::Bounds& b) {
                    return frustum.Sees(b) &&
                           !(clearsToFog && Fogged(*chunk->material) && LostInFog(b, eye, env.fogEnd));
                });
                if (to != UINT32_MAX) call.skip = from, call.indices = to - from;
                break;
            }
            case Source::Skin: {
                auto* sr = static_cast<const SkinnedMeshRenderer*>(item.what);
                const std::shared_ptr<Mesh>& drawn = sr->MeshAt(glm::length(sr->Object().Position() - eye));
                palette = sr->BoneMatrices();
                skinned = !palette.empty() && palette.size() <= SkinnedMeshRenderer::kMaxBones &&
                          drawn->boneIndices.size() == drawn->positions.size();
                call.model = sr->Object().LocalToWorld();
                smallFaces = glm::length(drawn->LocalBounds().max - drawn->LocalBounds().min) *
                                 glm::length(glm::vec3(call.model[1])) <=
                             kCornerFogFace;
                call.rim = 0.6f;  // characters only
                if (skinned) {
                    call.bones = &palette;
                    call.boneBuffer = boneBuffer;
                }
                gpuMesh = &gpu.Mesh(drawn);
                break;
            }
            case Source::Particles:
                particles.Clear();
                for (size_t k = i; k <= last; ++k)
                    static_cast<const ParticleEmitter*>(items[k].what)->AppendBillboards(right, up, particles);
                particles.MarkChanged();
                gpu.Upload(particles, particleMesh);
                gpuMesh = &particleMesh;
                call.mayCull = false;
                smallFaces = true;  // a particle's quad is a few metres wide at most
                break;
        }
        i = last;
        if (call.subMesh >= gpuMesh->ranges.size() || gpuMesh->ranges[call.subMesh].second == 0 || call.indices == 0)
            continue;
        call.mesh = gpuMesh;
        call.mirrored = !skinned && glm::determinant(glm::mat3(call.model)) < 0;
        if (const Texture* t = item.material->mainTexture.get(); t && !t->GpuHandle() && !t->HasPixels())
            DecodeAhead(items, i, decodedAhead);
        call.texture = gpu.Texture(item.material->mainTexture);
        uint32_t features = (frame.fog ? gl::kFog : 0u) | (content.lights.pointCount > 0 ? gl::kPointLights : 0u) |
                            (call.rim > 0 ? gl::kRim : 0u) | (gpuMesh->hasNormals ? 0u : gl::kFlatNormals) |
                            (frame.fog && smallFaces ? gl::kCornerFog : 0u);
        // A flat face lit at its corners is lit as at each of its pixels; but a point light's falloff is not flat,
        // and a face seen from behind is lit on its seen side.
        if (faceNormals)
            features |= item.material->cull == CullMode::Back && content.lights.pointCount == 0 && call.rim == 0
                            ? gl::kVertexLight
                            : gl::kFlatNormals;
        if (item.material->mainTexture) {
            features |= gl::kTextured;
            if (item.material->blend == BlendMode::Opaque) features |= gl::kCutout;
        }
        const gl::Program& p = programs.Get(item.kind, skinned, features);
        if (p.id != current) {
            current = p.id;
            gl::SetFrameUniforms(p, frame);
        }
        stats.triangles += gl::Draw(p, call);
        ++stats.drawCalls;
    }
    for (Texture* t : decodedAhead)
        if (!t->GpuHandle()) t->ReleasePixels();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
