#pragma once

#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "render/svg_library.h"

namespace thimble::scripted {

// A platform with real assets but no window, clock or speaker. It does what a script tells it and
// notes down what the game asks of it.
class ScriptedPlatform final : public platform::Application,
                               platform::Sound,
                               platform::Capture,
                               platform::Storage,
                               platform::Ads,
                               platform::Random {
public:
    struct SavedFile {
        std::string name;
        platform::Bytes bytes;
    };

    // `root` is what a photo shows.
    ScriptedPlatform(render::SvgLibrary& library, const stage::Node& root)
        : library_(library), root_(root) {}

    platform::Platform services() {
        return {*this, library_, *this, timer, *this, *this, *this, *this};
    }

    platform::Timer timer;
    // The next random numbers. When they run out, a generator with a fixed seed takes over.
    std::deque<double> random_numbers;

    platform::Permission storage_permission = platform::Permission::granted;
    bool permission_requests_fail = false;
    // Answers the oldest open request, if there is one.
    void answer_permission(platform::Permission answer);
    [[nodiscard]] std::size_t open_permission_requests() const { return requests_.size(); }

    // What the save dialog was offered. The encoder stands in for JPEG with the bare pixels,
    // followed by one byte for the quality.
    std::vector<SavedFile> saved;

    // The platform calls since this was last asked, such as "volume 0".
    std::vector<std::string> take_events();

private:
    class Handle;

    void quit() override { note("quit"); }

    void play(std::string_view asset, std::chrono::milliseconds position, int loops) override;
    void stop_all() override { note("stop"); }
    void set_global(platform::SoundTransform transform) override;

    void draw_stage(platform::Picture& picture) override;
    platform::Bytes encode_jpeg(const platform::Picture& picture, int quality) override;

    [[nodiscard]] platform::Permission permission() const override { return storage_permission; }
    std::shared_ptr<platform::FileHandle> new_file_handle() override;

    void initialise(std::string_view text) override { note("ad-init", text); }
    void show_interstitial(std::string_view unit) override { note("ad", unit); }

    double next() override;

    template <typename... Details>
    void note(std::string_view call, const Details&... details) {
        std::ostringstream line;
        line << call;
        ((line << ' ' << details), ...);
        events_.push_back(line.str());
    }

    render::SvgLibrary& library_;
    const stage::Node& root_;
    std::vector<std::string> events_;
    std::deque<std::function<void(platform::Permission)>> requests_;
    std::mt19937 generator_;
};

}  // namespace thimble::scripted
