#include "game/support/GameFixture.h"

#include "support/Paths.h"

namespace testing_support {

using tessaroune::ReleaseConfig;

GameFixture::GameFixture() : config(ReleaseConfig::getInstance()) {
    config = ReleaseConfig::load(sourceFolder() / "config/release.json");
}

GameFixture::~GameFixture() {
    // Quitting calls into Java, so it comes first.
    quit();
}

JavaSide& GameFixture::java() {
    if (!java_) java_ = std::make_unique<JavaSide>(config, host.frameSize);
    return *java_;
}

}  // namespace testing_support
