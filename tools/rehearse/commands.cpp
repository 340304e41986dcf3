/*
 * Runs one line of text as a command on a scripted game and answers on a stream. `run_command`
 * splits the line, finds the name in a table, checks the number of words and calls the function
 * listed there. The commands send inputs, feed the platform its time and random numbers, or print
 * and draw the current state. Each line ends in "ok" or "error: ...", after any output of the
 * command itself, so a caller can tell where an answer stops.
 */
#include "rehearse/commands.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/c_handle.h"

namespace thimble::rehearse {
namespace {

using scripted::Game;
using Words = std::span<const std::string>;

// A number from `least` to `most`.
double number(const std::string& word, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" is refused. The string ends in a null, which
    // makes reading `*end` valid even there. NaN fails both comparisons.
    const bool sound = error == std::errc() && *end == '\0' && value >= least && value <= most;
    if (!sound) throw std::invalid_argument("bad number " + word);
    return value;
}

void where(Game& game, Words words, std::ostream& out) {
    const stage::Point point = game.reach(words[0]);
    out << point.x << ' ' << point.y << '\n';
}

void tap(Game& game, Words words, std::ostream& /*out*/) {
    // The largest finite number as the limit keeps infinities out.
    constexpr double far = std::numeric_limits<double>::max();
    if (words.size() == 1) {
        game.tap(words[0]);
    } else {
        game.tap(stage::Point{number(words[0], -far, far), number(words[1], -far, far)});
    }
}

void random(Game& game, Words words, std::ostream& /*out*/) {
    std::vector<double> numbers;
    // All words are parsed before any is queued, so a bad one leaves the queue as it was. The
    // upper limit is the largest double below 1.
    for (const std::string& word : words) numbers.push_back(number(word, 0, std::nextafter(1, 0)));
    std::ranges::copy(numbers, std::back_inserter(game.platform().random_numbers));
}

void wait(Game& game, Words words, std::ostream& /*out*/) {
    const double milliseconds = number(words[0], 0, std::numeric_limits<int>::max());
    // Fractions are cut off, so 2.9 waits 2 ms.
    game.platform().timer.advance(std::chrono::milliseconds(static_cast<int>(milliseconds)));
}

void activate(Game& game, Words /*words*/, std::ostream& /*out*/) {
    game.platform().activate.send();
}

void deactivate(Game& game, Words /*words*/, std::ostream& /*out*/) {
    game.platform().deactivate.send();
}

void back(Game& game, Words /*words*/, std::ostream& /*out*/) {
    game.platform().key_down.send(platform::Key::back);
}

void state(Game& game, Words /*words*/, std::ostream& out) {
    game.for_each_node([&out](const std::string& path, const stage::Node& node) {
        out << path << ' ' << node.visible << ' ' << +node.tint.red << ' ' << +node.tint.green
            << ' ' << +node.tint.blue << ' ' << node.transform.x << ' ' << node.transform.scale
            << '\n';
    });
}

void events(Game& game, Words /*words*/, std::ostream& out) {
    // Taking the events empties the log, so each is printed once.
    for (const std::string& event : game.platform().take_events()) out << event << '\n';
}

void shot(Game& game, Words words, std::ostream& /*out*/) {
    const double scale = words.size() == 2 ? number(words[1], 0.01, 8) : 1;
    render::Canvas canvas(game.library(), render::View::window(scale));
    canvas.update(stage::draw_list(game.root()));

    // Cairo draws from these pixels without copying them, so the picture has to outlive the
    // surface; declared first, it is destroyed last.
    platform::Picture picture = canvas.picture();
    const platform::CHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24,
            picture.width, picture.height,
            cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, picture.width)));
    if (cairo_surface_write_to_png(surface.get(), words[0].c_str()) != CAIRO_STATUS_SUCCESS) {
        // This type of exception is the one `run_command` turns into an error line.
        throw std::invalid_argument("cannot write " + words[0]);
    }
}

// Both word counts are inclusive and leave out the command's name.
struct Command {
    std::string_view name;
    std::size_t fewest_words;
    std::size_t most_words;
    void (*run)(Game&, Words, std::ostream&);
};

constexpr std::array<Command, 10> commands{{
    {"where", 1, 1, where},
    {"tap", 1, 2, tap},
    {"random", 1, std::numeric_limits<std::size_t>::max(), random},
    {"wait", 1, 1, wait},
    {"activate", 0, 0, activate},
    {"deactivate", 0, 0, deactivate},
    {"back", 0, 0, back},
    {"state", 0, 0, state},
    {"events", 0, 0, events},
    {"shot", 1, 2, shot},
}};

}  // namespace

// The handler covers the whole body, so a bad argument found deep in a command is still answered
// with one line. Exceptions of other types pass through to the caller.
void run_command(Game& game, const std::string& line, std::ostream& out) try {
    std::istringstream in(line);
    std::string name;
    in >> name;
    const std::vector<std::string> words(std::istream_iterator<std::string>(in), {});

    const auto* command = std::ranges::find(commands, name, &Command::name);
    // A blank line leaves the name empty and ends here too.
    if (command == commands.end()) throw std::invalid_argument("unknown command '" + name + "'");
    // The commands index their words without checking, so this has to come before the call.
    if (words.size() < command->fewest_words || words.size() > command->most_words) {
        throw std::invalid_argument("wrong number of arguments to " + name);
    }
    command->run(game, words, out);
    // `endl` also flushes, so a program waiting at the other end of a pipe gets its answer at
    // once.
    out << "ok" << std::endl;
} catch (const std::invalid_argument& error) {
    out << "error: " << error.what() << std::endl;
}

}  // namespace thimble::rehearse
