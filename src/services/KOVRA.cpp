/*
 * Posts a form that describes the app and the device, then reads the JSON reply. The id travels
 * through the engine's store: an accepted reply writes it, and the next report reads it. One flag
 * keeps reports from overlapping, the other lets only the first good reply of a run take effect.
 */
#include "services/KOVRA.h"

#include "engine/core/Strings.h"
#include "engine/net/Url.h"
#include "engine/storage/KeyValueStore.h"
#include "services/Json.h"
#include "services/MakerServers.h"
#include "services/ReleaseConfig.h"
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

/// A plain entry of the engine's store: it is not enciphered.
constexpr const char* deviceIdKey = "device_id";

std::string reportForm() {
    using engine::escapeFormValue;
    auto& bridge = CommonFunction::getInstance();
    const int id = engine::store().getInt(deviceIdKey, 0);

    std::string form = "pn=" + escapeFormValue(bridge.getPackageName());
    form += "&pv=" + escapeFormValue(bridge.getPackageVersion());
    form += "&ov=" + escapeFormValue(bridge.getOSVersion());
    form += engine::device().language == engine::DeviceLanguage::japanese ? "&lang=ja" : "&lang=en";
    form += "&model=" + escapeFormValue(bridge.getModelName());
    form += "&json=1";
    // Zero stands for no id yet, so the field is left out until a reply has assigned one.
    if (id > 0) form += engine::format("&id=%d", id);
    return form;
}

}  // namespace

void KOVRA::logIn() {
    const std::string url = MakerServers::getInstance().launchReport();
    if (requestInFlight || url.empty()) return;
    requestInFlight = true;
    engine::HttpClient::getInstance().send(
        {.method = engine::HttpRequest::Method::post,
         .url = url,
         .headers = MakerServers::authorization(ReleaseConfig::getInstance().webServer.credential),
         .body = reportForm(),
         .tag = "KOVRA",
         .staysOnServer = true},
        lifetime_.guard([this](const auto& response) { onHttpRequestCompleted(response); }));
}

void KOVRA::onHttpRequestCompleted(const engine::HttpResponse& response) {
    // Cleared before the tests below, so that a failed report does not block the next.
    requestInFlight = false;
    if (replyAccepted || response.status != engine::httpOk) return;
    const json::Document reply = json::parse(response.body);
    if (!reply.IsObject()) return;

    // A reply without a whole number here leaves the stored id as it was.
    if (const auto id = json::integer(reply, "USERID")) engine::store().setInt(deviceIdKey, *id);
    // The member allows the pop-up by being there, whatever its value.
    if (json::member(reply, "DIALOGAD")) AdsManager::getInstance().setHasDialogAds(true);
    engine::store().flush();
    // Reached only by a JSON object with the right status; after another reply, a later report can
    // still be accepted.
    replyAccepted = true;
}

}  // namespace tessaroune
