// From a tap to the finished frame, on the heaviest character, at window scales 1 and 2.
// The counter `of_cold` is the time as a share of drawing the same scene with an empty cache.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "scripted/game.h"

namespace thimble {
namespace {

using scripted::Game;
using Paths = std::vector<std::string>;

// The steady clock never steps back, so a change of system time during `work` cannot distort the
// result.
double seconds_for(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each call makes a canvas of its own, so nothing drawn earlier can help. It is built before the
// clock starts: the figure covers the draw list and the update, not the set-up.
double cold_seconds(Game& game, double scale) {
    render::Canvas canvas(game.library(), render::View::window(scale));
    return seconds_for([&] { canvas.update(stage::draw_list(game.root())); });
}

std::string picker(const Character& character) {
    return stage::numbered("picker", character.picker_button);
}

// The character whose editing screen is slowest to draw.
const Character& heaviest() {
    // The search runs on the first call alone and later calls return the same reference. It refers
    // to an element of `roster` itself, which is what lets `pick` compare addresses.
    static const Character& found = []() -> const Character& {
        Game game;
        std::vector<double> costs;
        for (const Character& character : roster) {
            game.tap(picker(character));
            game.tap("start");
            costs.push_back(0);
            // Adds up eight scenes for each character: the outfit it starts with and those after
            // the first seven shuffles. The eighth shuffle comes after the last measurement and is
            // never timed.
            for (int outfit = 0; outfit < 8; ++outfit, game.tap("Main_buttons/shuffle")) {
                costs.back() += cold_seconds(game, 1);
            }
        }
        // `costs` has one entry per character in roster order, so the offset of the largest cost
        // is also that character's index.
        return roster.at(std::ranges::max_element(costs) - costs.begin());
    }();
    return found;
}

// One benchmark's game together with its running totals. `game_` is empty until `restart` is
// called, so that must come before `play` or `time_tap`. The totals carry on across restarts.
class Session {
public:
    explicit Session(benchmark::State& state)
        : state_(state), scale_(static_cast<double>(state.range(0))) {}
    // Runs when the benchmark function returns, after its last iteration. The counter is a ratio
    // of sums, not a mean of ratios: taps of 2 and 4 ms against cold draws of 20 and 40 ms give 6
    // / 60 = 0.1.
    ~Session() { state_.counters["of_cold"] = tapping_ / cold_; }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A new game, with an empty cache.
    void restart() { game_.emplace(Game::default_sheet(), scale_); }

    // Asks for a frame before each tap and another after the last, so every state passed through
    // is drawn. An empty list still draws one frame.
    void play(const Paths& paths) {
        for (const std::string& path : paths) {
            game_->frame();
            game_->tap(path);
        }
        game_->frame();
    }

    void time_tap(const std::string& path) {
        // The path is resolved to a point before the clock starts, so the lookup is not counted as
        // part of the tap.
        const stage::Point point = game_->reach(path);
        const double seconds = seconds_for([&] {
            game_->tap(point);
            game_->frame();
        });
        state_.SetIterationTime(seconds);
        tapping_ += seconds;
        // Measured outside the timed section and after the tap, so both totals concern the scene
        // that the tap led to.
        cold_ += cold_seconds(*game_, scale_);
    }

private:
    benchmark::State& state_;
    double scale_;
    std::optional<Game> game_;
    double tapping_ = 0;
    double cold_ = 0;
};

// Taps each of `taps` in turn, once all that they show has been seen.
void seen(benchmark::State& state, const std::string& tab, const Paths& taps) {
    Session session(state);
    session.restart();
    session.play({picker(heaviest()), "start", "Main_buttons/" + tab});
    for (int round = 0; round < 60; ++round) session.play(taps);
    // The taps take turns: with two of them, the 24 iterations set in `configure` time each one 12
    // times.
    for (std::size_t turn = 0; [[maybe_unused]] const auto iteration : state) {
        session.time_tap(taps[turn++ % taps.size()]);
    }
}

// Times the last of so many taps on a tool or tab, in a game that has not shown its result before.
void first_seen(benchmark::State& state, const std::string& tool, int taps) {
    const std::string path = "Main_buttons/" + tool;
    Session session(state);
    for ([[maybe_unused]] const auto iteration : state) {
        session.restart();
        session.play({picker(heaviest()), "start"});
        // For 5 taps this plays 4 untimed ones and leaves the fifth to `time_tap`. For 1 the list
        // is empty, and only the current screen is drawn.
        session.play(Paths(taps - 1, path));
        session.time_tap(path);
    }
}

void pick(benchmark::State& state) {
    Session session(state);
    for ([[maybe_unused]] const auto iteration : state) {
        session.restart();
        // Another character is chosen first, so that the timed tap really changes the choice. That
        // is the first in the roster, or the second when the first is itself the heaviest.
        session.play({picker(roster.at(&heaviest() == roster.data() ? 1 : 0))});
        session.time_tap(picker(heaviest()));
    }
}

void cold(benchmark::State& state) {
    const auto scale = static_cast<double>(state.range(0));
    Game game;
    game.tap(picker(heaviest()));
    game.tap("start");
    for ([[maybe_unused]] const auto iteration : state) {
        state.SetIterationTime(cold_seconds(game, scale));
    }
}

// Runs each benchmark at scales 1 and 2, which it reads back as `state.range(0)`. With manual
// time, only what is passed to `SetIterationTime` counts, so restarts and warm-up taps stay out of
// the result.
void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("scale")->DenseRange(1, 2);
    benchmark->Iterations(24)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// clang-format off
BENCHMARK(cold)->Apply(configure);
BENCHMARK_CAPTURE(seen, swatch, "hair_1", {"Border/hair_1_color_5", "Border/hair_1_color_19"})->Apply(configure);
BENCHMARK_CAPTURE(seen, scene_swatch, "backs", {"Border/backs_color_5", "Border/backs_color_17"})->Apply(configure);
BENCHMARK_CAPTURE(seen, item, "dress_3", {"Border/but_dress_3_1", "Border/but_dress_3_2"})->Apply(configure);
// The session opens on `hair_1` and each round ends there, so the first timed tap, on `dress_3`,
// does change the tab.
BENCHMARK_CAPTURE(seen, tab, "hair_1", {"Main_buttons/dress_3", "Main_buttons/hair_1"})->Apply(configure);
BENCHMARK_CAPTURE(seen, shuffle, "hair_1", {"Main_buttons/shuffle"})->Apply(configure);
BENCHMARK_CAPTURE(first_seen, first_zoom_step, "plus", 1)->Apply(configure);
BENCHMARK_CAPTURE(first_seen, last_zoom_step, "plus", 5)->Apply(configure);
BENCHMARK_CAPTURE(first_seen, lids_page, "eye_2", 1)->Apply(configure);
BENCHMARK_CAPTURE(first_seen, dresses_page, "dress_3", 1)->Apply(configure);
BENCHMARK_CAPTURE(first_seen, shoes_page, "shoes", 1)->Apply(configure);
BENCHMARK_CAPTURE(first_seen, scenes_page, "backs", 1)->Apply(configure);
BENCHMARK(pick)->Apply(configure);
// clang-format on

}  // namespace
}  // namespace thimble

// Asking for the heaviest character here also gets the slow search done before any benchmark
// starts.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("character", std::string(thimble::heaviest().name));
    benchmark::RunSpecifiedBenchmarks();
}
