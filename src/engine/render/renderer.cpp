#include "engine/render/renderer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/assets/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/side_by_side.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// A soft round dot for emitters that name no material.
std::shared_ptr<Texture> SoftDot() {
    constexpr int n = 32;
    std::vector<uint8_t> rgba(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(n) - 0.5f) * 2;
            float a = std::clamp(1 - d, 0.0f, 1.0f);
            uint8_t* p = &rgba[(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * a * 255);
        }
    auto t = std::make_shared<Texture>("soft dot", n, n, std::move(rgba));
    t->wrap = Texture::Wrap::Clamp;
    return t;
}

FrameLights GatherLights(const World& world, const SceneEnvironment& env) {
    FrameLights f;
    f.sky = env.ambient;
    f.ground = env.ambient * glm::vec3(0.52f, 0.38f, 0.22f);  // a warm, dim bounce from the ground
    const Light* sun = nullptr;
    float sunPower = -1;
    for (const Light* l : world.FindObjectsOfType<Light>()) {
        if (!l->IsActiveAndEnabled()) continue;
        glm::vec3 c = glm::vec3(l->color) * l->intensity;
        if (l->type == LightType::Directional) {
            float power = std::max({c.x, c.y, c.z});
            if (power > sunPower) sun = l, sunPower = power;
        } else if (f.pointCount < gl::kMaxPointLights) {
            f.pointPosition[f.pointCount] = glm::vec4(l->Object().Position(), std::max(l->range, 0.01f));
            f.pointColor[f.pointCount] = c;
            ++f.pointCount;
        }
    }
    if (sun) {
        f.sunDirection = sun->Object().Forward();
        f.sunColor = glm::vec3(sun->color) * sun->intensity;
    } else {
        f.sunDirection = glm::normalize(glm::vec3(0.45f, -0.8f, -0.4f));
        f.sunColor = glm::vec3(1.0f, 0.86f, 0.68f) * 1.05f;
    }
    return f;
}

// A chunk's copy in memory is of no more use once it is on the GPU: the chunks are rebuilt from their renderers
// whenever these change.
void ReleaseCpuCopy(Mesh& mesh) {
    std::vector<glm::vec3>().swap(mesh.positions);
    std::vector<glm::vec3>().swap(mesh.normals);
    std::vector<glm::vec2>().swap(mesh.uvs);
    std::vector<glm::vec4>().swap(mesh.colors);
    mesh.subMeshes.assign(1, {});
}

// Every chunk goes up at once, so that no copy of the map's scenery stays in memory beside the GPU's. Packing a
// map's chunks took a village's first picture some 15 ms, and sending them another few, most of it the driver's
// fresh memory: this thread makes room for every chunk on the GPU and maps it, helper threads pack the chunks
// straight into that room and let go of their copies, and this thread unmaps each in turn.
void UploadChunks(const std::vector<StaticChunk>& chunks, gl::GpuResources& gpu) {
    const size_t n = chunks.size();
    std::vector<gl::MappedMesh> mapped(n);
    for (size_t i = 0; i < n; ++i) mapped[i] = gpu.Map(chunks[i].mesh);
    std::vector<gl::PackedMesh> packed(n);  // for a chunk that the driver gave no mapping
    std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[n]);
    for (size_t i = 0; i < n; ++i) ready[i].store(false, std::memory_order_relaxed);
    std::atomic<size_t> next{0};
    auto packOne = [&](size_t i) {
        Mesh& mesh = *chunks[i].mesh;
        if (gl::MappedMesh& m = mapped[i])
            m.ranges = gl::GpuResources::PackInto(mesh, m.layout, m.vertices, m.indices);
        else
            packed[i] = gl::GpuResources::Pack(mesh);
        ReleaseCpuCopy(mesh);
        ready[i].store(true, std::memory_order_release);
        ready[i].notify_one();
    };
    auto helper = [&] {
        for (size_t i; (i = next.fetch_add(1)) < n;) packOne(i);
    };
    RunSideBySide(n < 8 ? 0 : HelpersFor(n, 6), helper, [&] {
        for (size_t i = 0; i < n; ++i) {
            // While chunks are left to pack this thread packs one too; then it waits for the one it finishes next.
            while (!ready[i].load(std::memory_order_acquire))
                if (const size_t j = next.fetch_add(1); j < n)
                    packOne(j);
                else
                    ready[i].wait(false, std::memory_order_acquire);
            if (mapped[i]) {
                gpu.Finish(chunks[i].mesh, mapped[i]);
            } else {
                gpu.Put(chunks[i].mesh, packed[i]);
                packed[i] = {};
            }
        }
    });
}

// The pictures that a new scene's first picture draws and that are neither on the GPU nor decoded: those of its
// renderers, up to a budget of pixels held at once. They are decoded on helper threads while this thread cuts and
// sends the scenery, where the draws would otherwise decode them one batch at a time once it is done.
constexpr size_t kDecodeEarlyBytes = 32u << 20;

std::vector<Texture*> PicturesToDecode(World& world) {
    std::vector<Texture*> pictures;
    size_t bytes = 0;
    auto add = [&](const Renderable& r) {
        if (!r.IsActiveAndEnabled()) return;
        for (const auto& m : r.materials) {
            Texture* t = m ? m->mainTexture.get() : nullptr;
            if (!t || t->GpuHandle() || t->HasPixels() ||
                std::find(pictures.begin(), pictures.end(), t) != pictures.end())
                continue;
            const size_t size = static_cast<size_t>(t->Width()) * static_cast<size_t>(t->Height()) * 4;
            if (bytes + size > kDecodeEarlyBytes) continue;
            pictures.push_back(t);
            bytes += size;
        }
    };
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
        if (r->mesh) add(*r);
    for (SkinnedMeshRenderer* r : world.FindObjectsOfType<SkinnedMeshRenderer>())
        if (r->mesh) add(*r);
    return pictures;
}

}  // namespace

glm::u8vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
    if (impl->ready) {
        impl->ReleaseTargets();
        impl->gpu.Free(impl->particleMesh);
        impl->gpu.Free(impl->batchMesh);
        impl->gpu.Release();
        impl->programs.Release();
        if (impl->boneBuffer) glDeleteBuffers(1, &impl->boneBuffer);
    }
}

bool Renderer::Init(const RendererSettings& settings) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        log::Error("No GL context is current; the renderer cannot start");
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    log::Info("Drawing with {} on {}", version, renderer ? renderer : "an unnamed renderer");
    impl->settings = settings;
    const bool software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                                       std::strstr(renderer, "swrast"));
    if (software && settings.softwareSamples >= 0) {
        log::Info("{} samples on the software renderer", settings.softwareSamples);
        impl->settings.samples = settings.softwareSamples;
    }
    if (!impl->programs.Build()) return false;
    glGenBuffers(1, &impl->boneBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, impl->boneBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(glm::mat4) * SkinnedMeshRenderer::kMaxBones, nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    impl->defaultParticleMaterial = std::make_shared<Material>("Default-Particle", "Additive");
    impl->defaultParticleMaterial->mainTexture = SoftDot();
    impl->ready = true;
    return true;
}

void Renderer::Impl::ReleaseTargets() {
    GLuint fbos[] = {drawFbo, resolveFbo};
    GLuint rbs[] = {drawColor, drawDepth, resolveDepth};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    if (resolveColor) glDeleteTextures(1, &resolveColor);
    drawFbo = drawColor = drawDepth = resolveFbo = resolveColor = resolveDepth = 0;
    size = {0, 0};
    targetsMade = false;
}

void Renderer::Impl::EnsureTargets(glm::ivec2 wanted) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int wantedSamples = std::clamp(settings.samples, 0, static_cast<int>(maxSamples));
    if (wanted == size && wantedSamples == samples && targetsMade) return;
    ReleaseTargets();
    size = wanted;
    samples = wantedSamples;
    targetsMade = true;
    if (samples == 0) return;  // drawn straight into the window
    glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glGenTextures(1, &resolveColor);
    glBindTexture(GL_TEXTURE_2D, resolveColor);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor, 0);
    glGenFramebuffers(1, &drawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glGenRenderbuffers(1, &drawColor);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor);
    glGenRenderbuffers(1, &drawDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, drawDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawDepth);
}

void Renderer::Draw(World& world, glm::ivec4 viewportPixels) {
    stats = {};
    if (!impl->ready || viewportPixels.z <= 0 || viewportPixels.w <= 0) return;
    impl->EnsureTargets({viewportPixels.z, viewportPixels.w});
    const bool direct = impl->samples == 0;
    impl->origin = direct ? glm::ivec2(viewportPixels.x, viewportPixels.y) : glm::ivec2(0);
    // Off screen, the whole target is the picture; in the window, this clear also blackens the letterbox bars.
    glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : impl->drawFbo);
    glDisable(GL_SCISSOR_TEST);
    glViewport(impl->origin.x, impl->origin.y, impl->size.x, impl->size.y);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // What died since the last picture leaves the GPU before anything new goes up: a scene change frees a whole
    // map's meshes and pictures at once, and the next map's would otherwise join them.
    auto scenery = [&] {
        const bool rebuilt = impl->statics.Update(world);
        impl->gpu.Collect();
        if (rebuilt) UploadChunks(impl->statics.Chunks(), impl->gpu);
    };
    std::vector<Texture*> early;
    if (const Scene* scene = world.ActiveScene(); scene != impl->lastScene) {
        impl->lastScene = scene;
        early = PicturesToDecode(world);
    }
    if (early.empty())
        scenery();
    else
        Texture::DecodeTogether(early, scenery);
    stats.staticChunks = static_cast<int>(impl->statics.Chunks().size());
    FrameContent content;
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
        if (!r->isStatic && r->mesh && r->IsActiveAndEnabled()) content.meshes.push_back(r);
    for (SkinnedMeshRenderer* r : world.FindObjectsOfType<SkinnedMeshRenderer>())
        if (r->mesh && r->IsActiveAndEnabled()) content.skins.push_back(r);
    for (ParticleEmitter* e : world.FindObjectsOfType<ParticleEmitter>())
        if (e->ParticleCount() > 0 && e->IsActiveAndEnabled()) content.emitters.push_back(e);
    if (const Scene* scene = world.ActiveScene()) content.environment = scene->Environment();
    content.lights = GatherLights(world, content.environment);

    for (const Camera* camera : Camera::AllInDrawOrder(world)) impl->DrawCamera(*camera, content, stats);
    // Of the pictures decoded early, those that no camera drew give their pixels back.
    for (Texture* t : early)
        if (!t->GpuHandle()) t->ReleasePixels();

    glDisable(GL_SCISSOR_TEST);
    if (!direct) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl->drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, impl->resolveFbo);
        glBlitFramebuffer(0, 0, impl->size.x, impl->size.y, 0, 0, impl->size.x, impl->size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);  // the letterbox bars
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl->resolveFbo);
        glBlitFramebuffer(0, 0, impl->size.x, impl->size.y, viewportPixels.x, viewportPixels.y,
                          viewportPixels.x + impl->size.x, viewportPixels.y + impl->size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::ReadPixels() const {
    Image image;
    if (!impl->targetsMade || impl->size.x <= 0 || impl->size.y <= 0) return image;
    image.width = impl->size.x;
    image.height = impl->size.y;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    glFinish();  // screenshots are rare; waiting for the whole picture costs nothing that matters
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl->resolveFbo);  // 0, the window, when drawn straight into it
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(impl->origin.x, impl->origin.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

}  // namespace engine
