#include "services/TimeManager.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace tessaroune {
namespace {

constexpr const char* pauseKind = "pause";
constexpr const char* resumeKind = "resume";
constexpr int calendarBaseYear = 1900;
constexpr std::int64_t clockDigits = 1'000'000;

/// The server did not exist before the first; beyond the second a number is no yyyymmddhhmmss.
constexpr std::int64_t earliestServerTime = 20171013185201;
constexpr std::int64_t latestServerTime = 99999999999999;

std::int64_t unixSeconds(const SmartTime& time) {
    // Starting from now gives both ends of a span the same daylight-saving state.
    std::tm calendar = engine::localTime(engine::now());
    calendar.tm_year = time.year - calendarBaseYear;
    calendar.tm_mon = time.month - 1;
    calendar.tm_mday = time.day;
    calendar.tm_hour = time.hour;
    calendar.tm_min = time.minute;
    calendar.tm_sec = time.second;
    return std::mktime(&calendar);
}

}  // namespace

void TimeManager::pause() {
    updateTime(pauseKind);
}

void TimeManager::resume() {
    updateTime(resumeKind);
}

void TimeManager::updateTime(const std::string& kind) {
    if (serverUrl.empty()) {
        updateTimeFromLocal(kind);
    } else {
        updateTimeFromServer(kind);
    }
}

void TimeManager::updateTimeFromLocal(const std::string& kind) {
    apply(kind, loadSmartTime(engine::localTime(engine::now())));
}

void TimeManager::updateTimeFromServer(const std::string& kind) {
    engine::HttpClient::getInstance().send(
        {.url = serverUrl, .tag = kind, .staysOnServer = true},
        lifetime_.guard([this](const auto& response) { onTimestampHttpRequestCompleted(response); }));
}

void TimeManager::onTimestampHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded()) return;
    const std::int64_t time = stringToLong(response.body);
    apply(response.tag, loadSmartTime(time >= earliestServerTime && time <= latestServerTime ? time : 0));
}

void TimeManager::apply(const std::string& kind, const SmartTime& stamp) {
    if (kind == pauseKind) {
        pauseTime = stamp;
        return;
    }
    currentTime = stamp;
    if (kind == resumeKind && timeUpdateListener) {
        timeUpdateListener->onSleepTime(calculateSleepTime(pauseTime, currentTime));
    }
    if (timeUpdateListener) timeUpdateListener->onTimeUpdated(currentTime);
}

SmartTime TimeManager::loadSmartTime(const std::tm& calendar) {
    const std::int64_t year = calendar.tm_year + calendarBaseYear;
    const std::int64_t date = (year * 100 + calendar.tm_mon + 1) * 100 + calendar.tm_mday;
    const int clock = (calendar.tm_hour * 100 + calendar.tm_min) * 100 + calendar.tm_sec;
    return loadSmartTime(date * clockDigits + clock);
}

SmartTime TimeManager::loadSmartTime(std::int64_t timestamp) {
    const std::int64_t date = timestamp / clockDigits;
    const auto clock = static_cast<int>(timestamp % clockDigits);
    return {.year = static_cast<int>(date / 10000),
            .month = static_cast<int>(date % 10000 / 100),
            .day = static_cast<int>(date % 100),
            .hour = clock / 10000,
            .minute = clock % 10000 / 100,
            .second = clock % 100,
            .timestamp = timestamp};
}

std::int64_t TimeManager::calculateSleepTime(const SmartTime& from, const SmartTime& to) {
    return unixSeconds(to) - unixSeconds(from);
}

std::int64_t TimeManager::stringToLong(const std::string& text) {
    constexpr double beyondRange = 0x1p63;
    const auto number = engine::leadingReal<double>(text);
    return std::abs(number) < beyondRange ? static_cast<std::int64_t>(number) : 0;
}

}  // namespace tessaroune
