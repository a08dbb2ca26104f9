/*
 * Stands in for the engine's plug-ins and carries none of the requests out. Every action adds one
 * line of text to a shared list, oldest first, while the queries return fixed answers or flags
 * that a test sets. A test installs it while the engine runs, plays, and then compares the list
 * with what it expects.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/plugins/Plugins.h"

namespace testing_support {

/// Plug-ins that only write down what they are asked, as in "submitScore weekly 12".
class RecordingPlugins : public engine::Plugins {
public:
    /// They stay installed until the engine stops.
    static RecordingPlugins& install() {
        // The engine's share keeps the object alive once this pointer is gone, so the returned
        // reference must not be used after the engine has stopped.
        auto plugins = std::make_shared<RecordingPlugins>();
        engine::installPlugins(plugins);
        return *plugins;
    }

    std::vector<std::string> requests;
    // `logIn` and `logOut` leave this alone: a test sets it to choose what the game is told.
    bool loggedIn = false;
    bool signedIn = false;

    void logIn() override { record("logIn"); }
    void logOut() override { record("logOut"); }
    bool isLoggedIn() const override { return loggedIn; }

    void signIn(bool mayAskPlayer) override { record("signIn", mayAskPlayer); }
    void signOut() override { record("signOut"); }
    bool isSignedIn() const override { return signedIn; }
    std::string playerId() const override { return "player 1"; }
    // Asking for "name" gives "the name", so a test can tell which field was asked for.
    std::string accountField(const std::string& field) const override { return "the " + field; }

    void submitScore(const std::string& board, std::int64_t score) override {
        record("submitScore", board, score);
    }
    void requestOwnScore(const std::string& board, int period, int circle) override {
        record("requestOwnScore", board, period, circle);
    }
    void requestScoresAroundPlayer(const std::string& board, int period, int circle, int count) override {
        record("requestScoresAroundPlayer", board, period, circle, count);
    }
    void showLeaderboard(const std::string& board) override { record("showLeaderboard", board); }

    void unlockAchievement(const std::string& name) override { record("unlockAchievement", name); }
    void addAchievementSteps(const std::string& name, double steps) override {
        record("addAchievementSteps", name, steps);
    }
    void showAchievements() override { record("showAchievements"); }

    void saveGame(const std::string& slot, const std::string& bytes) override {
        record("saveGame", slot, bytes);
    }

    void showReviewPrompt(bool force) override { record("showReviewPrompt", force); }
    void reportSignificantEvent(bool mayPrompt) override { record("reportSignificantEvent", mayPrompt); }

private:
    // Puts a space before each value and writes flags as words: `showReviewPrompt(true)` becomes
    // "showReviewPrompt true". Strings are not quoted, so a value with a space in it looks like
    // two.
    template <class... Values>
    void record(const char* request, const Values&... values) {
        std::ostringstream line;
        line << std::boolalpha << request;
        ((line << ' ' << values), ...);
        requests.push_back(line.str());
    }
};

}  // namespace testing_support
