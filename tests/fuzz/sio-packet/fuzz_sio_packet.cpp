// Server frames, as random as they come, through the packet decoders and the protocol
// conversation of both generations; the address parser takes the same bytes. The first byte
// picks the protocol and when heartbeat timers fire; the rest is split into frames at newlines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/detail/SioAddress.h"
#include "engine/services/detail/SioPacket.h"
#include "engine/services/detail/SioStateMachine.h"

using namespace engine::network;
using namespace engine::network::detail;

namespace {

struct Sink : SioMachineOutput {
    bool finished = false;
    void sendFrame(const std::string&) override {}
    void armTimer(int ms) override {
        if (ms < 0) __builtin_trap();
    }
    void connected() override {
        if (finished) __builtin_trap();
    }
    void event(const std::string&, const std::string&) override {
        if (finished) __builtin_trap();
    }
    void ended(End, const std::string&, bool) override {
        if (finished) __builtin_trap();  // a session ends once
        finished = true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint8_t control = data[0];
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    SioPacket packet;
    SioEvent event;
    std::string error;
    if (decodeSio(input, packet, error)) decodeEventArgs(packet.json, control & 2, event, error);
    EioHandshake handshake;
    parseHandshake(input, handshake, error);
    Address address;
    parseAddress(std::string(input), address, error);

    Sink sink;
    SioStateMachine machine(control & 1 ? SIOProtocol::EIO3 : SIOProtocol::EIO4, sink);
    machine.transportOpened();
    machine.emit("req", std::string(input.substr(0, 64)));
    size_t start = 0;
    int index = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        machine.textFrame(input.substr(start, end - start));
        if (control & (4 << (index++ % 5))) machine.timerFired();
        start = end + 1;
    }
    machine.disconnect();
    if (!sink.finished) __builtin_trap();
    return 0;
}
