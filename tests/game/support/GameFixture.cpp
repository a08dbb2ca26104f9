#include "game/support/GameFixture.h"

#include "shell/Launch.h"
#include "shell/TessarouneApp.h"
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

engine::Scene& GameFixture::startGame() {
    engine::Scene& scene = startStage();
    tessaroune::setUpGame();
    return scene;
}

void GameFixture::launchGame() {
    startEngine();
    launch(tessaroune::createApplication());
}

JavaSide& GameFixture::java() {
    if (!java_) java_ = std::make_unique<JavaSide>(config, host.frameSize);
    return *java_;
}

}  // namespace testing_support
