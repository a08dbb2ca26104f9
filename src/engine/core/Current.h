#pragma once

#include <cassert>

namespace engine {

/// Base of the few objects of which the running `Engine` owns one each, and which everything reaches.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        assert(current_ && "no engine is running");
        return static_cast<T&>(*current_);
    }

protected:
    Current() { current_ = this; }
    ~Current() { current_ = nullptr; }

private:
    static inline Current* current_ = nullptr;
};

}  // namespace engine
