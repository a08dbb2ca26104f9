#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and hands it to `release` at the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
