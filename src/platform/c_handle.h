#pragma once

#include <memory>

namespace thimble::platform {

template <auto Destroy>
struct CDeleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

// Owns a C library's handle: `CHandle<cairo_t, cairo_destroy>`.
template <typename T, auto Destroy>
using CHandle = std::unique_ptr<T, CDeleter<Destroy>>;

}  // namespace thimble::platform
