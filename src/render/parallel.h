#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace thimble::render {

// Calls `work(i)` for every i below `count`, spread over the cores, and returns when all are done.
// No thread outlives the call, and an exception reaches the caller.
template <typename Work>
void parallel_for(std::size_t count, const Work& work) {
    constexpr std::size_t most_threads = 5;  // More only get in each other's way.
    const std::size_t threads =
        std::min({count, most_threads, std::size_t{std::thread::hardware_concurrency()}});

    std::atomic<std::size_t> next = 0;
    const auto take_turns = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < threads) others.push_back(std::async(take_turns));
    take_turns();
    for (std::future<void>& other : others) other.get();
}

}  // namespace thimble::render
