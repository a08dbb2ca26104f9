#include "game/support/GameFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Image.h"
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

void GameFixture::replacePictures(const std::map<std::string, engine::Size>& pictures) {
    // Names are looked for in the assets' own folder before its search paths, so a picture put there
    // comes first. The rest is the build's.
    const std::filesystem::path build = buildFolder() / "assets";
    const TempFolder& folder = replacedAssets_.emplace();
    for (const auto& entry : std::filesystem::directory_iterator(build)) {
        std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename());
    }
    for (const auto& [name, size] : pictures) {
        const std::filesystem::path file = folder.path() / name;
        ASSERT_FALSE(std::filesystem::exists(build / *file.lexically_relative(folder.path()).begin()))
            << name;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::savePng(
            {static_cast<int>(size.width), static_cast<int>(size.height), engine::white}, file));
    }
    assets = folder.path();
}

}  // namespace testing_support
