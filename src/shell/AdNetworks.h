#pragma once

namespace tessaroune {

/// Sets up the networks that serve this release: China's, or else Japan's or the rest of the world's by
/// the device's language.
void setUpAdNetworks();

}  // namespace tessaroune
