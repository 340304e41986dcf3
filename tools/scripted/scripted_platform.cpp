/*
 * Plays the platform's part for a script. Calls from the game become lines of text in `events_`,
 * offered files gather in `saved`, and permission requests wait in `requests_` until the script
 * answers them. File handles refer back to the platform that made them, so it must outlive them.
 */
#include "scripted/scripted_platform.h"

#include <cstring>
#include <utility>

#include "render/renderer.h"

namespace thimble::scripted {

class ScriptedPlatform::Handle final : public platform::FileHandle {
public:
    explicit Handle(ScriptedPlatform& owner) : owner_(owner) {}

    void request_permission(std::function<void(platform::Permission)> on_answer) override {
        // Throws before anything is queued, so a failed request leaves no callback waiting for an
        // answer.
        if (owner_.permission_requests_fail) throw platform::PermissionRequestFailed("scripted");
        owner_.requests_.push_back(std::move(on_answer));
    }

    void save(platform::Bytes bytes, std::string suggested_name) override {
        // The name is noted first because the next line moves it away.
        owner_.note("save", suggested_name);
        owner_.saved.push_back({std::move(suggested_name), std::move(bytes)});
    }

private:
    ScriptedPlatform& owner_;
};

void ScriptedPlatform::answer_permission(platform::Permission answer) {
    if (requests_.empty()) return;
    // Set before the callback runs, so that the callback already finds the new answer in
    // permission().
    storage_permission = answer;
    // Taken off the queue before the call, so a callback that asks again adds a fresh request
    // behind the others.
    const auto on_answer = std::move(requests_.front());
    requests_.pop_front();
    on_answer(answer);
}

std::vector<std::string> ScriptedPlatform::take_events() {
    return std::exchange(events_, {});
}

void ScriptedPlatform::play(std::string_view asset, std::chrono::milliseconds position, int loops) {
    note("play", asset, position.count(), loops);
}

void ScriptedPlatform::set_global(platform::SoundTransform transform) {
    note("volume", transform.volume);
}

void ScriptedPlatform::draw_stage(platform::Picture& picture) {
    render::photograph(library_, root_, picture);
}

platform::Bytes ScriptedPlatform::encode_jpeg(const platform::Picture& picture, int quality) {
    const std::size_t size = std::span(picture.pixels).size_bytes();
    // Every byte starts as the quality and the copy overwrites all but the last: 8 bytes of pixels
    // give 9.
    platform::Bytes bytes(size + 1, static_cast<std::uint8_t>(quality));
    std::memcpy(bytes.data(), picture.pixels.data(), size);
    return bytes;
}

std::shared_ptr<platform::FileHandle> ScriptedPlatform::new_file_handle() {
    return std::make_shared<Handle>(*this);
}

// Queued numbers are returned unchanged, in order. Generated ones are at least 0 and below 1,
// since the divisor is one more than the largest draw: 2147483648 gives 0.5.
double ScriptedPlatform::next() {
    // Not a standard distribution, whose numbers differ from one library to the next.
    if (random_numbers.empty())
        return static_cast<double>(generator_()) / (std::mt19937::max() + 1.0);
    const double number = random_numbers.front();
    random_numbers.pop_front();
    return number;
}

}  // namespace thimble::scripted
