#pragma once

#include <string>

#include "services/Clamp.h"
#include "services/HeartManager.h"

namespace tessaroune {

/// A stored count of hearts that grows back, one every so many seconds, up to a maximum.
class Heart {
public:
    /// Uses the release's time server, once `setCanGetServerTime` has switched that on.
    Heart();

    /// To be called before anything else. Credits the hearts that have come due since the last run.
    void init(int maximum, int secondsEach);
    void loadData();
    void saveData() const;

    /// Adds one heart if one is due, however many are.
    void tick();

    /// May exceed the maximum. With `advanceTimer` the hearts use up their intervals, as if they had grown.
    void addHeart(int count, bool advanceTimer);
    /// False, changing nothing, unless `count` is from 1 to the hearts there are.
    bool removeHeart(int count);

    int getHeartCount() const { return heartCount; }
    int getMaxHeart() const { return maxHeart; }
    int getSecondPerHeart() const { return secondPerHeart; }
    void setMaxHeart(int maximum) { maxHeart = maximum; }
    void setSecondPerHeart(int seconds) { secondPerHeart = seconds; }

    /// In seconds.
    int getTimerCountToNextHeart() { return heartManager.getNextHeartTime(secondPerHeart); }

    void setCanGetServerTime(bool on) { heartManager.setCanGetServerTime(on); }
    void updateServerTime() { heartManager.updateServerTime(); }
    void setServerInform(const std::string& base, const std::string& path, const std::string& credential) {
        heartManager.setServerInform(base, path, credential);
    }

private:
    int countWith(int more) const { return clampToInt(std::int64_t{heartCount} + more); }

    HeartManager heartManager;
    int maxHeart = 5;
    int secondPerHeart = 1800;
    int heartCount = 0;
};

}  // namespace tessaroune
