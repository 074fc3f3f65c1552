#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "net/SEngineIO.h"

// The network slots one owner (a screen, the controller) fills. Each handler is guarded so it
// never runs once its owner is gone, and release() empties exactly the slots that still hold
// this owner's handler: a slot that a newer screen has filled since is left alone.
//
//   _slots.take(&SEngineIO::gameWinListener, [this](int status, auto& doc) { onGameWin(...); });
//   ...
//   _slots.release();  // before createScene; the destructor does it too
class ListenerSlots {
  public:
    ListenerSlots() = default;
    ~ListenerSlots() { release(); }
    ListenerSlots(const ListenerSlots&) = delete;
    ListenerSlots& operator=(const ListenerSlots&) = delete;

    template <typename Slot, typename Handler>
    void take(Slot SEngineIO::*slot, Handler handler) {
        SEngineIO* io = SEngineIO::getInstance();
        const uint64_t mark = ++_lastMark;
        io->*slot = Guarded<Handler>{mark, _alive, std::move(handler)};
        _taken.push_back([slot, mark](SEngineIO& engine) {
            Slot& held = engine.*slot;
            const auto* ours = held.template target<Guarded<Handler>>();
            if (ours && ours->mark == mark) held = nullptr;
        });
    }

    // Empties the slots still held; later take() calls start a new set.
    void release() {
        if (SEngineIO::engineInstance) {
            for (auto& empty : _taken)
                empty(*SEngineIO::engineInstance);
        }
        _taken.clear();
        _alive = std::make_shared<char>();
    }

  private:
    template <typename Handler>
    struct Guarded {
        uint64_t mark;  // tells this taking apart from any other, even of the same handler
        std::weak_ptr<char> alive;
        Handler handler;
        template <typename... Args>
        void operator()(Args&&... args) {
            if (!alive.expired()) handler(std::forward<Args>(args)...);
        }
    };

    static inline uint64_t _lastMark = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
    std::vector<std::function<void(SEngineIO&)>> _taken;
};
