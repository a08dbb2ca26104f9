#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conversation/messageManager.h"
#include "engine/text/CharMapLabel.h"
#include "shell/Game.h"
#include "shell/ads/AdsListeners.h"
#include "shell/dialogManager.h"
#include "shell/widgets/Builders.h"
#include "shell/widgets/YesNoDialog.h"

namespace tessaroune {

class AdsManager;
class TalkLayer;

enum class Tab { friends, talk, presents, other };

/// The home scene, and the game's main loop. It owns the conversation of every contact who has arrived,
/// shows one of four tabs, lays the chat over itself, and carries out the yes of every dialog.
///
/// A slot is a contact's place in the order of arrival; `contactOrder` gives its character.
class GameScene final : public engine::Layer, public dialogListener, public AdsVideoListener {
public:
    static std::shared_ptr<engine::Scene> scene(Tab page);

    explicit GameScene(Tab checkPage);
    ~GameScene() override;

    void update(float dt) override;
    void onKeyReleased(engine::Key key) override;

    /// The events of a video go to whoever asked for it: the double-speed offer, or one chat.
    void onAdsVideoReady() override;
    void onAdsVideoStarted() override {}
    void onAdsVideoReward() override;
    void onAdsVideoClosed() override;
    void onAdsVideoFailed() override;

    void onClickYes() override { onYes(); }
    void onClickNo() override;

    /// Whether `layout` lies wholly in the visible part of `view`.
    static bool canSeeScrollNative(const engine::ScrollView& view, const Node& layout);
    /// The same for the place that the settings tab keeps for an ad.
    bool checkWebview() const;

private:
    /// What counts towards an interstitial.
    enum class Move { tabSwitch, chatClosed };

    static constexpr int tabCount = 4;
    static constexpr const auto& contactOrder = Game::contactOrder;
    /// The number of the player's card. A contact's is the slot plus one.
    static constexpr int playersCard = 0;

    // GameScene.cpp: set-up, the tabs' switch and the frame
    void onEnter() override;
    void onExit() override;
    void setText(int gender);
    void addConversation(int slot);
    void buildScreen(Tab tab);
    void rebuildLists();
    Node& newTabRoot(std::shared_ptr<Node>& root, Tab tab, bool rebuild);
    void ChangeNodeBtnCallback(Tab tab);
    /// Returns the count that it has stored.
    int countTowardsInterstitial(Move move);
    void advanceConversations(float dt);
    void welcomeArrivals(std::int64_t firstPlay);
    bool chatOpen() const { return talkLayer != nullptr; }
    void driveChat(float dt);
    void talkBtnCallback(int slot);
    void talkLayerShownCallback();
    void profileBtnCallback(int card);
    /// The conversation that draws the selected card. The first slot's also draws the player's.
    messageManager& cardOwner() const;

    // GameSceneFooter.cpp: the tab bar and the header
    void setupFooterNode();
    void showTitleOf(Tab tab);

    // GameSceneFriends.cpp
    void setupFriendNode(bool rebuild);
    /// The blank page behind the friends list and the talk list.
    static void addListPage(Node& tab);

    // GameSceneTalk.cpp
    void setupTalkSelectNode(bool rebuild);
    void addOfferRow();
    void addContactRow(int slot, int row);
    void messageSD();

    // GameSceneNativeAds.cpp: the ads over the talk list's free rows
    void showNativeAds();
    void hideNativeAds();
    void moveNativeAds();
    void updateNativeAds();

    // GameSceneAlbum.cpp
    void setupGiftNode(bool rebuild);
    void addAlbumMarks(const Node& album, const messageManager& manager);
    void presentBtnCallback(int slot);
    /// The plain colour behind the albums and the settings.
    static void addBackdrop(Node& tab, int zOrder);

    // GameSceneDialogs.cpp: every yes, and double speed
    void setupDialog(const DialogTexts& texts);
    void ynBtnCallback(DialogButton button);
    static void coverBtnCallback() {}
    void onYes();
    void switchRoute();
    void restartContacts();
    void videoBtnCallback();
    void videoEnd();
    void followDoubleSpeed(std::int64_t firstPlay);

    // GameSceneSettings.cpp
    void setupOtherNode();
    float addActionRow(Node& rows);
    void addLanguageChoices(Node& frame);
    void addReminderSwitch(Node& rows, float y, float scale);
    void showPushSwitch();
    float addPromotions(Node& rows, float top) const;

    // GameSceneSettingsActions.cpp
    static void tweetBtnCallback();
    static void reviewBtnCallback();
    static void emailBtnCallback();
    static void fbBtnCallback();
    static void promo1BtnCallback();
    static void promo2BtnCallback();
    static void promo3BtnCallback();
    static void promo4BtnCallback();
    static void promo5BtnCallback();
    void appBtnCallback();
    void languageBtnCallback(Language language);
    void pushBtnCallback();

    AdsManager& adsManager;
    Game& game;
    /// By slot, as many as have arrived.
    std::vector<std::unique_ptr<messageManager>> managers;
    /// By character.
    std::array<std::string, contactCount> contactNames;
    std::array<std::string, contactCount> talkNames;
    std::array<std::string, contactCount> friendNames;

    /// None until the first switch after the screen has been built.
    std::optional<Tab> currentTab;
    /// The number of the card opened last.
    int selectedCard = playersCard;

    /// The open chat, or null.
    std::shared_ptr<TalkLayer> talkLayer;

    std::shared_ptr<Node> footerNode;
    std::shared_ptr<engine::Label> titleLabel;
    std::array<std::shared_ptr<Node>, tabCount> tabHighlights;
    std::shared_ptr<Node> talkBadge;
    std::shared_ptr<engine::CharMapLabel> talkBadgeCount;
    std::shared_ptr<Node> presentBadge;
    std::shared_ptr<engine::CharMapLabel> presentBadgeCount;

    std::shared_ptr<Node> friendListNode;
    std::shared_ptr<engine::ScrollView> friendScrollView;

    std::shared_ptr<Node> talkListNode;
    std::shared_ptr<engine::ScrollView> talkScrollView;
    /// By slot.
    std::array<std::shared_ptr<engine::Label>, contactCount> rowPreviews;
    std::array<std::shared_ptr<Node>, contactCount> rowBadges;
    std::array<std::shared_ptr<engine::CharMapLabel>, contactCount> rowBadgeCounts;
    /// The rows kept free for ads, from the top.
    std::vector<std::shared_ptr<Node>> adCoverButtons;
    /// The list is to be rebuilt in the next frame.
    bool talkListDirty = false;
    /// The contacts with something that the player has not seen, now and at the last refresh.
    int readyCount = 0;
    int lastReadyCount = 0;

    std::shared_ptr<Node> albumNode;

    std::shared_ptr<Node> settingsNode;
    std::shared_ptr<engine::ScrollView> settingsScrollView;
    std::shared_ptr<Node> settingsAdPanel;
    std::array<std::shared_ptr<SmartButton>, languageCount> languageButtons;
    std::shared_ptr<engine::Sprite> pushSwitch;
    bool moreAppsOpen = false;

    std::weak_ptr<Node> dialogRoot;
    /// The talk list has the row that offers double speed.
    bool speedOfferShown = false;
    /// The offer's dialog, or the notice that double speed has begun, is open.
    bool videoDialogShown = false;
    bool doubleSpeedOn = false;
    /// Set when a chat asked for the latest video, even if that chat has been closed since.
    std::optional<std::weak_ptr<TalkLayer>> askingChat_;
    /// What the latest video has reported. Ad networks repeat their events: only the first of each counts.
    struct VideoReports {
        bool reward = false;
        bool closed = false;
    } videoReports_;
};

}  // namespace tessaroune
