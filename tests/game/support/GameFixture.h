#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/support/JavaSide.h"
#include "services/ReleaseConfig.h"
#include "support/Driver.h"

namespace testing_support {

/// A driver that knows the game. Change `config`, `host` and the Java side first, then start in one of
/// three ways; each quits what is running and keeps the save.
///
/// - `startStage()`: an empty scene. Services come into being as they are used.
/// - `startGame()`: the same with "artworks" searched and `Game` set up.
/// - `launchGame()`: the real application, showing its splash.
class GameFixture : public Driver {
public:
    /// Puts the shipped configuration in force.
    GameFixture();
    ~GameFixture() override;

    tessaroune::ReleaseConfig& config;

    engine::Scene& startGame();
    void launchGame();

    /// The real Java side, attached by the first call with `config` and the host's frame as they are
    /// then. A test that never calls this plays without one, on the neutral results.
    JavaSide& java();

    /// From the next start on, blank pictures of these sizes stand in for the build's. A localized picture
    /// goes by the name that its language gives it, such as "en/other/btn_other_review.jpg".
    void replacePictures(const std::map<std::string, engine::Size>& pictures);

private:
    std::unique_ptr<JavaSide> java_;
    std::optional<TempFolder> replacedAssets_;
};

}  // namespace testing_support
