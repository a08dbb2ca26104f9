/*
 * Resolves a font's name by trying an asset, then a family known to Fontconfig, then the default
 * face. `find` keeps the outcome under the name asked for, the default included, so a name that
 * leads nowhere is searched for and logged once. In "file#family" the part after the mark chooses
 * a face within the file.
 */
#include "engine/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Owned.h"

namespace engine {
namespace {

constexpr const char* defaultAsset = "fonts/NotoSansCJK-Regular.ttc";
constexpr const char* defaultFamily = "Noto Sans CJK JP";

std::optional<std::filesystem::path> assetFile(const std::string& name) {
    // Without a mark, `find` gives `npos` and `substr` takes the whole name.
    const std::string file = name.substr(0, name.find('#'));
    return file.empty() ? std::nullopt : files().find(file);
}

std::shared_ptr<Font> openAsset(const std::string& name) {
    const auto file = assetFile(name);
    const std::size_t mark = name.find('#');
    return file ? Font::open(*file, mark == std::string::npos ? "" : name.substr(mark + 1)) : nullptr;
}

/// Reading the system's list of fonts is slow, so nothing does it unless a family is asked for.
std::shared_ptr<Font> openSystemFont(const std::string& family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    if (!config || !wanted) return nullptr;
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    // Fills in the properties that were not asked for, which Fontconfig expects before a match.
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> best(FcFontMatch(config.get(), wanted.get(), &result));

    // There is always a best match, however unlike the name it is.
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    // A font can list several family names. Unless one of them equals the request, case aside, the
    // match is only the nearest font and is refused.
    for (int i = 0; FcPatternGetString(best.get(), FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(found, name) != 0) continue;
        // Passes on the font's own spelling, since `Font::open` compares with case. Both texts
        // belong to `best`, which lives until the file is open.
        return Font::open(reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(found));
    }
    return nullptr;
}

}  // namespace

bool isFontAsset(const std::string& name) {
    return assetFile(name).has_value();
}

const std::shared_ptr<const Font>& FontFinder::find(const std::string& name) {
    // A map's elements stay where they are as it grows, so the reference handed out outlasts later
    // calls.
    auto& font = fonts_[name];
    if (!font) font = open(name);
    return font;
}

std::shared_ptr<const Font> FontFinder::open(const std::string& name) {
    if (name.empty()) return defaultFace();
    if (auto font = openAsset(name)) return font;
    // A name with a slash or a dot is taken for a file, and no family is searched for.
    if (name.find_first_of("/.") != std::string::npos) {
        log("missing font: %s", name.c_str());
    } else if (auto font = openSystemFont(name)) {
        font->setFallback(defaultFace());
        return font;
    }
    return defaultFace();
}

const std::shared_ptr<const Font>& FontFinder::defaultFace() {
    if (!defaultFace_) defaultFace_ = openAsset(defaultAsset);
    if (!defaultFace_) defaultFace_ = openSystemFont(defaultFamily);
    // The last resort has no glyphs, but it keeps the result from being null.
    if (!defaultFace_) defaultFace_ = std::make_shared<Font>();
    return defaultFace_;
}

}  // namespace engine
