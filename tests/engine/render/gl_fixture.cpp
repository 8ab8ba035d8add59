/*
 * Each test gets its own GL context, world and renderer from SetUp, fills the world through the
 * Add helpers, then calls Draw for pixels to compare with Near. The world holds the objects, so
 * pointers from the helpers go stale once a test replaces it.
 */
#include "gl_fixture.h"

namespace engine::test {

std::shared_ptr<Mesh> Quad(float w, float h) {
    auto m = std::make_shared<Mesh>("quad");
    // Seen from -z (looking along +z) x runs right: (-,+) top left, (-,-) bottom left, (+,+) top right.
    m->positions = {{-w / 2, h / 2, 0}, {-w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
    m->normals.assign(4, {0, 0, -1});
    m->uvs = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    // Both halves run counter-clockwise from the front: top left, bottom left, top right, then top
    // right, bottom left, bottom right. Swapping two indices would turn that half around.
    m->subMeshes = {{0, 1, 2, 2, 1, 3}};
    return m;
}

std::shared_ptr<Mesh> Cube() {
    auto m = std::make_shared<Mesh>("cube");
    // Six faces, each counter-clockwise from outside; normals left empty so that flat shading is derived.
    const glm::vec3 c[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                            {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {1, 0, 4, 5}};
    for (auto& f : faces) {
        // Corners are copied per face, 24 positions for 8 points, so that no two faces share a
        // vertex and its normal. The second face has base 4 and adds 4, 5, 6, 4, 6, 7.
        uint32_t base = static_cast<uint32_t>(m->positions.size());
        for (int i : f) m->positions.push_back(c[i]);
        m->subMeshes[0].insert(m->subMeshes[0].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

void GlFixture::SetUp() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_LoadLibrary(nullptr);  // held to the end: see TearDown
    // SDL applies these only to windows and contexts created afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    world = std::make_unique<World>();
    renderer = std::make_unique<Renderer>();
    ASSERT_TRUE(renderer->Init(settings));
}

// Runs even after a fatal failure in SetUp, hence the null checks. Renderer and world go first,
// while there is still a context for any GL objects they delete.
void GlFixture::TearDown() {
    renderer.reset();
    world.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // SDL and its GL library stay loaded until the process ends: the driver keeps allocations of its own, and
    // once unloaded the leak checker could no longer tell them from ours.
}

Image GlFixture::Draw() {
    renderer->Draw(*world, {0, 0, kWidth, kHeight});
    Image image = renderer->ReadPixels();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Named by suite and test only, so a second Draw in the same test overwrites the first
    // picture.
    image.SavePng(std::string(SKARNVALE_TEST_OUTPUT) + "/" + info->test_suite_name() + "." + info->name() + ".png");
    return image;
}

Camera* GlFixture::AddCamera(const glm::vec3& position, const glm::vec3& euler, bool orthographic) {
    Object* o = world->CreateObject("Camera");
    o->SetPosition(position);
    o->SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->orthographic = orthographic;
    c->clearFlags = CameraClear::SolidColor;
    // Opaque black, so a pixel that nothing covers reads as 0 in red, green and blue.
    c->backgroundColor = {0, 0, 0, 1};
    return c;
}

MeshRenderer* GlFixture::AddQuad(const glm::vec3& position, const glm::vec3& euler, const std::shared_ptr<Material>& m,
                                 float size) {
    Object* o = world->CreateObject("Quad");
    o->SetPosition(position);
    o->SetEulerAngles(euler);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = Quad(size, size);
    r->materials = {m};
    return r;
}

std::shared_ptr<Material> GlFixture::Colour(const std::string& shader, const glm::vec4& colour) {
    auto m = std::make_shared<Material>("Colour_M", shader);
    m->color = colour;
    return m;
}

::testing::AssertionResult Near(glm::u8vec4 a, glm::u8vec4 e, int tolerance) {
    // Alpha counts too, and the limit is inclusive: with tolerance 6, 152 passes for 158 and 151
    // does not.
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(a[i]) - int(e[i])) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << int(a.x) << ", " << int(a.y) << ", " << int(a.z) << ", " << int(a.w)
                   << ") is not near (" << int(e.x) << ", " << int(e.y) << ", " << int(e.z) << ", " << int(e.w) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
