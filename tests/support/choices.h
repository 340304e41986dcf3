#pragma once

#include "support/player.h"

// What each choice must do to a screen's state, written out apart from the game's own tables.
namespace thimble::test {

// The entries of the skin palette, of which the first 32 are the colour palette.
stage::Tint expected_entry(int entry);

// What the swatches of that stem tint. "front_1", "back_1", "front_2" and "back_2" are the main
// colour and the curls of one hair layer.
Names tint_targets(const std::string& stem);
// Tints them; curls and lids are shown too.
void expect_tint(State& state, const std::string& stem, stage::Tint tint);

// Shows one item of "front", "back", "lips", "backs" or a wearable layer, and hides the others.
void expect_only(State& state, const std::string& layer, int item);
void expect_undressed(State& state);

}  // namespace thimble::test
