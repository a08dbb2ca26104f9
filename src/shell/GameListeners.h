/*
 * Declares the callback interfaces through which `Game` reports events, one for each kind of
 * receiver. `Game` keeps plain pointers to them, so an implementer must take itself off with null
 * before it is destroyed.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tessaroune {

// How `Game` passes on what the Java side and the plug-ins report.

class CommonListener {
public:
    /// An event that is neither a share result nor a rank.
    virtual void onCommonEvent(const std::string& key, const std::string& value) = 0;

protected:
    // Protected and not virtual, here and in the interfaces below: nobody can delete a listener
    // through its interface, which fits pointers that are only borrowed.
    ~CommonListener() = default;
};

class SocialShareListener {
public:
    virtual void onShareSuccess() = 0;
    virtual void onShareFailure() = 0;

protected:
    ~SocialShareListener() = default;
};

class GameCenterListener {
public:
    virtual void onConnectionStatusChanged(int status) = 0;
    virtual void onScoreSubmitted(const std::string& board, std::int64_t score, bool bestEver,
                                  bool bestOfWeek, bool bestOfDay) = 0;
    virtual void onMyScore(const std::string& board, int period, int circle, std::int64_t score) = 0;
    // `key` is the event's whole key, not the bare board name.
    virtual void onRank(const std::string& key, int rank) = 0;
    virtual void onIncrementalAchievementUnlocked(const std::string& name) = 0;
    // `Game` receives the steps as a double and passes on the whole part.
    virtual void onIncrementalAchievementStep(const std::string& name, int steps) = 0;
    virtual void onAchievementUnlocked(const std::string& name, bool newly) = 0;

protected:
    ~GameCenterListener() = default;
};

class StoreReviewListener {
public:
    // Also sent when `Game::review` opens the store page.
    virtual void onReviewRated() = 0;
    // Also sent when the player asks to be reminded later.
    virtual void onReviewDeclined() = 0;

protected:
    ~StoreReviewListener() = default;
};

}  // namespace tessaroune
