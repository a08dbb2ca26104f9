#include <cstdio>
#include <cstdlib>
#include <exception>

#include "desktop/Options.h"
#include "engine/Engine.h"
#include "engine/sdl/DesktopHost.h"

namespace {

void play(const desktop::Options& options) {
    engine::DesktopHost host(options.frameSize);
    engine::Engine engine(host, {options.assets, options.dataFolder});
    host.run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = desktop::readOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaroune: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
