/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and maps
 * points between world, viewport and screen. The screen conversions go through the viewport ones,
 * and picking rays are built from the screen conversions, so a change to the projection must be
 * matched in ViewportToWorldPoint, which inverts it by hand. Pixel sizes come from LogicalScreen.
 * The static queries pick out active cameras, ordered by depth and a serial given at creation.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/touch.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Camera);

namespace {

uint64_t nextSerial = 1;
glm::vec2 ScreenSize() { return glm::vec2(Camera::LogicalScreen()); }

}  // namespace

void Camera::OnCreate() { serial = nextSerial++; }

glm::ivec2 Camera::LogicalScreen() {
    glm::ivec2 s = Input::ScreenSize();
    // Both sides stay positive, so SetPixelRect can divide by them even before a screen size is
    // known.
    return s.x > 0 && s.y > 0 ? s : glm::ivec2(1136, 640);
}

void Camera::Describe(Schema& schema) {
    schema.Field("orthographic", orthographic);
    schema.Field("fieldOfView", fieldOfView);
    schema.Field("orthographicSize", orthographicSize);
    schema.Field("nearClipPlane", nearClipPlane);
    schema.Field("farClipPlane", farClipPlane);
    schema.Field("depth", depth);
    schema.Field("rect", rect);
    schema.Field("clearFlags", clearFlags);
    schema.Field("backgroundColor", backgroundColor);
    // The mask's bits are read and written as a signed int: -1 becomes 0xffffffff, all layers.
    schema.Field("cullingMask", reinterpret_cast<int&>(cullingMask));
    schema.Field("aspect", aspect);
}

glm::vec4 Camera::PixelRect() const {
    glm::vec2 s = ScreenSize();
    return {rect.x * s.x, rect.y * s.y, rect.z * s.x, rect.w * s.y};
}

void Camera::SetPixelRect(const glm::vec4& pixels) {
    glm::vec2 s = ScreenSize();
    rect = {pixels.x / s.x, pixels.y / s.y, pixels.z / s.x, pixels.w / s.y};
}

float Camera::Aspect() const {
    if (aspect > 0) return aspect;
    glm::vec4 p = PixelRect();
    return p.w > 0 ? p.z / p.w : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const engine::Object& o = Object();
    // The object's scale is left out, so scaling it does not stretch the view;
    // ViewportToWorldPoint relies on the same position and rotation.
    glm::mat4 world = glm::translate(glm::mat4(1), o.Position()) * glm::mat4_cast(o.Rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float a = Aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    // A perspective projection breaks down with a near plane at or below zero, hence the floor;
    // ScreenPointToRay repeats it.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, std::max(nearClipPlane, 1e-4f), farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1));
    glm::vec4 clip = ProjectionMatrix() * glm::vec4(view, 1);
    // In perspective, w is the distance in front and is zero level with the eye. Behind the camera
    // it stays negative and x and y come out mirrored, so check the sign of z.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    float a = Aspect();
    float z = viewport.z;
    glm::vec3 view;
    if (orthographic) {
        view = {ndc.x * orthographicSize * a, ndc.y * orthographicSize, z};
    } else {
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        // With a 60 degree view, t is about 0.577; at z 10 and aspect 1.775 the right edge (ndc.x
        // 1) lies about 10.25 units out.
        view = {ndc.x * z * t * a, ndc.y * z * t, z};
    }
    const engine::Object& o = Object();
    return o.Position() + o.Rotation() * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::vec4 p = PixelRect();
    return {p.x + v.x * p.z, p.y + v.y * p.w, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec4 p = PixelRect();
    // An empty viewport gives 0 instead of a division by zero.
    glm::vec3 v{p.z > 0 ? (screen.x - p.x) / p.z : 0, p.w > 0 ? (screen.y - p.y) / p.w : 0, screen.z};
    return ViewportToWorldPoint(v);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    float nearZ = orthographic ? nearClipPlane : std::max(nearClipPlane, 1e-4f);
    // The incoming z is ignored. In perspective, depth 0 would put every pixel's origin at the
    // eye.
    glm::vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearZ});
    glm::vec3 direction;
    if (orthographic) {
        direction = Object().Forward();
    } else {
        // Two points under the same pixel, one unit apart in depth, give the ray's slant.
        direction = ScreenToWorldPoint({screen.x, screen.y, nearZ + 1}) - origin;
    }
    float length = glm::length(direction);
    return {origin, length > 0 ? direction / length : glm::vec3(0)};
}

Camera* Camera::Main(const World& world) {
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && c->Object().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllInDrawOrder(const World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        // Equal depths fall back to creation order, whatever order the world lists cameras in.
        return a->serial < b->serial;
    });
    return out;
}

}  // namespace engine
