/*
 * Stands in for a real socket client: emitted events are recorded, and incoming ones are injected
 * by the caller. While a FakeSocketIO exists, its factory makes SocketIO build FakeSIOClient
 * objects. The inject methods deliver straight away inside the call, whereas disconnect() posts
 * its result through the mailbox.
 */
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"

namespace engine {
namespace network {

FakeSIOClient::FakeSIOClient(std::string uri, SIODelegate* delegate, SIOConnectOptions options)
    : SIOClient(std::move(uri), delegate), _options(std::move(options)) {}

void FakeSIOClient::emit(const std::string& event, const std::string& text) {
    _emitted.emplace_back(event, text);
}

std::vector<std::string> FakeSIOClient::emittedOn(const std::string& event) const {
    std::vector<std::string> texts;
    for (const auto& e : _emitted)
        if (e.first == event) texts.push_back(e.second);
    return texts;
}

void FakeSIOClient::disconnect() {
    // Every call is counted, but only the first one on a client that is not closed posts anything.
    ++_disconnectCalls;
    if (getState() == State::Closed || _disconnectCalls > 1) return;
    // Taken now, so the posted function reports the state at the time of the call, even if it has
    // changed by then.
    bool wasConnected = isConnected();
    postTo(mailbox(), [wasConnected](SIOClient& c) {
        auto& fake = static_cast<FakeSIOClient&>(c);
        // The delegate may destroy the client while it handles the disconnect. The mailbox is held
        // separately, and its client pointer is checked before the fake is used again.
        auto box = fake.mailbox();
        if (wasConnected) fake.deliverDisconnect("io client disconnect");
        if (box->client) fake.deliverClose();
    });
}

void FakeSIOClient::injectConnect() {
    deliverConnect();
}

void FakeSIOClient::injectEvent(const std::string& event, const std::string& text) {
    deliverEvent(event, text);
}

void FakeSIOClient::injectDisconnect(const std::string& reason) {
    auto box = mailbox();
    deliverDisconnect(reason);
    if (box->client) deliverClose();
}

void FakeSIOClient::injectClose() {
    deliverClose();
}

void FakeSIOClient::injectError(const std::string& text) {
    deliverError(text);
}

FakeSocketIO::FakeSocketIO() {
    SocketIO::setClientFactory(
        [](const std::string& uri, SIODelegate* delegate, const SIOConnectOptions& options) {
            return std::make_unique<FakeSIOClient>(uri, delegate, options);
        });
}

FakeSocketIO::~FakeSocketIO() {
    // clients() returns its own vector, so destroying clients does not disturb this loop.
    for (FakeSIOClient* client : clients())
        SocketIO::destroy(client);
    SocketIO::setClientFactory(nullptr);
}

std::vector<FakeSIOClient*> FakeSocketIO::clients() const {
    std::vector<FakeSIOClient*> fakes;
    // Live clients of another type are left out, so the destructor does not destroy them.
    for (SIOClient* client : SocketIO::liveClients())
        if (auto* fake = dynamic_cast<FakeSIOClient*>(client)) fakes.push_back(fake);
    return fakes;
}

FakeSIOClient* FakeSocketIO::last() const {
    auto all = clients();
    return all.empty() ? nullptr : all.back();
}

}  // namespace network
}  // namespace engine
