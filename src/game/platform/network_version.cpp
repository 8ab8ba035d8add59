/*
 * Downloads a small version file, checks it strictly and, when the client is new enough, connects
 * to the server it names. Orvek_NetworkVersion2 does this in one routine: Go finds the address,
 * Check waits for the download, and NetworkVersionNode::Parse must accept the whole text before
 * any shared state changes. Orvek_NetworkVersion fills in the update notice and can fetch the same
 * file without using the answer. Both share the address rule in AccountServiceUrl, where an empty
 * result means there is nothing to fetch.
 */
#include "game/platform/network_version.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/platform/http_get.h"
#include "game/screens/flow/dialog_confirm.h"

ENGINE_COMPONENT(Orvek_NetworkVersion2);
ENGINE_COMPONENT(Orvek_NetworkVersion);

namespace {

constexpr const char* kVersionPath = "/game/Skarnvale/Skarnvale.version";

// A filled field is used whole, with no path added. The setting is joined directly to
// kVersionPath, which brings its own leading slash, so the setting should carry the scheme and end
// without one.
std::string AccountServiceUrl(const std::string& field) {
    if (!field.empty()) return field;
    const std::string host = engine::Settings::Get("accountServiceHost");
    return host.empty() ? std::string() : host + kVersionPath;
}

// Allows ASCII letters, digits, hyphens and dots, whatever the locale. A colon, slash or space
// fails, so the host field can bring neither a port nor a path with it, and IPv6 addresses are
// refused. 253 is the longest a DNS name can be in text.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
    for (char c : host) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Line ends are cut from the back alone, which lets a file end in a newline. The result is a view
// into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

}  // namespace

// Cuts the text at its first two bars and takes the rest as the port: "v2.2|host|7000" with a
// trailing newline gives 2.2, host and 7000. A third bar stays in the port field and makes it
// fail. The fields are views into `text`; the host is copied into the node.
std::optional<NetworkVersionNode> NetworkVersionNode::Parse(std::string_view text) {
    std::string_view fields[3];
    for (int i = 0; i < 3; ++i) {
        const size_t bar = text.find('|');
        if (i < 2 && bar == std::string_view::npos) return std::nullopt;
        fields[i] = Trim(i < 2 ? text.substr(0, bar) : text);
        if (i < 2) text.remove_prefix(bar + 1);
    }
    // The leading character is dropped whatever it is.
    if (fields[0].size() < 2) return std::nullopt;
    // Because the first character goes unread, "v2.2" gives 2.2 while a bare "2.2" would give 0.2.
    const std::string_view versionText = fields[0].substr(1);
    NetworkVersionNode node;
    // from_chars ignores the locale, so the decimal point is a dot everywhere. It stops at the
    // first character it cannot use, hence the test that it reached the end: "2.2b" is refused. It
    // also accepts "inf" and "nan", which isfinite turns away.
    auto [vEnd, vErr] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), node.version);
    if (vErr != std::errc() || vEnd != versionText.data() + versionText.size() || !std::isfinite(node.version))
        return std::nullopt;
    if (!IsHostName(fields[1])) return std::nullopt;
    node.host = std::string(fields[1]);
    // 70000 reads as a number and fails the range test; a number too large for an int fails
    // through pErr.
    auto [pEnd, pErr] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), node.port);
    if (pErr != std::errc() || pEnd != fields[2].data() + fields[2].size() || node.port < 1 || node.port > 65535)
        return std::nullopt;
    return node;
}

std::string Orvek_NetworkVersion2::VersionUrl() const { return AccountServiceUrl(m_versionURL); }

void Orvek_NetworkVersion2::Go() {
    const std::string url = VersionUrl();
    if (url.empty()) return;  // no account service: the configured game server is used
    StartRoutine(Check(url));
}

// Takes the address by value, since the routine goes on after Go and its local string have ended.
engine::Routine Orvek_NetworkVersion2::Check(std::string url) {
    auto get = std::make_shared<platform::HttpGet>(url);
    // Polled once per step; the worker thread does the waiting.
    while (!get->Done()) co_await engine::NextStep{};
    engine::log::Info("=================: {}", url);
    // Refers into the request, which `get` keeps alive until the routine ends.
    const platform::HttpResult& result = get->Result();
    if (!result.Ok()) {
        engine::log::Warning("================error: {}", result.error);
        co_return;
    }
    engine::log::Info("{}", result.text);
    // The file chooses the game server, so nothing changes unless every field reads.
    const auto node = NetworkVersionNode::Parse(result.text);
    if (!node) {
        engine::log::Warning("================error: the version file does not read as version|host|port");
        co_return;
    }
    // Recorded for clients that are too old as well, so the two versions can be compared
    // elsewhere.
    Orvek_Sys::versionOnServer = node->version;
    engine::log::Info("{}", node->version);
    // An equal version is enough. With 2.2 in the file, a client at 2.2 or 2.3 connects and one at
    // 2.1 does not. SetServer comes first so that Connect uses the new address.
    if (Orvek_Sys::version >= Orvek_Sys::versionOnServer) {
        if (auto* connect = Object().GetComponent<Orvek_NetworkConnect_CallBack>()) {
            connect->SetServer(node->host, node->port);
            connect->Connect();
        }
    }
    // Reached whether or not the client connected; a failed download or an unreadable file returns
    // earlier and leaves the flag as it was.
    bNetworkVersionSuccess = true;
}

void Orvek_NetworkVersion::Describe(engine::Schema& schema) {
    schema.Field("m_versionURL", m_versionURL);
    schema.Field("m_confirmDlg", m_confirmDlg);
    schema.Field("m_firstContent", m_firstContent);
    schema.Field("m_secondContent", m_secondContent);
    schema.Field("m_thirdContent", m_thirdContent);
}

void Orvek_NetworkVersion::OnCreate() {
    // The dialog says nothing itself; its OK lets the hero move again.
    if (engine::Object* dialog = m_confirmDlg.Get())
        if (auto* confirm = dialog->GetComponent<Orvek_UI_Dialog_Confirm>())
            confirm->SetDialog("", [] { Orvek_Sys::bFixed = false; });
}

// The lines are written when the panel starts, not at creation: a template's children get their text renderers
// after the panel's own creation hook, and a font set before that would leave the lines drawn nowhere.
void Orvek_NetworkVersion::OnStart() {
    // Pairs each text object with its line, so one loop can write all three.
    const std::pair<engine::Handle<engine::Object>*, const char*> lines[] = {
        {&m_firstContent, "Download the newest version"},
        {&m_secondContent, "from the app store to play"},
        {&m_thirdContent, "in Co-op Mode!"}};
    for (auto& [handle, text] : lines) {
        engine::Object* object = handle->Get();
        auto* font = object ? object->GetComponent<Orvek_S_Font3D>() : nullptr;
        // A missing object or text renderer costs just its own line; the others are still written.
        if (!font) continue;
        font->SetFont("OrvekFont_C_UI");
        font->SetString(text, 0.02f, 0.4f, {270, 0, 0}, Orvek_S_Font3D::BoardType::Hold);
    }
}

// Starts no routine when neither the field nor the setting gives an address.
void Orvek_NetworkVersion::Go() {
    const std::string url = AccountServiceUrl(m_versionURL);
    if (!url.empty()) StartRoutine(Fetch(url));
}

// Holds the request until it is done, because dropping it sooner would abandon the transfer. The
// result goes unread, so a failure is not logged here.
engine::Routine Orvek_NetworkVersion::Fetch(std::string url) {
    auto get = std::make_shared<platform::HttpGet>(url);
    // Polled once per step; the worker thread does the waiting.
    while (!get->Done()) co_await engine::NextStep{};
}
