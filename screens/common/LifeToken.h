#pragma once

#include <memory>
#include <utility>

// Screens hand their handlers to slots that can outlive them (the network engine's listeners,
// HTTP replies). A handler wrapped by the screen's token does nothing once the screen is gone.
class LifeToken {
  public:
    template <class F>
    auto guard(F handler) const {
        std::weak_ptr<char> alive = _alive;
        return [alive, handler](auto&&... args) {
            if (!alive.expired()) handler(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
