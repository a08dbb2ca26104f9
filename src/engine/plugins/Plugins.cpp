/*
 * Holds the one set of plug-ins that the engine talks to. Until another is installed it is a
 * DesktopPlugins, whose methods do nothing and answer false or an empty string, so callers need no
 * check for a missing platform, but no listener ever hears back from it.
 */
#include "engine/plugins/Plugins.h"

#include "engine/core/Singleton.h"

namespace engine {
namespace {

/// A desktop has no account to sign in to and no store to prompt for.
class DesktopPlugins final : public Plugins {
public:
    void logIn() override {}
    void logOut() override {}
    bool isLoggedIn() const override { return false; }

    void signIn(bool) override {}
    void signOut() override {}
    bool isSignedIn() const override { return false; }
    std::string playerId() const override { return {}; }
    std::string accountField(const std::string&) const override { return {}; }

    void submitScore(const std::string&, std::int64_t) override {}
    void requestOwnScore(const std::string&, int, int) override {}
    void requestScoresAroundPlayer(const std::string&, int, int, int) override {}
    void showLeaderboard(const std::string&) override {}

    void unlockAchievement(const std::string&) override {}
    void addAchievementSteps(const std::string&, double) override {}
    void showAchievements() override {}

    void saveGame(const std::string&, const std::string&) override {}

    void showReviewPrompt(bool) override {}
    void reportSignificantEvent(bool) override {}
};

struct Installed : Singleton<Installed> {
    std::shared_ptr<Plugins> plugins = std::make_shared<DesktopPlugins>();
};

}  // namespace

// The reference lasts only as long as the installed object, so fetch it anew after
// installPlugins().
Plugins& plugins() {
    return *Installed::getInstance().plugins;
}

// Must not be null, since plugins() dereferences it unchecked. The share held in the former object
// is given up here.
void installPlugins(std::shared_ptr<Plugins> plugins) {
    Installed::getInstance().plugins = std::move(plugins);
}

}  // namespace engine
