#pragma once
// The fixed places through which the game reaches platform services. The analytics service and the HTTP
// transport have no service behind them in this game: their calls accept their arguments and do nothing, so no
// data leaves the device through them. Callers call them unconditionally and rely on no result.

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

class AnalyticsPlugin {
public:
    static void StartSession(const std::string& key);
    static void logEvent(const std::string& eventName);
    static void logEvent(const std::string& eventName, const std::string& value, const std::string& valueName);
    static void logEvent(const std::string& eventName, bool bTimed);
    static void logEvent(const std::string& eventName, const std::map<std::string, std::string>& data);
    static void logEvent(const std::string& eventName, const std::map<std::string, std::string>& data, bool bTimed);
    static void endTimedEvent(const std::string& eventName);
    static void endTimedEvent(const std::string& eventName, const std::map<std::string, std::string>& data);
};

/// A request transport that records its sessions and never answers them: nothing in the game sends through it.
class HttpManager : public engine::Component {
public:
    using ResponseFunc = std::function<void(int taskId, const std::string& param, int code, const std::string&)>;
    using TimeoutFunc = std::function<void(int taskId, const std::string& param)>;

    struct HttpSession {
        int taskId = 0;
        std::string param;
        ResponseFunc onResponse;
        TimeoutFunc onTimeout;
        int code = -1;
        std::string response;
        /// An empty response counts as a time-out.
        void Callback() const;
    };

    std::string m_url;
    std::map<int, HttpSession> m_http_map;

    /// The manager on the object of that name, made (and kept across scenes) when there is none.
    static HttpManager* Instance(const std::string& name = "HttpManager");
    void SetUrl(const std::string& url) { m_url = url; }
    int SendRequest(const std::string& url, const std::string& request, const std::string& param, float timeout,
                    ResponseFunc onResponse, TimeoutFunc onTimeout);

    // The native transport of the platform; absent here.
    static int HttpSendRequest(const std::string& url, const std::string& request);
    static int HttpRecvResponse(int taskId, int& code, std::string& response, int bufLength, int& responseLength);
    static int HttpRecvRespLength(int taskId, int& code, int& responseLength);
    static void HttpCancelTask(int taskId);

private:
    void OnDestroy() override { m_http_map.clear(); }
};

struct OtherPlugin {
    /// The device's unique identifier; it stays the same across starts.
    static std::string GetMacAddr();
};

struct Orvek_PluginUtility {
    /// The application's version on the phone player, "Unknown" anywhere else.
    static std::string GetAppVersion();
    /// The application's version on any platform.
    static std::string _GetAppVersion();
    /// Whether the game runs on the phone player, whose pauses and resumes the statistics follow.
    static bool OnPhonePlayer();
};

/// Local notifications are not used; the component only marks where a scene would carry them.
class Orvek_LocalNotification : public engine::Component {};
