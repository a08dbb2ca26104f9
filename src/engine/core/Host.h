#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Display.h"

namespace engine {

/// The language that the device is set to. Games store and compare these numbers.
enum class DeviceLanguage {
    english = 0,
    traditionalChinese = 1,
    simplifiedChinese = 2,
    french = 3,
    italian = 4,
    german = 5,
    spanish = 6,
    dutch = 7,
    russian = 8,
    korean = 9,
    japanese = 10,
    hungarian = 11,
    portuguese = 12,
    arabic = 13,
    norwegian = 14,
    polish = 15,
    turkish = 16,
    ukrainian = 17,
    romanian = 18,
    bulgarian = 19,
};

enum class Platform { android, iphone, ipad, windows, other };

struct Device {
    DeviceLanguage language = DeviceLanguage::english;
    std::string region;  ///< Two capital letters, or empty.
    /// The engine stands where a phone's would, so every host reports the phone.
    Platform platform = Platform::android;
    float dotsPerInch = 160;
};

/// Everything that the engine knows of the machine: a desktop window, or a test.
class Host {
public:
    virtual ~Host() = default;

    /// The wall clock in Unix seconds.
    virtual std::int64_t now() const = 0;
    virtual std::uint32_t randomSeed() const = 0;
    virtual const Device& device() const = 0;

    /// Called once. The host keeps the display until it goes itself.
    virtual Display& openDisplay(const std::string& title, const SurfaceFormat& format) = 0;

    virtual void showMessage(const std::string& title, const std::string& text) = 0;

    /// Hands an address that the engine has checked to another program.
    virtual void openUrl(const std::string& url) = 0;

    /// Starts taking typed text for a box at `area` (display pixels), or stops when there is none.
    virtual void setTextInputArea(std::optional<Rect> area) = 0;

    /// Ends a wait for events, because work has been posted. Called from any thread.
    virtual void wake() = 0;
};

}  // namespace engine
