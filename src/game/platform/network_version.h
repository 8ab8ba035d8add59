#pragma once
// The co-op version check: a small file on the maker's account service says which client version the game
// server expects and where the server is. A client that is new enough hands the address to the co-op connect
// behaviour on the same object and connects; either way the world map learns that the file was read. Nothing in
// the game starts the check, so until a screen does, the configured server is used.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

/// What the version check needs of the co-op connect behaviour that shares its object; the co-op layer's
/// connect component implements it.
class Orvek_NetworkConnect_CallBack {
public:
    virtual ~Orvek_NetworkConnect_CallBack() = default;
    virtual void SetServer(const std::string& host, int port) = 0;
    virtual void Connect() = 0;
};

/// One version file, read and checked.
struct NetworkVersionNode {
    float version = 0;
    std::string host;
    int port = 0;
    /// "v2.2|host|port": one leading character, then the version; a host name or IPv4 address; a port in
    /// 1..65535. Anything else answers none.
    static std::optional<NetworkVersionNode> Parse(std::string_view text);
};

class Orvek_NetworkVersion2 : public engine::Component {
public:
    std::string m_versionURL;  // the version file; empty takes the setting, and an empty setting means off

    /// A version file was downloaded and read in this process.
    static inline bool bNetworkVersionSuccess = false;

    void Describe(engine::Schema& schema) override { schema.Field("m_versionURL", m_versionURL); }
    /// The check, as a routine that waits for the download.
    void Go();
    /// The address the check fetches: the field, or the account service setting and the file's path.
    std::string VersionUrl() const;

private:
    engine::Routine Check(std::string url);
};

/// The notice that asks the player to update before playing co-op.
class Orvek_NetworkVersion : public engine::Component {
public:
    std::string m_versionURL;
    engine::Handle<engine::Object> m_confirmDlg;  // the OK dialog, given an empty text; its OK frees the hero
    engine::Handle<engine::Object> m_firstContent, m_secondContent, m_thirdContent;

    void Describe(engine::Schema& schema) override;
    /// Downloads the file and ignores the answer.
    void Go();

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Fetch(std::string url);
};
