#pragma once

#include "stage/geometry.h"

namespace thimble {

// Six fixed zoom steps. The figure's scale is the only record of the step that it stands on; at
// the end of the ladder, or off it, nothing happens.
void main_plus(stage::Transform& figure, double zoom_shift);
void main_minus(stage::Transform& figure, double zoom_shift);

}  // namespace thimble
