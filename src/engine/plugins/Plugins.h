#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// What a platform adds to the engine: game services, social login and store-review prompts. Results
/// come back through the listeners of `PluginListeners.h`.
class Plugins {
public:
    virtual ~Plugins() = default;

    // Social login

    virtual void logIn() = 0;
    virtual void logOut() = 0;
    virtual bool isLoggedIn() const = 0;

    // Game services

    virtual void signIn(bool mayAskPlayer) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::string playerId() const = 0;
    virtual std::string accountField(const std::string& field) const = 0;

    virtual void submitScore(const std::string& board, std::int64_t score) = 0;
    virtual void requestOwnScore(const std::string& board, int period, int circle) = 0;
    virtual void requestScoresAroundPlayer(const std::string& board, int period, int circle, int count) = 0;
    /// The empty name shows every board.
    virtual void showLeaderboard(const std::string& board) = 0;

    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void addAchievementSteps(const std::string& name, double steps) = 0;
    virtual void showAchievements() = 0;

    virtual void saveGame(const std::string& slot, const std::string& bytes) = 0;

    // Store review

    virtual void showReviewPrompt(bool force) = 0;
    virtual void reportSignificantEvent(bool mayPrompt) = 0;
};

/// The installed plug-ins; without any, the desktop's, on which nobody is ever signed in.
Plugins& plugins();

/// They stay installed until the engine stops.
void installPlugins(std::shared_ptr<Plugins> plugins);

}  // namespace engine
