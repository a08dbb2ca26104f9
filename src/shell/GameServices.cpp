/*
 * Implements the half of `Game` that talks to the plug-ins. Requests go straight to the plug-in
 * object, some only when the player is signed in; answers come back later through the `on...`
 * overrides, which pass them to the borrowed listener if there is one. Saved-game reports go to
 * `DataManager` instead. Numbers that arrive as doubles or JSON are checked first, and those that
 * do not fit an int are dropped.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "engine/plugins/Plugins.h"
#include "services/DataManager.h"
#include "services/Json.h"
#include "services/ReleaseConfig.h"
#include "shell/Game.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

using engine::plugins;

constexpr int statusUnavailable = 1002;

// The player's own entry alone, of all time and among all players.
constexpr int rankingPeriod = 2;
constexpr int rankingCircle = 2;
constexpr int rankingCount = 1;

/// Cut toward zero; nothing when it does not fit.
std::optional<int> wholeNumber(double number) {
    // The test precedes the cast because converting a double outside the range of int is
    // undefined. 3.9 becomes 3 and -3.9 becomes -3; NaN fails the comparison and so gives nothing,
    // as does anything beyond 2147483647 in either direction.
    if (std::abs(number) <= std::numeric_limits<int>::max()) return static_cast<int>(number);
    return std::nullopt;
}

std::optional<int> soleRank(const std::string& scores) {
    const json::Document document = json::parse(scores);
    // The request asks for a single entry, so any other count is no usable answer. The array test
    // has to come first, since `Size` applies only to arrays. `[{"rank": 7}]` yields 7, and an
    // entry without a rank yields nothing.
    if (!document.IsArray() || document.Size() != 1) return std::nullopt;
    const auto rank = json::number(document[0], "rank");
    return rank ? wholeNumber(*rank) : std::nullopt;
}

}  // namespace

void Game::review() {
    engine::openUrl(ReleaseConfig::getInstance().storeAddress +
                    "/store/apps/details?id=" + CommonFunction::getInstance().getPackageName());
    // Runs as soon as the address has been handed over, so the listener hears of a rating without
    // any word from the store.
    onRate();
}

// Requests

void Game::logInFacebook() {
    plugins().logIn();
}

void Game::logOutFacebook() {
    plugins().logOut();
}

bool Game::isLoggedInFacebook() const {
    return plugins().isLoggedIn();
}

void Game::signInGameCenter() {
    plugins().signIn(true);
}

void Game::signOutGameCenter() {
    plugins().signOut();
}

bool Game::isSignedInGameCenter() const {
    return plugins().isSignedIn();
}

std::string Game::getGameCenterAccountId() const {
    return plugins().playerId();
}

std::string Game::getGameCenterAccountInfo(const std::string& field) const {
    return plugins().accountField(field);
}

// Has no sign-in test, unlike `retrieveScore`: the score is handed to the plug-in either way.
void Game::submitScore(const std::string& board, std::int64_t score) {
    plugins().submitScore(board, score);
}

void Game::retrieveRanking(const std::string& board) {
    // The answer comes to `onPlayerCenteredScores`, which expects the one entry requested here.
    plugins().requestScoresAroundPlayer(board, rankingPeriod, rankingCircle, rankingCount);
}

void Game::unlockAchievement(const std::string& name) {
    plugins().unlockAchievement(name);
}

void Game::incrementAchievement(const std::string& name, int steps) {
    plugins().addAchievementSteps(name, steps);
}

void Game::retrieveScore(const std::string& board, int period, int circle) {
    // The sign-in takes the place of the request, which is not kept for afterwards; the caller has
    // to ask again once signed in. The two methods below work the same way.
    if (!isSignedInGameCenter()) return signInGameCenter();
    plugins().requestOwnScore(board, period, circle);
}

void Game::showLeaderboard(const std::string& board, bool all) {
    if (!isSignedInGameCenter()) return signInGameCenter();
    // `board` is ignored when `all` is set.
    plugins().showLeaderboard(all ? std::string() : board);
}

void Game::showAchievements() {
    if (!isSignedInGameCenter()) return signInGameCenter();
    plugins().showAchievements();
}

void Game::showReview(bool force) {
    plugins().showReviewPrompt(force);
}

void Game::showSignificantEventReview(bool mayPrompt) {
    plugins().reportSignificantEvent(mayPrompt);
}

// Reports

void Game::onConnectionStatusChanged(int status) {
    // The flag only ever goes down here; a later status of another value does not raise it again.
    // The listener is told of every status, this one included.
    if (status == statusUnavailable) gameServicesAvailable = false;
    if (gameCenterListener) gameCenterListener->onConnectionStatusChanged(status);
}

void Game::onScoreSubmitted(const std::string& board, std::int64_t score, bool bestEver, bool bestOfWeek,
                            bool bestOfDay) {
    if (gameCenterListener)
        gameCenterListener->onScoreSubmitted(board, score, bestEver, bestOfWeek, bestOfDay);
}

void Game::onMyScore(const std::string& board, int period, int circle, std::int64_t score) {
    if (gameCenterListener) gameCenterListener->onMyScore(board, period, circle, score);
}

void Game::onPlayerCenteredScores(const std::string& board, int /*period*/, int /*circle*/,
                                  const std::string& scores) {
    const auto rank = soleRank(scores);
    // The key is built with the same `GameCenter_Rank` prefix that `onCommonCallback` looks for,
    // so a listener can treat ranks from both sources alike: board `weekly` arrives as
    // `GameCenter_Rank_weekly`. When no rank can be read, the listener is not called.
    if (rank && gameCenterListener) gameCenterListener->onRank("GameCenter_Rank_" + board, *rank);
}

void Game::onIncrementalAchievementUnlocked(const std::string& name) {
    if (gameCenterListener) gameCenterListener->onIncrementalAchievementUnlocked(name);
}

void Game::onIncrementalAchievementStep(const std::string& name, double steps) {
    const auto whole = wholeNumber(steps);
    // A step count too large for an int is dropped rather than clamped.
    if (whole && gameCenterListener) gameCenterListener->onIncrementalAchievementStep(name, *whole);
}

void Game::onAchievementUnlocked(const std::string& name, bool newly) {
    if (gameCenterListener) gameCenterListener->onAchievementUnlocked(name, newly);
}

void Game::onSaveGameData(bool success, const std::string& /*error*/) {
    DataManager::getInstance().onSaveGameData(success);
}

void Game::onLoadGameData(const std::string& bytes, const std::string& error) {
    // Only what stands before the first NUL is passed on, so padding after the data is cut off.
    // Without a NUL, `find` returns `npos` and `substr` keeps the whole string. A report that
    // carries an error does not reach `DataManager`.
    if (error.empty()) DataManager::getInstance().onLoadGameData(bytes.substr(0, bytes.find('\0')));
}

void Game::onRate() {
    if (storeReviewListener) storeReviewListener->onReviewRated();
}

void Game::onDeclineToRate() {
    if (storeReviewListener) storeReviewListener->onReviewDeclined();
}

void Game::onRemindLater() {
    // Putting the prompt off is reported as a refusal, as the listener has no third answer.
    onDeclineToRate();
}

}  // namespace tessaroune
