#pragma once

#include "figure/figure.h"
#include "platform/random.h"

namespace thimble {

// Undresses the figure and dresses her at random. It goes straight to the layers, so the garment
// rules play no part, front and back hair are tinted apart, and brows and skin stay as they are.
void roll_random_outfit(Figure& figure, platform::Random& random);

}  // namespace thimble
