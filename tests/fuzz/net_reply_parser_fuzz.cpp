// Reply parsing: any packet from the server either parses, updating the room model, or is dropped.
// The first byte picks the protocol and command; the rest is the body; the model starts in a room of two.
#include <cstdint>

#include "net/buffer.h"
#include "net/replies.h"

namespace {

struct Model : net::ReplyContext {
    std::shared_ptr<net::RNetRoom> room;
    std::shared_ptr<net::RNetUser> me;
    std::shared_ptr<net::RNetRoom> CurRoom() const override { return room; }
    void SetCurRoom(std::shared_ptr<net::RNetRoom> r) override { room = std::move(r); }
    std::shared_ptr<net::RNetUser> Myself() const override { return me; }
    void SetMyself(std::shared_ptr<net::RNetUser> u) override { me = std::move(u); }
    void OnHeartBeatProess(double) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096 + 1) return 0;
    std::uint8_t selector = data[0];
    bool system = selector & 0x80;
    bool compress = selector & 0x40;
    int command = selector & 0x3F;
    int length = static_cast<int>(size - 1 + 10);
    if (length > net::Packet::MAX_PACKET_SIZE) return 0;
    net::Packet packet(length);
    for (int v : {length, 1, system ? 1 : 2, command, compress ? 1 : 0})
        packet.PushUInt16(static_cast<std::uint16_t>(v));
    packet.PushByteArray(data + 1, static_cast<int>(size - 1));

    Model model;
    model.me = std::make_shared<net::RNetUser>(1, "me", true);
    model.room = std::make_shared<net::RNetRoom>(3, "room");
    model.room->AddUser(model.me);
    model.room->AddUser(std::make_shared<net::RNetUser>(2, "mate"));
    model.room->Joined();
    net::RNetEventData event;
    if (system)
        net::CreateSystemDataWithPacket(command, packet, model, event);
    else
        net::CreateRoomDataWithPacket(command, packet, model, event);
    if (model.room) model.room->UserList();
    return 0;
}
