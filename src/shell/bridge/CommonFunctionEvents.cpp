/*
 * Brings Java's events back into C++. Each setter stores its call-backs in the bridge and then
 * registers the matching native methods of JavaEvents with the Java class. When Java raises an
 * event, the native method posts a task, which finds the call-back on the main thread and runs it
 * if it is set.
 */
#include <array>

#include "shell/bridge/CommonFunction.h"
#include "shell/bridge/JavaCall.h"

namespace tessaroune {

/// The native methods. They run on Java's threads, so they only post: the bridge and its call-backs are
/// looked up on the main thread, when the event is delivered.
struct JavaEvents {
    using Kind = AdCallbacks CommonFunction::*;
    using Event = std::function<void()> AdCallbacks::*;
    using NativeMethod = engine::java::ClassScope::NativeMethod;

    static void JNICALL onCommonEvent(JNIEnv* env, jclass, jstring javaKey, jstring javaValue) {
        // The texts are converted before posting, because env belongs to the calling thread and
        // the jstring references end with the native call.
        engine::post([key = engine::java::fromJavaString(env, javaKey),
                      value = engine::java::fromJavaString(env, javaValue)] {
            // A copy, because a call-back may replace itself.
            if (const auto callback = CommonFunction::getInstance().commonCallback) callback(key, value);
        });
    }

    // JNI passes no user data to a native method, so the group and the event are template
    // arguments and each pair becomes a function of its own.
    template <Kind kind, Event event>
    static void JNICALL onAdEvent(JNIEnv*, jclass) {
        engine::post([] {
            // First picks the group in the bridge, then the event in it, such as videoCallbacks
            // and then reward.
            if (const auto callback = CommonFunction::getInstance().*kind.*event) callback();
        });
    }

    template <Kind kind, Event event>
    static NativeMethod adMethod(const char* name) {
        return {name, "()V", reinterpret_cast<void*>(&onAdEvent<kind, event>)};
    }
};

void CommonFunction::setCommonCallback(CommonCallback callback) {
    commonCallback = std::move(callback);
    bridge::javaClass().registerNatives(std::array{
        JavaEvents::NativeMethod{"onCommonCallback", "(Ljava/lang/String;Ljava/lang/String;)V",
                                 reinterpret_cast<void*>(&JavaEvents::onCommonEvent)},
    });
}

// Replaces all five call-backs at once; those left out become empty.
void CommonFunction::setAdsInterstitialCallback(AdCallbacks callbacks) {
    // Must be constexpr, as it serves as a template argument below.
    constexpr auto kind = &CommonFunction::interstitialCallbacks;
    interstitialCallbacks = std::move(callbacks);
    bridge::javaClass().registerNatives(std::array{
        JavaEvents::adMethod<kind, &AdCallbacks::ready>("onAdsInterstitialReady"),
        JavaEvents::adMethod<kind, &AdCallbacks::started>("onAdsInterstitialStarted"),
        JavaEvents::adMethod<kind, &AdCallbacks::reward>("onAdsInterstitialReward"),
        JavaEvents::adMethod<kind, &AdCallbacks::closed>("onAdsInterstitialClosed"),
        JavaEvents::adMethod<kind, &AdCallbacks::failed>("onAdsInterstitialFailed"),
    });
}

void CommonFunction::setAdsVideoCallback(AdCallbacks callbacks) {
    constexpr auto kind = &CommonFunction::videoCallbacks;
    videoCallbacks = std::move(callbacks);
    bridge::javaClass().registerNatives(std::array{
        JavaEvents::adMethod<kind, &AdCallbacks::ready>("onAdsVideoReady"),
        JavaEvents::adMethod<kind, &AdCallbacks::started>("onAdsVideoStarted"),
        JavaEvents::adMethod<kind, &AdCallbacks::reward>("onAdsVideoReward"),
        JavaEvents::adMethod<kind, &AdCallbacks::closed>("onAdsVideoClosed"),
        JavaEvents::adMethod<kind, &AdCallbacks::failed>("onAdsVideoFailed"),
    });
}

void CommonFunction::setAdsAdmobNativeCallback(AdmobNativeCallback callback) {
    admobNativeCallback = std::move(callback);
}

}  // namespace tessaroune
