#pragma once
// The bridge to the web view. The wrapper forwards load, show, hide and close to the platform's web view and
// turns its messages (delivered by method name to the object "QuorvelWebViewWrapper" on the main loop) back into
// events. The back key hides the page without closing it.
//
// No platform web view exists on this machine; the stand-in fetches the page over HTTP, reports the outcome
// through the same messages, and shows a plain panel in place of the page.

#include <memory>
#include <string>

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"

namespace platform {
class HttpGet;
}

/// What the wrapper asks of the platform's web view.
class WebViewPlugin {
public:
    virtual ~WebViewPlugin() = default;
    virtual void WebViewLoad(const std::string& url) = 0;
    virtual void WebViewShow() = 0;
    virtual void WebViewHide() = 0;
    virtual void WebViewClose() = 0;
};

class QuorvelWebViewWrapper : public engine::Component {
public:
    static constexpr const char* kObjectName = "QuorvelWebViewWrapper";

    engine::CallbackList<const std::string&> EventJsCallback;
    engine::CallbackList<> EventFailLoading;
    engine::CallbackList<> EventFinishLoading;

    /// The wrapper of the process, made (and kept across scenes) when there is none.
    static QuorvelWebViewWrapper* Instance();

    void Load(const std::string& url);
    void Show();
    void Hide();
    void Close();

    // Messages from the web view.
    void OnJsCallback(const std::string& cmd);
    void OnFailLoading(const std::string& url);
    void OnFinishLoading(const std::string& url);

    void Describe(engine::Schema& schema) override;

    /// The platform's web view; the stand-in unless one is set.
    static WebViewPlugin& Plugin();
    static void SetPlugin(std::unique_ptr<WebViewPlugin> plugin);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The stand-in web view: a plain panel under the wrapper, drawn over the whole game by its own camera while
/// the page is shown; it keeps the fetched page's text but does not lay it out.
class QuorvelWebViewPanel : public engine::Component {
public:
    static constexpr const char* kObjectName = "QuorvelWebViewPanel";

    /// The page's body once fetched.
    const std::string& Page() const { return page; }
    bool Visible() const { return Object().ActiveSelf(); }

    void Load(const std::string& url);
    void Close();

private:
    friend class QuorvelWebViewWrapper;
    void OnCreate() override;
    /// Reports a finished fetch to the wrapper by its messages, as the platform's web view would.
    void Poll(engine::Object& wrapper);

    std::string url;
    std::string page;
    std::unique_ptr<platform::HttpGet> get;
};
