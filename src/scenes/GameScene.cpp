/*
 * Runs the screen with the tabs, the list of conversations and the chat that slides in over them.
 * The constructor makes one message manager for each contact present and then builds the tabs.
 * After that update() drives everything frame by frame: ads, conversations, newly arriving
 * contacts and the open chat. Several changes are only flagged where they happen, and update()
 * clears the flag and acts on it. The number of contacts and the count towards the next
 * interstitial are saved, so they outlast the scene.
 */
#include "scenes/GameScene.h"

#include <utility>

#include "chat/TalkLayer.h"
#include "engine/core/Log.h"
#include "shell/ads/AdsManager.h"

namespace tessaroune {
namespace {

/// Tab switches and closed chats, counted together.
constexpr int movesBetweenInterstitials = 40;

constexpr float chatSlideInSeconds = 0.15F;

}  // namespace

std::shared_ptr<engine::Scene> GameScene::scene(Tab page) {
    return sceneOf(std::make_shared<GameScene>(page));
}

GameScene::GameScene(Tab checkPage) : adsManager(AdsManager::getInstance()), game(Game::getInstance()) {
    setText(game.gender);
    for (int slot = 0; slot < game.contectNum; ++slot) addConversation(slot);
    buildScreen(checkPage);
    adsManager.setAdsVideoListener(this);
    setKeysEnabled(true);
    scheduleUpdate();
}

GameScene::~GameScene() = default;

void GameScene::onEnter() {
    dialogManager::getInstance().setdialogListener(this);
    // onExit() takes the listeners away, so they are set again on each entry and not just in the
    // constructor.
    adsManager.setAdsVideoListener(this);
    setupTalkSelectNode(true);
    setupGiftNode(true);
    adsManager.hideBanner(true);
    adsManager.showRouteBanner();
    hideNativeAds();
}

void GameScene::onExit() {
    // The managers of dialogs and ads are shared instances, and must not keep a pointer to a scene
    // that has been left.
    dialogManager::getInstance().setdialogListener(nullptr);
    adsManager.setAdsVideoListener(nullptr);
}

void GameScene::setText(int gender) {
    // Covers contacts who have yet to arrive as well, so an arrival needs no further lookup of
    // names.
    for (int character = 0; character < contactCount; ++character) {
        contactNames[character] = LocalizedStringAt("NAME", {gender, character});
        talkNames[character] = LocalizedStringAt("TALK_NAME", {gender, character});
        friendNames[character] = LocalizedStringAt("FRIEND_NAME", {gender, character});
    }
}

void GameScene::addConversation(int slot) {
    // The slot must equal the current size of the list, since later lookups use it as the index.
    // Each manager is held by pointer, so references to it stay valid when the list grows.
    managers.push_back(std::make_unique<messageManager>(contactOrder.at(slot)));
}

void GameScene::buildScreen(Tab tab) {
    // With no current tab, the choice at the end is not skipped even if the same tab was open
    // before, and it does not count as a move towards an interstitial.
    currentTab.reset();
    setupFooterNode();
    setupTalkSelectNode(false);
    setupFriendNode(false);
    setupGiftNode(false);
    setupOtherNode();
    ChangeNodeBtnCallback(tab);
}

void GameScene::rebuildLists() {
    setupTalkSelectNode(true);
    setupFriendNode(true);
    setupGiftNode(true);
}

Node& GameScene::newTabRoot(std::shared_ptr<Node>& root, Tab tab, bool rebuild) {
    // A rebuild needs a root from an earlier call. The new root is hidden unless its tab is the
    // current one, so refreshing a list never brings it to the front.
    if (rebuild) root->removeFromParent();
    root = add(*this, group(), {.hidden = currentTab != tab, .z = z::content});
    return *root;
}

void GameScene::ChangeNodeBtnCallback(Tab tab) {
    if (tab == currentTab) return;
    adsManager.hideWebViewAds(true);
    if (currentTab) engine::log("DBUG change node count: %i", countTowardsInterstitial(Move::tabSwitch));

    // Listed in the order of the Tab values, because the loop below turns each index back into a
    // Tab.
    const std::array<Node*, tabCount> roots{friendListNode.get(), talkListNode.get(), albumNode.get(),
                                            settingsNode.get()};
    for (int index = 0; index < tabCount; ++index) {
        const bool chosen = static_cast<Tab>(index) == tab;
        roots[index]->setVisible(chosen);
        tabHighlights[index]->setVisible(chosen);
    }
    showTitleOf(tab);
    hideNativeAds();
    if (tab == Tab::talk) showNativeAds();
    currentTab = tab;
}

int GameScene::countTowardsInterstitial(Move move) {
    const int moves = saved::showNendCount().load() + 1;
    // A tab switch must land on exactly 40, while a closed chat also catches a count already past
    // it. With 45 saved, a tab switch shows nothing and saves 46; a closed chat shows the
    // interstitial and saves 0.
    const bool due =
        move == Move::tabSwitch ? moves == movesBetweenInterstitials : moves >= movesBetweenInterstitials;
    if (due) adsManager.showInterstitial(false, false);

    // A damaged count is negative, and starts afresh.
    const int count = due || moves < 0 ? 0 : moves;
    saved::showNendCount().save(count);
    return count;
}

void GameScene::update(float dt) {
    adsManager.update(dt, *this);
    game.imobileWithDelate(dt);
    advanceConversations(dt);

    const std::int64_t firstPlay = saved::firstPlayTime().load();
    welcomeArrivals(firstPlay);
    followDoubleSpeed(firstPlay);
    // However often the list was marked during a frame, it is rebuilt once here.
    if (std::exchange(talkListDirty, false)) setupTalkSelectNode(true);
    if (chatOpen()) driveChat(dt);
    updateNativeAds();

    // By index, and cleared first: a yes can replace every conversation.
    for (int slot = 0; slot < game.contectNum; ++slot) {
        if (std::exchange(managers[slot]->yesPressed, false)) onYes();
    }
}

void GameScene::advanceConversations(float dt) {
    bool anythingWaits = false;
    // The loop does not stop at the first waiting conversation, because each manager needs its
    // update. With nothing waiting, messageSD() is still called as long as lastReadyCount is not
    // 0.
    for (const auto& manager : managers) {
        manager->update(dt);
        anythingWaits = anythingWaits || !manager->isAnswered;
    }
    if (anythingWaits || lastReadyCount != 0) messageSD();
}

void GameScene::welcomeArrivals(std::int64_t firstPlay) {
    const std::int64_t played = engine::now() - firstPlay;
    // A loop, since several contacts may be due at once after a long absence. The bound is tested
    // first to keep the index within the delays. With 3 contacts, delay 3 is tested, slot 3 gets
    // the conversation and 4 is saved.
    while (game.contectNum < contactCount && played >= Game::contactArrivalDelays[game.contectNum]) {
        addConversation(game.contectNum++);
        saved::contectNum().save(game.contectNum);
        rebuildLists();
    }
}

void GameScene::driveChat(float dt) {
    talkLayer->myUpdate(dt);
    if (std::exchange(talkLayer->needTalkListRefresh, false)) setupTalkSelectNode(true);
    if (!talkLayer->isClosed) return;

    // The conversation is released while the layer is still in place. The exchange then empties
    // talkLayer, and the pointer it returns keeps the layer alive until it has left its parent.
    talkLayer->releaseConversation();
    std::exchange(talkLayer, nullptr)->removeFromParent();
    countTowardsInterstitial(Move::chatClosed);
    setupGiftNode(true);
}

void GameScene::talkBtnCallback(int slot) {
    namespace act = engine::act;
    if (chatOpen()) return;

    // A slot is a place in the order of arrival and a character an index into the names. Managers
    // go by slot, names by character, and the layer takes the character counted from 1.
    const int character = contactOrder[slot];
    talkLayer = std::make_shared<TalkLayer>();
    talkLayer->init(character + 1, talkNames[character], *managers[slot]);
    // Starts one screen width to the right, just out of sight, and counts as shown only when the
    // slide has ended.
    add(*this, talkLayer, {.at = {screenSize().width, 0}, .z = z::sheet});
    talkLayer->runAction(act::sequence(
        {act::moveTo(chatSlideInSeconds, {0, 0}), act::call([this] { talkLayerShownCallback(); })}));
    hideNativeAds();
}

void GameScene::talkLayerShownCallback() {
    if (talkLayer) talkLayer->isShown = true;
}

void GameScene::profileBtnCallback(int card) {
    // Set first, because cardOwner() reads it.
    selectedCard = card;
    cardOwner().ShowProfileNode(*this, card == playersCard);
}

messageManager& GameScene::cardOwner() const {
    // Cards of contacts count from 1, so card 3 belongs to slot 2. The player's own card has no
    // conversation and borrows that of slot 0.
    return *managers[selectedCard == playersCard ? 0 : selectedCard - 1];
}

}  // namespace tessaroune
