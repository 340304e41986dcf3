#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace thimble::platform {

// The one repeating timer. It has no clock: the host tells it how much time has passed.
class Timer {
public:
    using Duration = std::chrono::milliseconds;

    void start(Duration period, std::function<void()> tick) {
        period_ = period;
        due_in_ = period;
        tick_ = std::move(tick);
    }

    void advance(Duration elapsed) {
        if (!due_in_) return;
        for (*due_in_ -= elapsed; *due_in_ <= Duration::zero(); *due_in_ += period_) tick_();
    }

    // How long the host may sleep; nothing if the timer was never started.
    [[nodiscard]] std::optional<Duration> due_in() const { return due_in_; }

private:
    Duration period_{};
    std::optional<Duration> due_in_;
    std::function<void()> tick_;
};

}  // namespace thimble::platform
