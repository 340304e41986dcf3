// The game without a window: one command a line on standard input. See tools/README.md.

#include <iostream>

#include "rehearse/commands.h"

int main() try {
    thimble::scripted::Game game;
    for (std::string line; std::getline(std::cin, line);) {
        thimble::rehearse::run_command(game, line, std::cout);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "rehearse: " << error.what() << '\n';
    return 1;
}
