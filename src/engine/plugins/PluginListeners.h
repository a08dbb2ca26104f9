#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the plug-ins report, on the main thread. A listener overrides the events that it cares for.

class SocialLoginListener {
public:
    virtual void onLogin(bool /*loggedIn*/, const std::string& /*message*/) {}
    virtual void onSharedSuccess(const std::string& /*message*/) {}
    virtual void onSharedFailed(const std::string& /*message*/) {}
    virtual void onSharedCancel() {}
    virtual void onAPI(const std::string& /*tag*/, const std::string& /*reply*/) {}
    virtual void onPermission(bool /*granted*/, const std::string& /*message*/) {}
    virtual void onFetchFriends(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onRequestInvitableFriends(const std::vector<std::string>& /*friends*/) {}
    virtual void onInviteFriendsWithInviteIdsResult(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onInviteFriendsResult(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onGetUserInfo(const std::string& /*user*/) {}
    virtual void onRequestGiftResult(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onSendGiftResult(bool /*succeeded*/, const std::string& /*message*/) {}

protected:
    ~SocialLoginListener() = default;
};

class GameServicesListener {
public:
    virtual void onConnectionStatusChanged(int /*status*/) {}

    virtual void onScoreSubmitted(const std::string& /*board*/, std::int64_t /*score*/, bool /*bestEver*/,
                                  bool /*bestOfWeek*/, bool /*bestOfDay*/) {}
    virtual void onMyScore(const std::string& /*board*/, int /*period*/, int /*circle*/,
                           std::int64_t /*score*/) {}
    virtual void onMyScoreError(const std::string& /*board*/, const std::string& /*error*/) {}
    /// `scores` is a JSON array.
    virtual void onPlayerCenteredScores(const std::string& /*board*/, int /*period*/, int /*circle*/,
                                        const std::string& /*scores*/) {}
    virtual void onPlayerCenteredScoresError(const std::string& /*board*/, const std::string& /*error*/) {}

    virtual void onIncrementalAchievementUnlocked(const std::string& /*name*/) {}
    virtual void onIncrementalAchievementStep(const std::string& /*name*/, double /*steps*/) {}
    virtual void onIncrementalAchievementStepError(const std::string& /*name*/,
                                                   const std::string& /*error*/) {}
    virtual void onAchievementUnlocked(const std::string& /*name*/, bool /*newly*/) {}
    virtual void onAchievementUnlockError(const std::string& /*name*/, const std::string& /*error*/) {}
    virtual void onAchievementsLoaded(const std::string& /*achievements*/) {}
    virtual void onSetSteps(const std::string& /*name*/, double /*steps*/) {}
    virtual void onSetStepsError(const std::string& /*name*/, const std::string& /*error*/) {}
    virtual void onReveal(const std::string& /*name*/) {}
    virtual void onRevealError(const std::string& /*name*/, const std::string& /*error*/) {}

    virtual void onSaveGameData(bool /*success*/, const std::string& /*error*/) {}
    /// `error` is empty when `bytes` were loaded.
    virtual void onLoadGameData(const std::string& /*bytes*/, const std::string& /*error*/) {}

protected:
    ~GameServicesListener() = default;
};

class ReviewPromptListener {
public:
    virtual void onDisplayAlert() {}
    virtual void onDeclineToRate() {}
    virtual void onRate() {}
    virtual void onRemindLater() {}

protected:
    ~ReviewPromptListener() = default;
};

}  // namespace engine
