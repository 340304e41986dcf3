#pragma once

#include "figure/figure.h"

namespace thimble {

// Binds each of the figure's 34 item clips so that a tap on it takes it off.
void bind_take_off(Figure& figure);

}  // namespace thimble
