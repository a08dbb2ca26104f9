#pragma once

#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

/// Base of a process-wide service. It is made on first use, on the main thread, and goes when the
/// engine stops, so that a test can launch a game again in the same process.
///
/// A public `init()` runs once, after the object has been published: whatever it calls may ask for the
/// instance and gets the same, partly set-up object.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!_instance) {
            _instance = std::make_unique<T>();
            Runtime::current().atShutdown(&destroyInstance);
            if constexpr (requires { _instance->init(); }) _instance->init();
        }
        return *_instance;
    }

    static bool hasInstance() { return _instance != nullptr; }
    static void destroyInstance() { _instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace engine
