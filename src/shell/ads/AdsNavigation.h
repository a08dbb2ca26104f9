#pragma once

#include <string>

#include "engine/ui/WebView.h"

/// The call-backs of the ads' web views: which addresses load in place, which open outside the app, and
/// what follows a load.
namespace tessaroune {

bool webViewAdsShouldStartLoadWithRequest(engine::WebView& view, const std::string& url);
void webViewAdsDidFinishLoad(engine::WebView& view, const std::string& url);
void webViewAdsDidFailLoad(engine::WebView& view, const std::string& url);

bool webViewIconShouldStartLoadWithRequest(engine::WebView& view, const std::string& url);
inline void webViewIconDidFinishLoad(engine::WebView& /*view*/, const std::string& /*url*/) {}
inline void webViewIconDidFailLoad(engine::WebView& /*view*/, const std::string& /*url*/) {}

bool clickAdsShouldStartLoadWithRequest(engine::WebView& view, const std::string& url);
void clickAdsDidFailLoad(engine::WebView& view, const std::string& url);

}  // namespace tessaroune
