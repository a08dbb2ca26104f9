/*
 * Gives the engine an offscreen display and records what it asked for.
 */
#include "support/TestHost.h"

#include "engine/sdl/OffscreenDisplay.h"

namespace testing_support {

engine::Display& TestHost::openDisplay(const std::string& title, const engine::SurfaceFormat& format) {
    windowTitle = title;
    surfaceFormat = format;
    // Opening again destroys the former display, so references to it end here.
    display_ = engine::createOffscreenDisplay(frameSize);
    return *display_;
}

void TestHost::showMessage(const std::string& title, const std::string& text) {
    messages.push_back({title, text});
}

}  // namespace testing_support
