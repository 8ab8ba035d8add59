// skarnvale-server: the co-op room server. Stops cleanly on SIGINT and SIGTERM.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <asio.hpp>

#include "server/listen_address.h"
#include "server/room_server.h"
#include "server/server_log.h"

// Answers 0 after a stop by signal, 1 when the server cannot listen and 2 for a malformed
// --listen.
int main(int argc, char** argv) {
    CLI::App app{"Skarnvale co-op room server"};
    std::string listen = "127.0.0.1:7002";
    std::string key;
    bool quiet = false;
    app.add_option("--listen", listen, "address and port to accept players on, HOST:PORT")->capture_default_str();
    app.add_option("--key", key, "header-cipher key shared with the game's settings; empty for none");
    app.add_flag("--quiet", quiet, "log errors only");
    // Returns from main by itself for --help or options it cannot parse.
    CLI11_PARSE(app, argc, argv);

    auto address = server::ParseListenAddress(listen);
    if (!address) {
        server::LogError(fmt::format("--listen wants HOST:PORT, such as 127.0.0.1:7002, not '{}'", listen));
        return 2;
    }
    server::SetLogQuiet(quiet);

    // Declared before the server and the signal set, which use it, so it is destroyed after them.
    asio::io_context io(1);
    server::ServerOptions options;
    options.host = address->host;
    options.port = address->port;
    options.key = key;
    server::RoomServer roomServer(io, options);
    std::string error;
    if (!roomServer.Listen(error)) {
        server::LogError(error);
        return 1;
    }
    // Asks the server for the port, since with port 0 the system chose it.
    server::LogInfo(fmt::format("listening on {}:{}{}", options.host, roomServer.Port(),
                                key.empty() ? ", headers in the clear" : ", headers enciphered"));

    asio::signal_set signals(io, SIGINT, SIGTERM);
    // Runs as an ordinary handler inside io.run(), not in signal context, so it may log and close
    // connections.
    signals.async_wait([&](const asio::error_code& failed, int signal) {
        if (failed) return;
        server::LogInfo(fmt::format("signal {}: stopping", signal));
        roomServer.Stop();
        io.stop();
    });
    // Blocks until the handler above stops the loop; no player is accepted before this.
    io.run();
    server::LogInfo("stopped");
    return 0;
}
