#pragma once

#include <malloc.h>

// How glibc's heap should behave. Drawings are painted on several threads, each with a heap of its
// own, and the defaults suit neither a quick start nor a long game.
namespace thimble::desktop {

// Few system calls: the heaps grow in large steps and keep what is freed.
inline void tune_heap_for_launch() {
    constexpr int step = 4 << 20;
    mallopt(M_TOP_PAD, step);
    mallopt(M_MMAP_THRESHOLD, step);
    mallopt(M_TRIM_THRESHOLD, 4 * step);
}

// Little memory: a raster that the cache forgets goes straight back to the system.
inline void tune_heap_for_play() {
    constexpr int step = 64 << 10;
    mallopt(M_TOP_PAD, step);
    mallopt(M_MMAP_THRESHOLD, step);
    mallopt(M_TRIM_THRESHOLD, 4 * step);
    malloc_trim(0);
}

}  // namespace thimble::desktop
