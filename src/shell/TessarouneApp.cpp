/*
 * Connects the life-cycle events of the platform to the game's services. Launching sets the game
 * up before the first scene is made. Going to the background halts time, drawing, sound and ad
 * loading, and leaves reminders behind if the player wants them; coming back starts these again
 * and clears the reminders. A session flag in the platform bridge and a counter here decide
 * together whether a return shows an interstitial.
 */
#include "shell/TessarouneApp.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"
#include "scenes/SplashScene.h"
#include "services/AudioManager.h"
#include "services/NotificationManager.h"
#include "services/TimeManager.h"
#include "shell/Game.h"
#include "shell/Launch.h"
#include "shell/Reminders.h"
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"
#include "shell/tapping/Trillion.h"

namespace tessaroune {
namespace {

constexpr int returnsPerInterstitial = 3;

}  // namespace

engine::SurfaceFormat TessarouneApp::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool TessarouneApp::onLaunched() {
    _appLaunchCount = 0;
    // Decoding the first picture takes a while, and so does opening the window.
    engine::Picture::decodeAhead("artworks/splash.png");
    setUpGame();
    engine::director().runScene(SplashScene::create());
    return true;
}

void TessarouneApp::onEnteredBackground() {
    TimeManager::getInstance().pause();
    engine::director().stopAnimation();
    AudioManager::getInstance().pauseAll(true);
    AdsManager::getInstance().pause();
    if (saved::isPushUpOn().load()) scheduleReminders();
    Game::getInstance().trillion->saveLocalTime();
}

void TessarouneApp::onEnteringForeground() {
    AdsManager& ads = AdsManager::getInstance();
    CommonFunction& platform = CommonFunction::getInstance();

    TimeManager::getInstance().resume();
    engine::log("DBUG _appLaunchCount %d", _appLaunchCount);
    // The order of the operands matters: a return that finds the session flag set does not raise
    // the counter. Of those counted, the third, the sixth and so on show an ad. The flag is set
    // again below, so it has to be cleared elsewhere before another return can count.
    if (!platform.getAppSession() && ++_appLaunchCount % returnsPerInterstitial == 0) {
        ads.showInterstitial(false, false);
        engine::log("showInterstitial");
    }
    platform.setAppSession(true);

    engine::director().startAnimation();
    // An ad that is still up brings the sound back itself when it closes.
    if (!ads.isInterrupting()) AudioManager::getInstance().resumeAll(true);
    Game::getInstance().calcTrillionAfterSleep();
    Game::getInstance().showSocialMediaPromotion();
    // Does not depend on the push setting, so reminders from an earlier departure go even if the
    // player has switched them off since.
    NotificationManager::getInstance().cancelAllNotifications();
    ads.resume();
}

std::unique_ptr<engine::Application> createApplication() {
    engine::log("main: createApplication");
    return std::make_unique<TessarouneApp>();
}

}  // namespace tessaroune
