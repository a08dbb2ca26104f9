/*
 * Fetches a list of the maker's other apps and prepares one of them as a cross-promotion ad.
 * createCrossPromotionAd sends the request, and its completion handler parses the list, picks an
 * entry by the launch counter and builds the ad. Until that succeeds, crossPromotion keeps its
 * former value.
 */
#include "engine/core/Strings.h"
#include "services/Json.h"
#include "shell/ads/AdsCrossPromotion.h"
#include "shell/ads/AdsManager.h"

namespace tessaroune {
namespace {

constexpr int maxPromotedApps = 3;

struct PromotedApp {
    std::string picture;
    std::string link;
};

// Reads the keys App1 to App3. A missing number is skipped, so App1 and App3 alone give two
// adjacent entries; a missing text field becomes an empty string.
std::vector<PromotedApp> promotedApps(const json::Value& list) {
    std::vector<PromotedApp> apps;
    for (int number = 1; number <= maxPromotedApps; ++number) {
        const json::Value* app = json::member(list, engine::format("App%d", number));
        if (!app || !app->IsObject()) continue;
        apps.push_back({json::text(*app, "img").value_or(""), json::text(*app, "URL").value_or("")});
    }
    return apps;
}

}  // namespace

void AdsManager::createCrossPromotionAd(Text url) {
    if (!hasDialogAds || crossPromotionLaunchCounter == 0 || url.empty()) return;
    engine::HttpClient::getInstance().send(
        {.url = url, .tag = "CrossPromotionAdJson", .staysOnServer = true},
        lifetime_.guard([this](const auto& response) { onCrossPromotionAdsHttpRequestCompleted(response); }));
}

void AdsManager::onCrossPromotionAdsHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded()) return;
    const auto apps = promotedApps(json::parse(response.body));
    if (apps.empty()) return;

    // Each run shows the next app. A damaged save may hold a negative counter.
    const auto count = std::ssize(apps);
    // With 3 apps, counter 1 gives index 0 and counter 4 gives 0 again. Counter -1 gives -2 % 3 =
    // -2, then 1, so the index stays in range.
    const PromotedApp& app = apps[((crossPromotionLaunchCounter - 1) % count + count) % count];
    crossPromotion = std::make_unique<AdsCrossPromotion>(app.picture, app.link);
}

bool AdsManager::isCrossPromotionAdShowing() const {
    return crossPromotion && crossPromotion->isShowing();
}

}  // namespace tessaroune
