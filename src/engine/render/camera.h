#pragma once
// A view into the world. Cameras draw by depth, then creation order; each shows only the layers of its culling
// mask, inside its viewport, after its clear. Screen points are in logical pixels of the game's screen (1136x640
// by default, origin at the bottom left, as touches are); the z of a screen point is the distance in front of the
// camera along its forward (+z) axis.
//
// An orthographic camera may have a negative near plane: screens built at the camera's own depth still show.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClear {
    Skybox = 1,      // the scene's clear colour (there is no sky dome) and depth
    SolidColor = 2,  // backgroundColor and depth
    Depth = 3,       // depth only: draws over earlier cameras
    Nothing = 4,     // draws over earlier cameras and their depth
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height, world units
    float nearClipPlane = 0.3f;  // may be negative for orthographic cameras
    float farClipPlane = 1000;
    float depth = 0;  // higher draws later, on top
    /// Viewport as fractions of the screen: x, y, width, height from the bottom left.
    glm::vec4 rect{0, 0, 1, 1};
    CameraClear clearFlags = CameraClear::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};
    uint32_t cullingMask = 0xffffffffu;  // bit n shows layer n; a scene writes it as an int, -1 for all
    /// Width over height of the projection; 0 follows the viewport.
    float aspect = 0;

    void Describe(Schema& schema) override;

    /// The viewport in logical pixels (x, y, width, height); setting it stores the matching fractions.
    glm::vec4 PixelRect() const;
    void SetPixelRect(const glm::vec4& pixels);
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    /// The ray from the camera through a screen point. An orthographic camera's rays are parallel and start on
    /// the near plane.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(glm::vec3(screen, 0)); }
    /// x, y in logical pixels, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// The same with x and y as fractions of the viewport.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

    /// The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* Main(const World& world);
    /// Every enabled camera on an active object, in drawing order.
    static std::vector<Camera*> AllInDrawOrder(const World& world);

    /// The logical screen that pixel rects and screen points are measured in: the one touches use
    /// (Input::ScreenSize), so that a camera maps a touch the same with or without a window.
    static glm::ivec2 LogicalScreen();

private:
    void OnCreate() override;
    uint64_t serial = 0;
};

}  // namespace engine
