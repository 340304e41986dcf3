#pragma once

#include <iostream>
#include <string_view>

namespace thimble::desktop {

// One line on standard error.
inline void report(std::string_view message) {
    std::cerr << "thimble: " << message << '\n';
}

}  // namespace thimble::desktop
