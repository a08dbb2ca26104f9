/*
 * Turns the command line into a filled-in `Options`, or throws with a message for whoever typed
 * it. `readOptions` first lets the parser collect the raw values, then checks the frame, finds the
 * assets and fills in the folder and file that were not given. The helpers before it work out one
 * value each, from the text, the environment or the running program.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/core/Strings.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

/// The shapes that the game is laid out for, as width:height: from a tablet's to the tallest phone's.
constexpr engine::Size widestShape{3, 4};
constexpr engine::Size tallestShape{9, 21};

// The whole text must be one number in range: `540px`, `+540` and an empty text all give nothing.
std::optional<float> sideOf(std::string_view text) {
    int side = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc{} || stop != text.end() || side < shortestSide || side > longestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

engine::Size frameSizeOf(const std::string& text) {
    const std::size_t times = text.find('x');
    const auto width = sideOf(text.substr(0, times));
    // Without an `x`, `times + 1` would wrap round to 0, and `540` would be taken for both sides.
    const auto height = times == std::string::npos ? std::nullopt : sideOf(text.substr(times + 1));
    if (!width || !height) {
        throw std::runtime_error(engine::format("--frame takes WxH, each from %d to %d, and not \"%s\"",
                                                shortestSide, longestSide, text.c_str()));
    }
    // Whole numbers, so that the shapes at either end are taken exactly.
    const auto across = [&](engine::Size shape) { return *width * shape.height - *height * shape.width; };
    // Cross products compare the shapes without dividing. 1080x1920 gives 1080*4 - 1920*3 = -1440
    // and 1080*21 - 1920*9 = 5400, so it passes; 1000x1000 gives 4000 - 3000 = 1000 against the
    // widest shape and is refused.
    if (across(widestShape) > 0 || across(tallestShape) < 0) {
        throw std::runtime_error(engine::format(
            "--frame takes a shape from %.0f:%.0f to %.0f:%.0f, and not \"%s\"", widestShape.width,
            widestShape.height, tallestShape.width, tallestShape.height, text.c_str()));
    }
    return {*width, *height};
}

fs::path defaultDataFolder() {
    // A relative or empty value is passed over, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "tessaroune";
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tessaroune";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

fs::path assetsBesideProgram() {
    // Starts from the program's own file, so the working directory does not matter.
    fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    for (const char* name : {"localized_ja.json", "artworks/splash.png", "fonts/NotoSansCJK-Regular.ttc"}) {
        if (!exists(assets / name)) {
            throw std::runtime_error("the assets are missing: there is no " + (assets / name).string());
        }
    }
    return assets;
}

}  // namespace

std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    std::string frame;

    CLI::App line("Tessaroune, a chat and dating game whose messages arrive in real time.", "tessaroune");
    line.set_version_flag("--version", "Tessaroune " TESSAROUNE_VERSION);
    line.add_option("--data-dir", options.dataFolder,
                    "Where the save lives (default: $XDG_DATA_HOME/tessaroune)")
        ->type_name("DIR");
    line.add_option("--frame", frame,
                    "The screen to lay the game out for, in pixels, from 3:4 to 9:21 (default: 9:16)")
        ->type_name("WxH");
    line.add_option("--config", options.configFile,
                    "The release's configuration (default: assets/release.json)")
        ->type_name("FILE");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions, and `exit` prints them. Other parse errors pass
        // through to the caller as `std::runtime_error`.
        line.exit(request);
        return std::nullopt;
    }

    if (line.count("--frame") > 0) options.frameSize = frameSizeOf(frame);
    options.assets = assetsBesideProgram();
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    // Builds on `assets`, which must be set by now.
    if (options.configFile.empty()) options.configFile = options.assets / "release.json";
    return options;
}

}  // namespace desktop
