/*
 * Works out how many hearts are due from the seconds between a stored starting instant and the
 * device's clock. The first server answer ever fixes the normal gap between the two clocks; later
 * answers give `cheatTime`, the extra gap, which is taken off the elapsed seconds. That value is
 * not stored, so the correction works only after an answer in the present run. While a request is
 * in flight, no hearts are counted.
 */
#include "services/HeartManager.h"

#include <algorithm>
#include <cinttypes>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/Clamp.h"
#include "services/DataManager.h"
#include "services/Json.h"
#include "services/MakerServers.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

constexpr const char* lastSaveTimeKey = "HM_LAST_SAVE_TIME";
constexpr const char* hasDiffTimeKey = "HM_HAS_DT_RECORD";
constexpr const char* diffTimeKey = "HM_DIFF_TIME";

/// The end of the year 9999. Sums of times within it cannot overflow.
constexpr std::int64_t latestTime = 253'402'300'799;

/// 0 for a text that starts with no number of seconds that could be a time.
std::int64_t readTime(const std::string& text) {
    const std::int64_t time = engine::leadingInteger(text).value_or(0);
    return time >= -latestTime && time <= latestTime ? time : 0;
}

/// 0 for a reply that holds none.
std::int64_t serverTimeOf(const std::string& reply) {
    const std::string text = json::text(json::parse(reply), "timeInString").value_or("");
    // A date in words, such as "2017-10-13", starts with a number too.
    return text.find_first_not_of("0123456789. ") == std::string::npos ? readTime(text) : 0;
}

}  // namespace

HeartManager::HeartManager() {
    loadData();
}

void HeartManager::loadData() {
    const auto& settings = DataManager::getInstance();
    lastSaveTime = readTime(settings.loadData(lastSaveTimeKey, "0"));
    hasDiffTimeRecord = settings.loadData(hasDiffTimeKey, false);
    diffTime = readTime(settings.loadData(diffTimeKey, "0"));
}

void HeartManager::saveData(bool onlyLastSaveTime) const {
    auto& settings = DataManager::getInstance();
    // The times go in as text because the store has no overload for 64-bit integers.
    settings.saveData(lastSaveTimeKey, std::to_string(lastSaveTime));
    if (onlyLastSaveTime) return;
    settings.saveData(hasDiffTimeKey, hasDiffTimeRecord);
    settings.saveData(diffTimeKey, std::to_string(diffTime));
}

HeartManager::Status HeartManager::getStatus() const {
    // Tested first, so that a clock that was never started also reports the wait.
    if (timeRequestInFlight) return Status::awaitingServer;
    return lastSaveTime == 0 ? Status::neverStarted : Status::running;
}

void HeartManager::updateCurrentTimeFromLocal() {
    localTime = CommonFunction::getInstance().getCurrentTime();
}

std::int64_t HeartManager::secondsCounted() {
    updateCurrentTimeFromLocal();
    // With a start at 1000, a local time of 10000 and a `cheatTime` of 7200, 1800 seconds count.
    return localTime - lastSaveTime - (hasDiffTimeRecord && isCorrecting() ? cheatTime : 0);
}

int HeartManager::getNewHeartsCount(int interval) {
    if (getStatus() != Status::running || interval < 1) return 0;
    // A clock set back behind the start gives a negative number, which counts as no hearts.
    return std::max(0, clampToInt(secondsCounted() / interval));
}

int HeartManager::getNextHeartTime(int interval) {
    return timeRequestInFlight ? 0 : clampToInt(interval - secondsCounted());
}

void HeartManager::saveToCurrentTime() {
    updateCurrentTimeFromLocal();
    // The start is kept in corrected time, because `secondsCounted` takes `cheatTime` off again.
    // At 10000 with 7200 to correct, 2800 is stored, and the seconds counted begin at 0.
    lastSaveTime = localTime - (isCorrecting() ? cheatTime : 0);
    saveData(true);
}

void HeartManager::addLastSaveTime(int count, int interval) {
    // A clock that was never started has no start to move, so it begins now.
    if (lastSaveTime == 0 || (count < 0 && interval < 0)) {
        saveToCurrentTime();
        return;
    }
    updateCurrentTimeFromLocal();
    // Moves by whole intervals and not to the present, which keeps the seconds already waited:
    // from 1000, two hearts of 1800 lead to 4600, and at 5000 there are 400 on the clock. The
    // product is formed in 64 bits, where two ints cannot overflow.
    lastSaveTime = std::clamp(lastSaveTime + std::int64_t{count} * interval, -latestTime, latestTime);
    saveData(true);
}

void HeartManager::setServerInform(const std::string& base, const std::string& path,
                                   const std::string& credential) {
    serverBaseUrl = base;
    serverPath = path;
    serverCredential = credential;
    setServerAuth();
}

void HeartManager::setServerAuth() {
    timeRequest = {.method = engine::HttpRequest::Method::post,
                   .url = serverBaseUrl + serverPath,
                   .headers = MakerServers::authorization(serverCredential),
                   .staysOnServer = true};
}

void HeartManager::setCanGetServerTime(bool on) {
    canGetServerTime = on;
    updateServerTime();
}

void HeartManager::updateServerTime() {
    if (canGetServerTime) updateCurrentTimeFromServer();
}

void HeartManager::updateCurrentTimeFromServer() {
    if (timeRequestInFlight || serverBaseUrl.empty()) return;
    // Set before sending, so that an answer arriving during the call would still find the flag to
    // clear.
    timeRequestInFlight = true;
    engine::HttpClient::getInstance().send(
        timeRequest, lifetime_.guard([this](const auto& response) { onHttpRequestCompleted(response); }));
}

void HeartManager::onHttpRequestCompleted(const engine::HttpResponse& response) {
    timeRequestInFlight = false;
    // A failure sets this to 0, which switches the correction off until a later answer succeeds.
    serverTime = response.succeeded() ? serverTimeOf(response.body) : 0;
    if (serverTime == 0) {
        engine::log("error buffer: %s",
                    response.succeeded() ? "the reply holds no time" : response.error.c_str());
        return;
    }

    updateCurrentTimeFromLocal();
    engine::log("current server time: %" PRId64, serverTime);
    engine::log("current local time: %" PRId64, localTime);
    if (hasDiffTimeRecord) {
        // With a normal gap of 100, a server time of 5000 and a local time of 12300, the clock has
        // been moved by 7200.
        cheatTime = localTime - diffTime - serverTime;
        engine::log("HeartManager - cheat time: %" PRId64, cheatTime);
    } else {
        hasDiffTimeRecord = true;
        diffTime = localTime - serverTime;
        cheatTime = 0;
    }
    saveData(false);
}

}  // namespace tessaroune
