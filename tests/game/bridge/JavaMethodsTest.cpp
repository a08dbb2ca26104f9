/*
 * Checks that the C++ operations of CommonFunction and AdsManager arrive in Java under the right
 * method name, with the right arguments, and bring the answer back. The types in an operation's
 * signature drive it all: reaches() deduces them from a member pointer, has Samples make one
 * argument for each parameter, and makes the call through std::apply. While Samples makes the
 * values it also builds the text that the recorded call must show, so the tables below need only
 * pair a Java name with a member. Each test first brings the game up, and then goes through its
 * table for one of the two services.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "game/support/GameFixture.h"
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

using namespace testing_support;

/// Makes up arguments that all differ, and notes how Java will write them.
struct Samples {
    // The expected argument list, joined with ", " in the order in which the values were made. It
    // stays empty for an operation without parameters, whose call is then expected as the bare
    // name and "()".
    std::string written;
    // Shared by all types, so that a number or a text does not come twice within one Samples.
    // Every call of next() advances it, also for the types that are made of others.
    int count = 0;

    template <class T>
    T next() {
        // Counts up first, so the first value carries 1. A Size or an AdGeometry uses up a number
        // of its own that is not written: a lone Size takes 1 and then holds 2.5 and 3.5.
        const std::string number = std::to_string(++count);
        if constexpr (std::is_same_v<T, AdGeometry>) {
            // Java gets the geometry as eight plain floats. The braces fix the order of the calls
            // from left to right, so as the first argument it is written "2.5, 3.5, 5.5, 6.5, 8.5,
            // 9.5, 11.5, 12.5"; 4, 7 and 10 go to the three sizes themselves.
            return {{next<float>(), next<float>()},
                    next<engine::Size>(),
                    next<engine::Size>(),
                    next<engine::Size>()};
        } else if constexpr (std::is_same_v<T, engine::Size>) {
            return {next<float>(), next<float>()};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return note("text" + number, "text" + number);
        } else if constexpr (std::is_same_v<T, float>) {
            // A half has an exact binary form, so the third value is 3.5 and its text "3.5" with
            // no rounding between them. The fraction also shows up a float that is cut to an
            // integer on its way.
            return note(static_cast<float>(count) + 0.5F, number + ".5");
        } else if constexpr (std::is_same_v<T, bool>) {
            // A bool has no room for a number, so every one of them is true.
            return note(true, "true");
        } else {
            // All remaining types end here and must be convertible from int. The fifth value is
            // -5, written "-5".
            return note(-count, '-' + number);
        }
    }

    // Takes the value together with its text, so that the two are decided in one place, and hands
    // the value on unchanged.
    template <class T>
    T note(T value, const std::string& text) {
        written += (written.empty() ? "" : ", ") + text;
        return value;
    }
};

struct JavaMethods : testing::Test, GameFixture {
    /// The operation makes one call, of this method and with its arguments in order, and gives its result.
    template <class Service, class Result, class... Parameters>
    void reaches(const std::string& method, Result (Service::*operation)(Parameters...)) {
        // Names the method in every failure message. All the operations share the expectations
        // below, so the line of a failure alone would not tell which one broke.
        SCOPED_TRACE(method);
        Samples samples;
        // The braces matter: they evaluate the samples from left to right, so the numbers and the
        // written list follow the order of the parameters, which a call in parentheses would not
        // promise. The instance comes first, because std::apply passes it as the object on which
        // the member is called. Decaying turns a const std::string& into a std::string, which is
        // the type that next() compares with and which the tuple can own.
        const std::tuple arguments{&Service::getInstance(), samples.next<std::decay_t<Parameters>>()...};
        // Clears the calls right before the operation runs, so that neither the start of the game
        // nor an earlier answer leaves a call in the record.
        const auto whenJavaAnswers = [&](const std::string& answer) {
            java().answer(method, answer);
            java().clearCalls();
            return std::apply(operation, arguments);
        };

        if constexpr (std::is_same_v<Result, bool>) {
            // Asks for both answers, because an operation that always returned the same value
            // would pass with one of them.
            EXPECT_TRUE(whenJavaAnswers("true"));
            EXPECT_FALSE(whenJavaAnswers("false"));
        } else if constexpr (std::is_same_v<Result, std::string>) {
            EXPECT_EQ(whenJavaAnswers("result"), "result");
        } else if constexpr (std::is_same_v<Result, std::int64_t>) {
            // The number is above 4,294,967,295, the most that 32 bits can hold, so a result that
            // is narrowed on the way back does not pass.
            EXPECT_EQ(whenJavaAnswers("9000000000"), 9'000'000'000);
        } else {
            // For the other result types, void among them, only the call itself is checked.
            whenJavaAnswers("");
        }
        // Compares the whole record with a list of one, so a missing call fails as well as a
        // second one. The overload of setGameShareInfo with four texts and an int must leave
        // "setGameShareInfo(text1, text2, text3, text4, -5)". For a bool this is the record of the
        // second run.
        EXPECT_EQ(java().calls(), std::vector{method + '(' + samples.written + ')'});
    }
};

TEST_F(JavaMethods, EveryOperationReachesItsMethodWithItsArguments) {
    using C = CommonFunction;
    using Text = const std::string&;
    startStage();

    // The name is overloaded, so the parameter types cannot be deduced from it; the cast picks the
    // overload. Both overloads go to the same Java name and differ only in the number of
    // arguments.
    reaches("setGameShareInfo", static_cast<void (C::*)(Text, Text, Text, Text)>(&C::setGameShareInfo));
    reaches("setGameShareInfo", static_cast<void (C::*)(Text, Text, Text, Text, int)>(&C::setGameShareInfo));
    // The names differ here on purpose of the check: showAlert arrives at the same Java method as
    // showDialogAds further down.
    reaches("showDialogAds", &C::showAlert);
    reaches("setAppSession", &C::setAppSession);
    reaches("getAppSession", &C::getAppSession);
    reaches("getPackageName", &C::getPackageName);
    reaches("getPackageVersion", &C::getPackageVersion);
    reaches("getOSVersion", &C::getOSVersion);
    reaches("getModelName", &C::getModelName);
    reaches("getCurrentTime", &C::getCurrentTime);
    reaches("isAppInstalled", &C::isAppInstalled);
    reaches("isTablet", &C::isTablet);
    reaches("initLoadingIndicator", &C::initLoadingIndicator);
    reaches("showLoadingIndicator", &C::showLoadingIndicator);
    reaches("hideLoadingIndicator", &C::hideLoadingIndicator);
    reaches("isGoogleApiAvailable", &C::isGoogleApiAvailable);
    reaches("isChinaRelease", &C::isChinaRelease);
    reaches("checkNotificationsPermission", &C::checkNotificationsPermission);
    reaches("registerNotifications", &C::registerNotifications);
    reaches("unregisterNotifications", &C::unregisterNotifications);
    reaches("scheduleNotification", &C::scheduleNotification);
    reaches("isNotificationScheduled", &C::isNotificationScheduled);
    reaches("getScheduledNotifications", &C::getScheduledNotifications);
    reaches("cancelNotification", &C::cancelNotification);
    reaches("cancelAllNotifications", &C::cancelAllNotifications);
    reaches("initGameShare", &C::initGameShare);
    reaches("showGameShare", &C::showGameShare);
    reaches("showGameShareMail", &C::showGameShareMail);
    reaches("showWebSite", &C::showWebSite);
    reaches("openOtherApp", &C::openOtherApp);
    reaches("showDialogAds", &C::showDialogAds);
    reaches("pauseAdsLoading", &C::pauseAdsLoading);
    reaches("resumeAdsLoading", &C::resumeAdsLoading);
    reaches("initAmazon", &C::initAmazon);
    reaches("showAmazon", &C::showAmazon);
    reaches("hideAmazon", &C::hideAmazon);
    reaches("showAmazonDialog", &C::showAmazonDialog);
    reaches("initAdmob", &C::initAdmob);
    reaches("createAdmobBanner", &C::createAdmobBanner);
    reaches("showAdmobBanner", &C::showAdmobBanner);
    reaches("hideAdmobBanner", &C::hideAdmobBanner);
    reaches("createAdmobInterstitial", &C::createAdmobInterstitial);
    reaches("isAdmobInterstitialReady", &C::isAdmobInterstitialReady);
    reaches("showAdmobInterstitial", &C::showAdmobInterstitial);
    reaches("createAdmobVideo", &C::createAdmobVideo);
    reaches("isAdmobVideoReady", &C::isAdmobVideoReady);
    reaches("showAdmobVideo", &C::showAdmobVideo);
    reaches("initAdGeneration", &C::initAdGeneration);
    reaches("createAdGenerationBanner", &C::createAdGenerationBanner);
    reaches("showAdGenerationBanner", &C::showAdGenerationBanner);
    reaches("hideAdGenerationBanner", &C::hideAdGenerationBanner);
    reaches("initYomob", &C::initYomob);
    reaches("createYomobVideo", &C::createYomobVideo);
    reaches("isYomobVideoReady", &C::isYomobVideoReady);
    reaches("showYomobVideo", &C::showYomobVideo);
    reaches("createYomobInterstitial", &C::createYomobInterstitial);
    reaches("isYomobInterstitialReady", &C::isYomobInterstitialReady);
    reaches("showYomobInterstitial", &C::showYomobInterstitial);
    reaches("showYomobTestView", &C::showYomobTestView);
    reaches("initUnion", &C::initUnion);
    reaches("createUnionBanner", &C::createUnionBanner);
    reaches("showUnionBanner", &C::showUnionBanner);
    reaches("hideUnionBanner", &C::hideUnionBanner);
    reaches("createUnionInterstitial", &C::createUnionInterstitial);
    reaches("createUnionInterstitialVideo", &C::createUnionInterstitialVideo);
    reaches("isUnionInterstitialReady", &C::isUnionInterstitialReady);
    reaches("showUnionInterstitial", &C::showUnionInterstitial);
    reaches("createUnionVideo", &C::createUnionVideo);
    reaches("isUnionVideoReady", &C::isUnionVideoReady);
    reaches("showUnionVideo", &C::showUnionVideo);
    reaches("initAID", &C::initAID);
    reaches("startAIDLoading", &C::startAIDLoading);
    reaches("stopAIDLoading", &C::stopAIDLoading);
    reaches("showAIDDialog", &C::showAIDDialog);
    reaches("initNend", &C::initNend);
    reaches("createNendInterstitial", &C::createNendInterstitial);
    reaches("showNendInterstitial", &C::showNendInterstitial);
    reaches("createNendInterstitialVideo", &C::createNendInterstitialVideo);
    reaches("isNendInterstitialVideoReady", &C::isNendInterstitialVideoReady);
    reaches("showNendInterstitialVideo", &C::showNendInterstitialVideo);
    reaches("createNendFullBoard", &C::createNendFullBoard);
    reaches("isNendFullBoardReady", &C::isNendFullBoardReady);
    reaches("showNendFullBoard", &C::showNendFullBoard);
    reaches("initImobile", &C::initImobile);
    reaches("createImobile", &C::createImobile);
    reaches("isImobileReady", &C::isImobileReady);
    reaches("showImobile", &C::showImobile);
    reaches("initAdfurikun", &C::initAdfurikun);
    reaches("createAdfurikunInterstitial", &C::createAdfurikunInterstitial);
    reaches("isAdfurikunInterstitialReady", &C::isAdfurikunInterstitialReady);
    reaches("showAdfurikunInterstitial", &C::showAdfurikunInterstitial);
    reaches("createAdfurikunVideo", &C::createAdfurikunVideo);
    reaches("isAdfurikunVideoReady", &C::isAdfurikunVideoReady);
    reaches("showAdfurikunVideo", &C::showAdfurikunVideo);
    reaches("createAdfurikunNativeVideo", &C::createAdfurikunNativeVideo);
    reaches("showAdfurikunNativeVideo", &C::showAdfurikunNativeVideo);
    reaches("hideAdfurikunNativeVideo", &C::hideAdfurikunNativeVideo);
    reaches("initMobvista", &C::initMobvista);
    reaches("showMobvistaNativeBanner", &C::showMobvistaNativeBanner);
    reaches("hideMobvistaNativeBanner", &C::hideMobvistaNativeBanner);
    reaches("changeNativePos", &C::changeNativePos);
    reaches("initMintegral", &C::initMintegral);
    reaches("createMintegralBanner", &C::createMintegralBanner);
    reaches("showMintegralBanner", &C::showMintegralBanner);
    reaches("hideMintegralBanner", &C::hideMintegralBanner);
    reaches("createMintegralInterstitial", &C::createMintegralInterstitial);
    reaches("isMintegralInterstitialReady", &C::isMintegralInterstitialReady);
    reaches("showMintegralInterstitial", &C::showMintegralInterstitial);
    reaches("createMintegralVideo", &C::createMintegralVideo);
    reaches("isMintegralVideoReady", &C::isMintegralVideoReady);
    reaches("showMintegralVideo", &C::showMintegralVideo);
}

// These operations put the network last in their names while the Java methods put it before the
// kind of ad, so createVideoAdmob pairs with createAdmobVideo. Several Java names also occur in
// the test above, reached there through CommonFunction.
TEST_F(JavaMethods, TheAdOperationsThatNoReleaseUsesReachTheirNetworksToo) {
    using A = AdsManager;
    startGame();

    reaches("createAdmobVideo", &A::createVideoAdmob);
    reaches("createAdfurikunInterstitial", &A::createInterstitialAdfurikun);
    reaches("createAdfurikunNativeVideo", &A::createVideoAdfurikunNative);
    reaches("showAdfurikunNativeVideo", &A::showVideoAdfurikunNative);
    reaches("hideAdfurikunNativeVideo", &A::hideVideoAdfurikunNative);
    reaches("showAdmobVideo", &A::showVideoAdmob);
    reaches("initNend", &A::initNend);
    reaches("createNendInterstitial", &A::createInterstitialNend);
    reaches("showNendInterstitial", &A::showInterstitialNend);
    reaches("createNendInterstitialVideo", &A::createInterstitialVideoNend);
    reaches("createNendFullBoard", &A::createFullBoardNend);
    reaches("initYomob", &A::initYomob);
    reaches("createYomobVideo", &A::createVideoYomob);
    reaches("createYomobInterstitial", &A::createInterstitialYomob);
    reaches("createUnionInterstitial", &A::createInterstitialUnion);
    reaches("createUnionBanner", &A::createBannerUnion);
    reaches("initMintegral", &A::initMintegral);
    reaches("createMintegralBanner", &A::createBannerMintegral);
    reaches("createMintegralInterstitial", &A::createInterstitialMintegral);
    reaches("createMintegralVideo", &A::createVideoMintegral);
    reaches("showMintegralVideo", &A::showVideoMintegral);
    // The one pair here that is more than a change of word order: showOtherAID arrives at
    // showAIDDialog.
    reaches("showAIDDialog", &A::showOtherAID);
}

}  // namespace
}  // namespace tessaroune
