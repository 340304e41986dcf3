#pragma once

#include "figure/figure.h"
#include "layers/backgrounds.h"

namespace thimble {

// Binds each of the option panel's 474 buttons to the operation with the same number.
void bind_panel(const stage::Node& panel, Figure& figure, Backgrounds& backgrounds);

}  // namespace thimble
