#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "desktop/Options.h"
#include "engine/Engine.h"
#include "engine/sdl/DesktopHost.h"
#include "services/ReleaseConfig.h"
#include "shell/Launch.h"
#include "shell/TessarouneApp.h"
#include "shell/bridge/JavaOptions.h"

namespace {

/// The shape of the window when no frame is asked for.
constexpr engine::Size phoneShape{9, 16};

/// Of the alert that says why the game has ended at once.
constexpr auto stoppedTitle = "Tessaroune has stopped";

int fail(const std::exception& error) {
    std::fprintf(stderr, "tessaroune: %s\n", error.what());
    return EXIT_FAILURE;
}

void play(const desktop::Options& options, const tessaroune::ReleaseConfig& config) {
    // First, so that it starts while the window opens.
    engine::java::Machine java(tessaroune::javaOptions(options.assets, TESSAROUNE_VERSION, config,
                                                       options.frameSize.value_or(phoneShape)));

    engine::DesktopHost host(options.frameSize);
    engine::Engine engine(host, {options.assets, options.dataFolder});
    if (!engine.launch(tessaroune::createApplication())) throw std::runtime_error("the launch failed");
    host.run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<desktop::Options> options;
    auto& config = tessaroune::ReleaseConfig::getInstance();
    try {
        options = desktop::readOptions(argc, argv);
        if (!options) return EXIT_SUCCESS;
        config = tessaroune::ReleaseConfig::load(options->configFile);
    } catch (const std::exception& error) {
        // Whoever typed the command reads the answer where they typed it, and nothing waits for them.
        return fail(error);
    }

    try {
        play(*options, config);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const int status = fail(error);
        // Started from a desktop's menu, the game has no terminal to say it in.
        engine::showAlert(options->assets, stoppedTitle, error.what(), tessaroune::noticeLook());
        return status;
    }
}
