#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/net/HttpClient.h"

namespace tessaroune {

/// The stored clock by which hearts come back. It can ask a server for the time, and then sets off however
/// far the device's clock has been moved since the server first answered. Times are Unix seconds.
class HeartManager {
public:
    enum class Status { running = 0, neverStarted = 1, awaitingServer = 2 };

    HeartManager();

    void loadData();
    void saveData(bool onlyLastSaveTime) const;

    Status getStatus() const;

    /// The whole intervals since the counting start. 0 unless the clock is running, and for an interval
    /// below 1.
    int getNewHeartsCount(int interval);
    /// The seconds until a heart is due; 0 or less once it is, and 0 while the server is awaited.
    int getNextHeartTime(int interval);

    /// Counts the next heart from now.
    void saveToCurrentTime();
    /// Moves the counting start past `count` hearts.
    void addLastSaveTime(int count, int interval);

    /// The time server lies at `base` followed by `path`. With an empty base nothing is ever sent.
    void setServerInform(const std::string& base, const std::string& path, const std::string& credential);

    /// Switching the correction on asks the server at once.
    void setCanGetServerTime(bool on);
    /// Asks the server if the correction is on.
    void updateServerTime();
    /// Asks the server, unless an answer is already awaited.
    void updateCurrentTimeFromServer();
    void updateCurrentTimeFromLocal();

private:
    void setServerAuth();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    bool isCorrecting() const { return canGetServerTime && serverTime != 0; }
    std::int64_t secondsCounted();

    bool canGetServerTime = false;
    bool hasDiffTimeRecord = false;
    /// The local time less the server's, at the first answer ever.
    std::int64_t diffTime = 0;
    /// How far the device's clock has moved against the server's since then.
    std::int64_t cheatTime = 0;
    /// The instant from which the next heart is counted; 0 before the clock has been started.
    std::int64_t lastSaveTime = 0;
    bool timeRequestInFlight = false;
    std::int64_t localTime = 0;
    /// 0 before the first answer of this run, and after a failure.
    std::int64_t serverTime = 0;
    std::string serverBaseUrl;
    std::string serverPath;
    std::string serverCredential;
    engine::HttpRequest timeRequest;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
