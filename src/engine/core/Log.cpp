/*
 * Formats a line first and then writes it under one lock, which also guards the replacement of the
 * sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Strings.h"

namespace engine {
namespace {

std::mutex sinkMutex;
std::function<void(const std::string&)> currentSink;

}  // namespace

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    // The sink runs with the lock held, so it must not log or set a sink itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace engine
