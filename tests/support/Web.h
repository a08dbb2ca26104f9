#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "support/Driver.h"
#include "support/LoopbackServer.h"

namespace testing_support {

/// Runs frames until every HTTP request has been completed, those that completions send included.
void settleRequests(Driver& driver);

/// The bytes of a PNG of one colour.
std::string plainPng(int width, int height, engine::Color color);

/// A file of authorities, written into the folder, that both servers' certificates pass.
std::string caFileOfBoth(const TempFolder& folder, const LoopbackServer& one, const LoopbackServer& other);

}  // namespace testing_support
