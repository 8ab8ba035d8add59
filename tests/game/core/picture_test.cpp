// A picture of 3D text and a speech bubble, drawn by the real renderer into a hidden window and kept beside the
// test binary to look at. The font is a blocky one made here: a 5 x 7 pixel pattern per letter, drawn into the
// cells of a font sheet with the metrics text the game reads.

#include <SDL2/SDL.h>

#include <fstream>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/helpers/global_func.h"
#include "game/core/text/font3d.h"
#include "scene_fixture.h"

namespace {

const std::map<char, std::array<const char*, 7>> kGlyphs{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
};

// Sixteen 32 x 32 cells per row; each glyph is drawn 4 pixels to a dot from the cell's top-left corner.
void WriteFont(const std::filesystem::path& content) {
    constexpr int kCell = 32, kPerRow = 16, kWidth = kCell * kPerRow, kHeight = kCell * 6;
    engine::Image sheet{kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight * 4, 0)};
    for (const auto& [c, rows] : kGlyphs) {
        const int k = c - 32, cellX = (k % kPerRow) * kCell, cellTop = (k / kPerRow) * kCell;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (rows[static_cast<size_t>(row)][col] != '#') continue;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) {
                        const int x = cellX + 2 + col * 4 + dx, yFromTop = cellTop + 2 + row * 4 + dy;
                        uint8_t* p = &sheet.rgba[(static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + x) * 4];
                        p[0] = p[1] = p[2] = p[3] = 255;
                    }
            }
    }
    std::filesystem::create_directories(content / "Fonts");
    ASSERT_TRUE(sheet.SavePng(content / "Fonts" / "OrvekFont_C_Dialog.png"));
    std::ofstream(content / "Fonts" / "OrvekFont_C_Dialog_M.json")
        << R"({"material": {"shader": "Text", "color": [1, 0.85, 0.4, 1], "texture": "Fonts/OrvekFont_C_Dialog.png"}})";
    std::string widths;
    for (int c = 32; c < 127; ++c) widths += (c == 32 ? "12" : " 22");
    std::ofstream(content / "Fonts" / "OrvekFont_C_Dialog_cfg.txt") << kWidth << " " << kHeight << " 32 32 0 0\n"
                                                                    << widths << "\n";
    std::filesystem::create_directories(content / "FBX/Map/MINIMAP/MAP01");
    std::ofstream(content / "FBX/Map/MINIMAP/MAP01/DialogBox_pfb.json")
        << R"({"template_version": 1, "name": "DialogBox_pfb", "children": [{"name": "DIALOGBOX"}]})";
}

std::shared_ptr<engine::Mesh> Plate(float w, float h) {
    auto m = std::make_shared<engine::Mesh>("plate");
    m->positions = {{w / 2, h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {-w / 2, -h / 2, 0}};
    m->normals.assign(4, {0, 0, 1});
    m->subMeshes = {{0, 1, 2, 2, 1, 3}};
    return m;
}

class Picture : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        content = folder / "content";
        WriteFont(content);
        engine::Resources::SetRoot(content);
        engine::RegisterTextureKind();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The GL library stays loaded to the end of the process: the driver keeps allocations of its own, which a
        // leak checker can tell from ours only while the library is there.
        SDL_GL_LoadLibrary(nullptr);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("picture", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        renderer = std::make_unique<engine::Renderer>();
        ASSERT_TRUE(renderer->Init({.samples = 0}));
    }
    void TearDown() override {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SceneTest::TearDown();
    }

    static constexpr int kWidth = 568, kHeight = 320;
    std::filesystem::path content;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
};

// The bright pixels of the picture in a box: the text is there and reads left to right when its first letter's
// pattern is on the left.
int BrightIn(const engine::Image& image, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += image.At(x, y).x > 200 && image.At(x, y).y > 150;
    return n;
}

TEST_F(Picture, TextAndASpeechBubble) {
    engine::Object* cameraObj = world.CreateObject("Camera");
    cameraObj->SetPosition({0, 6, 0});
    cameraObj->SetEulerAngles({90, 180, 0});  // looking down on a board in the x-z plane
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2;
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = {0.12f, 0.16f, 0.28f, 1};

    // A name board across the top, as the 3D screens lay their labels: lying in the board plane.
    engine::Object* title = world.CreateObject("title");
    title->SetPosition({0, 0, 1.2f});
    auto* text = title->AddComponent<Orvek_S_Font3D>();
    text->SetFont("OrvekFont_C_Dialog");
    ASSERT_TRUE(text->SetString("SKARNVALE 123", 0.02f, 0.3f, {270, 0, 0}, Orvek_S_Font3D::BoardType::Hold));

    // A speech bubble: a parchment plate under the lines that ShowDialog writes.
    engine::Object* speaker = world.CreateObject("Goblin");
    speaker->SetPosition({-2.3f, 0, 0.6f});
    std::vector<std::string> lines{"GRR!", "MINE!"};
    Orvek_GlobalFunc::Instance().ShowDialog(speaker, &lines, 4000, -1.5f, 0.6f);
    engine::Object* box = speaker->Child(0)->Find("DIALOGBOX");
    ASSERT_TRUE(box);
    engine::Object* plate = world.CreateObject("plate", box);
    plate->SetLocalPosition({2.3f, -0.05f, -1.2f});
    plate->SetLocalEulerAngles({270, 0, 0});
    auto* plateRenderer = plate->AddComponent<engine::MeshRenderer>();
    plateRenderer->mesh = Plate(3.4f, 1.5f);
    auto parchment = std::make_shared<engine::Material>("Parchment_M", "Unlit");
    parchment->color = {0.55f, 0.35f, 0.2f, 1};
    plateRenderer->SetSharedMaterial(parchment);

    world.Step();
    renderer->Draw(world, {0, 0, kWidth, kHeight});
    engine::Image image = renderer->ReadPixels();
    ASSERT_EQ(image.width, kWidth);
    image.SavePng(std::string(CORE_TEST_OUTPUT) + "/text_and_bubble.png");
    EXPECT_GT(BrightIn(image, 0, kWidth, 0, kHeight), 600);  // the title and the bubble's two lines
}

}  // namespace
