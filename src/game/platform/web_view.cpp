#include "game/platform/web_view.h"

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/text/image3d.h"
#include "game/platform/http_get.h"

ENGINE_COMPONENT(QuorvelWebViewWrapper);
ENGINE_COMPONENT(QuorvelWebViewPanel);

namespace {

// Looks the panel up at each call instead of keeping a pointer, so a destroyed wrapper is simply
// made anew by Instance, along with its panel.
QuorvelWebViewPanel* FindPanel() {
    QuorvelWebViewWrapper* wrapper = QuorvelWebViewWrapper::Instance();
    if (engine::Object* panel = wrapper->Object().Find(QuorvelWebViewPanel::kObjectName))
        return panel->GetComponent<QuorvelWebViewPanel>();
    return nullptr;
}

}  // namespace

/// Stands in for the platform's web view by driving the panel under the wrapper.
class StandInWebView : public WebViewPlugin {
public:
    void WebViewLoad(const std::string& url) override {
        if (auto* panel = FindPanel()) panel->Load(url);
    }
    void WebViewShow() override {
        if (auto* panel = FindPanel()) panel->Object().SetActive(true);
    }
    void WebViewHide() override {
        if (auto* panel = FindPanel()) panel->Object().SetActive(false);
    }
    void WebViewClose() override {
        if (auto* panel = FindPanel()) panel->Close();
    }
};

namespace {

// The plugin is built at first use and owned here. SetPlugin destroys the previous one, so a
// reference from Plugin() must not be held across it, and the new pointer must not be null because
// Plugin() dereferences it untested.
std::unique_ptr<WebViewPlugin>& CurrentPlugin() {
    static std::unique_ptr<WebViewPlugin> plugin = std::make_unique<StandInWebView>();
    return plugin;
}

}  // namespace

WebViewPlugin& QuorvelWebViewWrapper::Plugin() { return *CurrentPlugin(); }

void QuorvelWebViewWrapper::SetPlugin(std::unique_ptr<WebViewPlugin> plugin) { CurrentPlugin() = std::move(plugin); }

QuorvelWebViewWrapper* QuorvelWebViewWrapper::Instance() {
    engine::World& world = engine::World::Current();
    if (auto* found = world.FindObjectOfType<QuorvelWebViewWrapper>()) return found;
    engine::Object* object = world.CreateObject(kObjectName);
    return object->AddComponent<QuorvelWebViewWrapper>();
}

// These names are the contract with the sender: they must match the strings that Poll passes to
// SendMessage.
void QuorvelWebViewWrapper::Describe(engine::Schema& schema) {
    schema.Event("OnJsCallback", &QuorvelWebViewWrapper::OnJsCallback);
    schema.Event("OnFailLoading", &QuorvelWebViewWrapper::OnFailLoading);
    schema.Event("OnFinishLoading", &QuorvelWebViewWrapper::OnFinishLoading);
}

void QuorvelWebViewWrapper::OnCreate() {
    // Messages are addressed to the object by name, so the name is set here even when the
    // component was placed on an object called something else.
    Object().SetName(kObjectName);
    Object().KeepAcrossScenes();
    if (!Object().Find(QuorvelWebViewPanel::kObjectName)) {
        engine::Object* panel = GetWorld().CreateObject(QuorvelWebViewPanel::kObjectName, &Object());
        // The panel starts inactive, so a page can load long before WebViewShow makes it visible.
        panel->SetActive(false);
        panel->AddComponent<QuorvelWebViewPanel>();
    }
}

void QuorvelWebViewWrapper::Load(const std::string& url) {
    engine::log::Info("QuorvelWebViewWrapper:Load:{}", url);
    Plugin().WebViewLoad(url);
}

void QuorvelWebViewWrapper::Show() {
    engine::log::Info("QuorvelWebViewWrapper:Show");
    Plugin().WebViewShow();
}

void QuorvelWebViewWrapper::Hide() {
    engine::log::Info("QuorvelWebViewWrapper:Hide");
    Plugin().WebViewHide();
}

void QuorvelWebViewWrapper::Close() {
    engine::log::Info("QuorvelWebViewWrapper:Close");
    Plugin().WebViewClose();
}

void QuorvelWebViewWrapper::OnJsCallback(const std::string& cmd) {
    engine::log::Info("QuorvelWebViewWrapper:OnJsCallback:{}", cmd);
    EventJsCallback.Invoke(cmd);
}

void QuorvelWebViewWrapper::OnFailLoading(const std::string& url) {
    engine::log::Info("QuorvelWebViewWrapper:OnFailLoading:{}", url);
    EventFailLoading.Invoke();
}

void QuorvelWebViewWrapper::OnFinishLoading(const std::string& url) {
    engine::log::Info("QuorvelWebViewWrapper:OnFinishLoading:{}", url);
    EventFinishLoading.Invoke();
}

// The wrapper drives the poll because the panel is still inactive while its page loads.
void QuorvelWebViewWrapper::OnUpdate() {
    if (engine::Object* panel = Object().Find(QuorvelWebViewPanel::kObjectName))
        if (auto* standIn = panel->GetComponent<QuorvelWebViewPanel>()) standIn->Poll(Object());
    if (engine::Input::BackKeyDown()) Hide();
}

void QuorvelWebViewPanel::OnCreate() {
    // A spot of its own, far from every scene, seen only by its own camera, which draws over everything.
    constexpr int kLayer = 31;
    Object().SetPosition({0, -5000, 0});
    engine::Object* eye = GetWorld().CreateObject("Camera", &Object());
    eye->SetLayer(kLayer);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3.2f;
    camera->nearClipPlane = -10;
    camera->farClipPlane = 10;
    camera->depth = 100;
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = {0.08f, 0.06f, 0.05f, 1};
    // Layer 31 is the top bit of the mask, so the shift starts from an unsigned 1 and gives
    // 0x80000000.
    camera->cullingMask = 1u << kLayer;

    engine::Object* sheet = GetWorld().CreateObject("Page", &Object());
    sheet->SetLayer(kLayer);
    // Depth 1 lies between the camera's planes at -10 and 10; moving the sheet outside that range
    // would leave only the background colour.
    sheet->SetLocalPosition({0, 0, 1});
    auto* image = sheet->AddComponent<Orvek_S_Image3D>();
    image->bNeedForward = false;
    auto paper = std::make_shared<engine::Material>("WebViewPage_M", "Unlit");
    paper->color = {0.93f, 0.9f, 0.82f, 1};
    paper->cull = engine::CullMode::None;
    image->AddImage(paper, {0, 0, 1, 1}, glm::vec2(10.4f, 5.6f));
}

// Assigning a new fetch drops one still under way, so only the latest address gets reported. The
// address is kept because Poll sends it along with the outcome.
void QuorvelWebViewPanel::Load(const std::string& address) {
    url = address;
    page.clear();
    get = std::make_unique<platform::HttpGet>(address);
}

// With the fetch gone, Poll has nothing to report, so closing during a load produces neither a
// finish nor a failure message.
void QuorvelWebViewPanel::Close() {
    get.reset();
    page.clear();
    url.clear();
    Object().SetActive(false);
}

void QuorvelWebViewPanel::Poll(engine::Object& wrapper) {
    if (!get || !get->Done()) return;
    const platform::HttpResult& result = get->Result();
    const bool ok = result.Ok();
    if (ok) page = result.text;
    // The result lives inside the fetch, so the text and the outcome are copied out first. The
    // reset comes before the message so that the outcome is reported once and a listener that
    // calls Load again keeps its new fetch.
    get.reset();
    wrapper.SendMessage(ok ? "OnFinishLoading" : "OnFailLoading", url);
}
