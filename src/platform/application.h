#pragma once

#include "platform/signal.h"

namespace thimble::platform {

enum class Key { back, other };

// The running application: the host sends its notifications, the game may end it.
class Application {
public:
    virtual ~Application() = default;

    Signal<> activate;
    Signal<> deactivate;
    Signal<Key> key_down;

    virtual void quit() = 0;
};

}  // namespace thimble::platform
