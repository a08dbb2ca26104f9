#pragma once

#include "services/Route.h"

// Which ads a player gets, and the ids by which the screens ask for them. Asking for an ad that the market
// does not have does nothing.

namespace tessaroune {

enum class AdMarket {
    china,     ///< The China release: native ads of the Java side, and neither banners nor panels.
    japan,     ///< Any other release on a Japanese device: a banner for each route, and every panel.
    elsewhere  ///< One banner, and the square panels.
};

AdMarket adMarket();

/// The slot of a route's own banner. Outside Japan only route F's exists, and serves both.
constexpr int bannerSlotOf(Route route) {
    return route == Route::F() ? 0 : 1;
}

/// The slot that serves a route in this market.
int servingBannerSlot(Route route);

/// The panel in the screen's bottom-left corner.
constexpr int squarePanelOf(Route route) {
    return route == Route::F() ? 0 : 1;
}

/// The panel over the first, second or third ad row of the talk list: `index` is 0 to 2.
constexpr int rowPanelOf(Route route, int index) {
    return (route == Route::F() ? 2 : 5) + index;
}

/// China's native ads 0 to 2 cover the ad rows, and this one lies where a banner would.
inline constexpr int chinaFootAd = 3;

}  // namespace tessaroune
