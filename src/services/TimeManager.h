#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Singleton.h"
#include "engine/net/HttpClient.h"

namespace tessaroune {

/// An instant of the local calendar.
struct SmartTime {
    int year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t timestamp = 0;  ///< The same instant as the decimal number yyyymmddhhmmss.

    friend bool operator==(const SmartTime&, const SmartTime&) = default;
};

class TimeUpdateListener {
public:
    virtual ~TimeUpdateListener() = default;

    /// A stamp other than a pause has been taken.
    virtual void onTimeUpdated(const SmartTime& time) = 0;
    /// On a resume, before `onTimeUpdated`: the seconds since the latest pause.
    virtual void onSleepTime(std::int64_t seconds) = 0;
};

/// Records when the app last went to the background and when it came back, by the device's clock or,
/// once one is set, by a time server's.
class TimeManager : public engine::Singleton<TimeManager> {
public:
    void pause();
    void resume();

    /// Takes a stamp of the kind "pause", "resume", or any other for a plain update.
    void updateTime(const std::string& kind);
    void updateTimeFromLocal(const std::string& kind);
    void updateTimeFromServer(const std::string& kind);

    /// The server answers a GET with its local time as yyyymmddhhmmss. Empty means the device's clock.
    void setServer(const std::string& url) { serverUrl = url; }

    /// Borrowed; null clears it.
    void setTimeUpdateListener(TimeUpdateListener* listener) { timeUpdateListener = listener; }

    /// The latest stamp that was not a pause.
    const SmartTime& getTime() const { return currentTime; }

    static SmartTime loadSmartTime(const std::tm& calendar);
    static SmartTime loadSmartTime(std::int64_t timestamp);
    static std::int64_t calculateSleepTime(const SmartTime& from, const SmartTime& to);

    /// The decimal number at the start of a text, truncated; 0 when there is none or it does not fit.
    static std::int64_t stringToLong(const std::string& text);

private:
    void onTimestampHttpRequestCompleted(const engine::HttpResponse& response);
    void apply(const std::string& kind, const SmartTime& stamp);

    std::string serverUrl;
    SmartTime currentTime;
    SmartTime pauseTime;
    TimeUpdateListener* timeUpdateListener = nullptr;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
