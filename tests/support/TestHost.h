#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Host.h"

namespace testing_support {

/// A machine without a window, whose clock moves only when it is told to.
class TestHost : public engine::Host {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    // Set these before the launch.
    engine::Size frameSize{640, 1138};
    engine::Device deviceFacts;
    std::uint32_t seed = 1;

    mutable double clock = 1'750'000'000;  ///< Unix seconds.
    /// How far the clock moves each time it is read.
    double secondsPerReading = 0;

    std::vector<Message> messages;
    std::vector<std::string> openedUrls;
    std::optional<engine::Rect> textInputArea;
    std::string windowTitle;
    engine::SurfaceFormat surfaceFormat;

    std::int64_t now() const override {
        const auto reading = static_cast<std::int64_t>(clock);
        clock += secondsPerReading;
        return reading;
    }
    std::uint32_t randomSeed() const override { return seed; }
    const engine::Device& device() const override { return deviceFacts; }
    engine::Display& openDisplay(const std::string& title, const engine::SurfaceFormat& format) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setTextInputArea(std::optional<engine::Rect> area) override { textInputArea = area; }
    void wake() override {}

private:
    std::unique_ptr<engine::Display> display_;
};

}  // namespace testing_support
