#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace thimble::platform {

// Keeps a handler subscribed for as long as it is held.
using Subscription = std::shared_ptr<void>;

// Runs its handlers in the order of subscription. It holds them weakly, so it keeps no subscriber
// alive and never calls a dead one.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Handler handler) {
        std::erase_if(handlers_, [](const auto& weak) { return weak.expired(); });
        auto subscription = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(subscription);
        return subscription;
    }

    void send(Args... args) const {
        // A copy, since a handler may subscribe another.
        for (const auto& weak : std::vector(handlers_)) {
            if (const auto handler = weak.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace thimble::platform
