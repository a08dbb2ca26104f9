#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/Director.h"
#include "engine/ui/PageView.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {

class AdsManager;

/// A contact's portrait and, once the conversation has ended well, the gift on a second page.
class GiftScene : public engine::Layer {
public:
    static constexpr engine::Transition entrance{engine::Transition::Kind::slideInFromRight, 0.1F};

    /// With a `frontPage` title, shown beside the back button, the scene is to replace the home scene, and
    /// returns to its albums. Without one it is to be pushed over a chat, and opens on the gift.
    static std::shared_ptr<engine::Scene> scene(int no, const std::string& name, const std::string& frontPage,
                                                bool finished);

    GiftScene(int no, std::string name, std::string frontPage, bool finished);

    void update(float dt) override;

private:
    bool isOverChat() const { return frontPageName.empty(); }

    void setupGiftNode();
    void addHeader();
    void addFooter();
    void addPage(const std::string& picture);

    void pageViewCallback();
    void headerBtnCallback();
    void closeBtnCallback() const;
    void tweetBtnCallback() const;
    static void shareCapscreen(bool succeeded);

    AdsManager& adsManager;

    /// The character's index.
    int myNo;
    std::string myName;
    std::string frontPageName;
    /// The gift has been won.
    bool isFinished;

    std::shared_ptr<Node> rootNode;
    std::shared_ptr<Node> headerNode;
    std::shared_ptr<Node> footerNode;
    std::shared_ptr<engine::PageView> pageView;
    std::shared_ptr<engine::Sprite> leftIndicator;
    /// Null with a single page.
    std::shared_ptr<engine::Sprite> rightIndicator;
    /// Seconds since the last tap that moved the bars, counted up to just over 1.
    float tapTimer = 0;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
