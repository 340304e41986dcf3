#pragma once

#include "figure/figure.h"
#include "tables/roster.h"

namespace thimble {

// The reset: undresses the figure and gives her the character's signature look.
void del_1(Figure& figure, const Character& character);

// The undress step: everything off but the underwear item. No tint changes.
void del_2(Figure& figure);

}  // namespace thimble
