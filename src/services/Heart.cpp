/*
 * Keeps the number of hearts in the settings store and lets it grow back by the clock in
 * `heartManager`. At the start the hearts due since the last run are credited together; after that
 * `tick` gives them one by one.
 */
#include "services/Heart.h"

#include "services/DataManager.h"
#include "services/MakerServers.h"
#include "services/ReleaseConfig.h"

namespace tessaroune {
namespace {

constexpr const char* heartCountKey = "HEART_COUNT";

}  // namespace

Heart::Heart() {
    setServerInform(MakerServers::getInstance().timeService(), "getCurrentTime.php",
                    ReleaseConfig::getInstance().timeServer.credential);
}

void Heart::init(int maximum, int secondsEach) {
    maxHeart = maximum;
    secondPerHeart = secondsEach;
    loadData();
    saveData();
}

void Heart::loadData() {
    // With nothing stored the count starts full.
    heartCount = DataManager::getInstance().loadData(heartCountKey, maxHeart);
    const int due = heartManager.getNewHeartsCount(secondPerHeart);
    const bool firstUse = heartManager.getStatus() == HeartManager::Status::neverStarted;
    if (!firstUse && (due < 1 || heartCount >= maxHeart)) return;

    if (firstUse || countWith(due) >= maxHeart) {
        heartCount = maxHeart;
        heartManager.saveToCurrentTime();
        // The clock has moved on, so the hearts that it has given must be stored with it.
        saveData();
    } else {
        // Only whole intervals are used up: after 4000 seconds at 1800 each, two hearts are added
        // and 400 seconds still count towards the next.
        addHeart(due, true);
    }
}

void Heart::saveData() const {
    DataManager::getInstance().saveData(heartCountKey, heartCount);
}

void Heart::tick() {
    if (heartCount < maxHeart && heartManager.getNewHeartsCount(secondPerHeart) >= 1) addHeart(1, true);
}

void Heart::addHeart(int count, bool advanceTimer) {
    heartCount = countWith(count);
    if (advanceTimer && heartCount < maxHeart) heartManager.addLastSaveTime(count, secondPerHeart);
    saveData();
}

bool Heart::removeHeart(int count) {
    if (count <= 0 || count > heartCount) return false;
    const bool wasFull = heartCount >= maxHeart;
    heartCount -= count;
    // A full count has no interval running, so the first heart below the maximum starts one now.
    // Going from 4 to 3 of 5 leaves the running interval alone.
    if (wasFull && heartCount < maxHeart) heartManager.saveToCurrentTime();
    saveData();
    return true;
}

}  // namespace tessaroune
