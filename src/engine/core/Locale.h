#pragma once

#include <string>
#include <string_view>

#include "engine/core/Host.h"

namespace engine {

/// The language and region of a POSIX locale such as "zh_TW.UTF-8". An unknown language is English.
Device deviceOfLocale(std::string_view locale);

/// The locale that the environment names for messages.
std::string environmentLocale();

}  // namespace engine
