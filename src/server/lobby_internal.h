#pragma once
// The lobby's records of users and rooms and its request-body reader. Private to the room server.
#include <map>
#include <string>
#include <vector>

#include "net/buffer.h"
#include "server/lobby.h"

namespace server {

struct Lobby::User {
    ClientId client = 0;
    bool loggedIn = false;
    std::uint16_t id = 0;
    std::string nickname;
    std::map<std::uint16_t, Bytes> variables;  // user variables, by key, as sent
    std::size_t variableBytes = 0;
    Room* room = nullptr;
    std::uint16_t seat = 0;
};

struct Lobby::Room {
    std::uint64_t serial = 0;
    std::uint16_t id = 0;
    std::string name, password, creatorName, comment;
    std::uint16_t groupId = 0, maxUsers = 0, roomType = 0, masterType = 0;
    std::uint16_t masterId = 0;
    bool gaming = false;
    std::vector<User*> members;  // in the order they joined
    std::map<std::uint16_t, Bytes> variables;
    std::size_t variableBytes = 0;
    std::map<std::string, ClientId> locks;  // lock key to holder
};

// Reads a request body strictly: any field that is not all there fails the request.
class Lobby::Reader : public net::BufferReader {
public:
    explicit Reader(Bytes body) { SetData(std::move(body)); }
    bool U16(std::uint16_t& v) { return PopUInt16(v); }
    bool Text(std::string& v) { return PopText(v); }
    bool Object(Bytes& v) {
        std::uint16_t n = 0;
        return PopUInt16(n) && PopByteArray(v, n);
    }
};

}  // namespace server
