/*
 * Gathers texts, links and the screenshot's path and passes them to the platform bridge. Sharing
 * takes two calls in a fixed order: `setGameShareInfo` says what to share, then `showGameShare`
 * opens the sheet. `shareScreenshot` hands over only a path, so it belongs after a capture whose
 * completion reported success.
 */
#include "shell/Sharing.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Director.h"
#include "services/LocaleManager.h"
#include "services/ReleaseConfig.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

// The capture writes under this name, and the share looks for it under the writable path, so both
// have to use the same constant.
constexpr auto screenshotFile = "capscreen.png";
constexpr int screenshotQuality = 100;
constexpr int shareTextVariants = 4;

// One of four openings, numbered 1 to 4, followed by an ending common to them all.
std::string drawShareText() {
    const int variant = std::rand() % shareTextVariants + 1;
    return LocalizedString(engine::format("TEXT_SHARE_DESC_%d", variant)) +
           LocalizedString("TEXT_SHARE_DESC_end");
}

}  // namespace

void captureScreenshot(const engine::Lifetime& owner, std::function<void(bool)> completion) {
    engine::director().captureScreen(
        screenshotFile, owner.guard([completion = std::move(completion)](bool succeeded, const std::string&) {
            completion(succeeded);
        }));
}

void shareScreenshot() {
    auto& platform = CommonFunction::getInstance();
    // The text is the second argument here but the first in `shareGame`, whose call has four
    // arguments instead of five; positions do not carry over from one to the other.
    platform.setGameShareInfo(LocalizedString("TEXT_APP_NAME"),
                              drawShareText() + "\n" + LocalizedString("TEXT_SHARE_HASHTAG"),
                              LocalizedString("URL_SHARE_ANDROID"),
                              engine::files().writablePath() + screenshotFile, screenshotQuality);
    platform.showGameShare();
}

void shareGame() {
    auto& platform = CommonFunction::getInstance();
    const std::string link = platform.isChinaRelease() ? ReleaseConfig::getInstance().chinaStorePage
                                                       : LocalizedString("URL_SHARE_ANDROID");
    platform.setGameShareInfo(drawShareText(), link, LocalizedString("TEXT_SHARE_HASHTAG"),
                              LocalizedString("IMAGE_SHARE"));
    platform.showGameShare();
}

void writeToSupport(const std::string& body) {
    auto& platform = CommonFunction::getInstance();
    const std::string subject =
        LocalizedString("TEXT_APP_NAME") + " Android v" + platform.getPackageVersion();
    platform.showGameShareMail(ReleaseConfig::getInstance().supportAddress, subject, body);
}

}  // namespace tessaroune
