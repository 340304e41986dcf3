#pragma once

#include <ostream>
#include <string>

#include "scripted/game.h"

namespace thimble::rehearse {

// Runs one command and ends its answer with a flushed line "ok" or "error: reason".
// A faulty asset is no error of the command: it is thrown on as an AssetError.
void run_command(scripted::Game& game, const std::string& line, std::ostream& out);

}  // namespace thimble::rehearse
