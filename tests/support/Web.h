#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "support/Driver.h"

namespace testing_support {

/// Runs frames until every HTTP request has been completed, those that completions send included.
void settleRequests(Driver& driver);

/// The bytes of a PNG of one colour.
std::string plainPng(int width, int height, engine::Color color);

/// What the screen shows at a point of a stage that has one pixel to a design unit.
engine::Color colorAt(Driver& driver, engine::Point world);

}  // namespace testing_support
