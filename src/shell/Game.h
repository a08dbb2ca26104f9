#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"
#include "engine/plugins/PluginListeners.h"
#include "services/Route.h"
#include "services/SaveKeys.h"
#include "shell/GameListeners.h"

namespace tessaroune {

class Trillion;

enum class GameMode { cheat = 0, debug = 1, debugAndCheat = 2, hint = 3, release = 4, notSet = 5 };

/// What every screen needs to know of the player's game and of the device, and the game's front to the
/// plug-ins. It measures the screen when it is made, so the design resolution must be set by then.
class Game final : public engine::Singleton<Game>,
                   public engine::SocialLoginListener,
                   public engine::GameServicesListener,
                   public engine::ReviewPromptListener {
public:
    /// The visible area and its centre, in design units.
    static inline engine::Size SCREEN_SIZE;
    static inline engine::Point SCREEN_CENTER;
    /// The design resolution.
    static inline engine::Size SCREEN_BASE_SIZE;
    /// The frame, in pixels.
    static inline engine::Size SCREEN_GL_SIZE;

    /// By arrival slot: the seconds after the first play, and the character who arrives.
    static constexpr std::array<int, contactCount> contactArrivalDelays{0,    60,    180,   480,   1800,
                                                                        7200, 14400, 43200, 43200, 46800};
    static constexpr std::array<int, contactCount> contactOrder{0, 2, 1, 9, 6, 3, 7, 8, 4, 5};

    // A screen that changes one of these three also stores it.
    int gender = 1;
    /// How many contacts have arrived, 1 to 10.
    int contectNum = 1;
    Language mySelectLanguage = Language::japanese;

    std::unique_ptr<Trillion> trillion;
    /// While set, `imobileWithDelate` counts towards an interstitial.
    bool interstitialPending = false;
    bool gameServicesAvailable = true;

    Game();
    ~Game();

    /// The one-time set-up: the Java side, the launch report, the ads, the tapping economy, the save.
    void init();

    /// Reads `gender` and `contectNum` from the save again.
    void loadData();

    Route route() const { return Route(gender); }

    /// At least 16:9.
    static bool isTallScreenSize();

    /// The device's language as the maker's pages take it: "cn", "ja" or "en".
    static std::string getLanguage();

    void setMode(GameMode newMode) { mode = newMode; }
    GameMode getMode() const { return mode; }
    bool isDebugMode() const { return mode == GameMode::debug || mode == GameMode::debugAndCheat; }
    bool isCheatMode() const { return mode == GameMode::cheat || mode == GameMode::debugAndCheat; }
    bool isHintMode() const { return mode == GameMode::hint; }

    /// Credits the tapping economy with the time away, and saves it.
    void calcTrillionAfterSleep();

    /// Called every frame. Shows a pending interstitial after a second.
    void imobileWithDelate(float dt);

    /// Opens the game's page in the store.
    void review();

    // Hooks that this game leaves empty.
    void showSocialMediaPromotion() {}
    void startProcess() {}
    void stopProcess() {}

    // Listeners are borrowed; null takes one off.
    void setCommonListener(CommonListener* listener) { commonListener = listener; }
    void setSocialShareListener(SocialShareListener* listener) { socialShareListener = listener; }
    void setGameCenterListener(GameCenterListener* listener) { gameCenterListener = listener; }
    void setStoreReviewListener(StoreReviewListener* listener) { storeReviewListener = listener; }

    /// Hands an event of the Java side to the first listener that its key suits.
    static void onCommonCallback(const std::string& key, const std::string& value);

    // Requests to the plug-ins

    void logInFacebook();
    void logOutFacebook();
    bool isLoggedInFacebook() const;

    void signInGameCenter();
    void signOutGameCenter();
    bool isSignedInGameCenter() const;
    std::string getGameCenterAccountId() const;
    std::string getGameCenterAccountInfo(const std::string& field) const;

    void submitScore(const std::string& board, std::int64_t score);
    void postLeaderboardScore(const std::string& board, std::int64_t score) { submitScore(board, score); }
    /// The rank arrives in `GameCenterListener::onRank`.
    void retrieveRanking(const std::string& board);
    void getLeaderboardRanking(const std::string& board) { retrieveRanking(board); }
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, int steps);

    /// While signed out, these start a sign-in instead.
    void retrieveScore(const std::string& board, int period, int circle);
    void getLeaderboardScore(const std::string& board, int period, int circle) {
        retrieveScore(board, period, circle);
    }
    void showLeaderboard(const std::string& board, bool all);
    void showAchievements();

    void showReview(bool force);
    void showSignificantEventReview(bool mayPrompt);

    // Reports from the plug-ins. All others are ignored.

    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string& board, std::int64_t score, bool bestEver, bool bestOfWeek,
                          bool bestOfDay) override;
    void onMyScore(const std::string& board, int period, int circle, std::int64_t score) override;
    void onPlayerCenteredScores(const std::string& board, int period, int circle,
                                const std::string& scores) override;
    void onIncrementalAchievementUnlocked(const std::string& name) override;
    void onIncrementalAchievementStep(const std::string& name, double steps) override;
    void onAchievementUnlocked(const std::string& name, bool newly) override;
    void onSaveGameData(bool success, const std::string& error) override;
    void onLoadGameData(const std::string& bytes, const std::string& error) override;
    void onRate() override;
    void onDeclineToRate() override;
    void onRemindLater() override;

private:
    float interstitialDelayTime = 0;
    bool initialized = false;
    GameMode mode = GameMode::notSet;
    CommonListener* commonListener = nullptr;
    GameCenterListener* gameCenterListener = nullptr;
    SocialShareListener* socialShareListener = nullptr;
    StoreReviewListener* storeReviewListener = nullptr;
};

}  // namespace tessaroune
