#pragma once

// The ads that the launch creates, each kind by the `adMarket()`.

namespace tessaroune {

void setUpAdNetworks();
void setUpAdPanels();

}  // namespace tessaroune
