#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Image.h"
#include "engine/core/Lifetime.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"

namespace tessaroune {

/// A modal frame with the picture of another of the maker's apps. It fetches the picture and then shows
/// itself over the running scene.
class AdsCrossPromotion {
public:
    /// A tap on the picture opens `address`, or in the China release that release's store.
    AdsCrossPromotion(const std::string& pictureUrl, const std::string& address);
    ~AdsCrossPromotion();

    void show();
    void hide();

    /// On screen, or opening.
    bool isShowing() const { return showing && root->parent() != nullptr; }

private:
    void onAdsImageHttpRequestCompleted(const engine::HttpResponse& response);
    void createAds(std::optional<engine::Image> picture);
    void addPicture(engine::Node& frame, engine::Image picture);

    static void presented();
    static void dismissed();

    void blockBtnCallback() {}
    void closeBtnCallback();
    void adsBtnCallback();

    bool showing = false;
    std::shared_ptr<engine::Node> root;
    std::string link;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
