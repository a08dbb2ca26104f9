#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line in printf's format. Any thread may log.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Sends the lines somewhere else than the standard error stream; an empty sink restores that.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace engine
