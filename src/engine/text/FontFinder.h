#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace engine {

/// Opens each font once, when it is first asked for.
class FontFinder {
public:
    /// The asset of that name, else the system's font of that family, else the default face. Never null.
    const std::shared_ptr<const Font>& find(const std::string& name);

private:
    std::shared_ptr<const Font> open(const std::string& name);
    const std::shared_ptr<const Font>& defaultFace();

    std::map<std::string, std::shared_ptr<const Font>> fonts_;
    std::shared_ptr<const Font> defaultFace_;
};

/// Whether a font's name, with or without a "#family", is that of an asset.
bool isFontAsset(const std::string& name);

}  // namespace engine
