#pragma once

#include <memory>
#include <string>

#include "conversation/messageManager.h"
#include "shell/Game.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {

/// The chat screen: one contact's conversation, laid over the home scene. The home scene slides it in,
/// drives it, hands it the yes of its dialogs and the events of its video, and removes it once it is closed.
class TalkLayer : public engine::Layer {
public:
    /// It has slid out and can be removed.
    bool isClosed = false;
    /// The slide-in has ended; until then the release of a swipe does nothing.
    bool isShown = false;
    /// The talk list is out of date. The home scene clears this.
    bool needTalkListRefresh = false;
    /// The dialog opened last was the offer of a video, and its yes has not been carried out.
    bool videoDialogOpen = false;

    /// `number` is the character's index plus one. The conversation is borrowed, and must outlast the
    /// layer's time on screen.
    void init(int number, const std::string& name, messageManager& conversation);

    /// Steps the conversation, and draws it again once for each thing that has happened.
    void myUpdate(float dt);

    /// Closes the contact's card and drops a yes that is still pending, before the layer is removed.
    void releaseConversation();

    /// Carries out the yes of the card's dialog, of the video offer or of an end dialog.
    void onClickYes();

    /// A yes would now start the video.
    bool offersVideo() const;

    /// The video has earned its reward; the video has closed.
    void rewardCallback();
    void closeCallback();

private:
    enum class CloseTarget { chat, mail, review };
    enum class PanelAction { close, open, answer };
    enum class HeartEffect { none, fell, rose };
    enum class Ending { good, bad };
    enum class ReviewStep { question, rating, support };
    enum class ReviewAnswer { likes, dislikes, rate, mail };

    /// The conversation while it is being drawn.
    struct Column;

    /// What stands between the name and the message in a reminder's text.
    static constexpr auto usualSeparator = " : ";
    static constexpr auto separatorAfterAnswer = ": ";

    // TalkLayer.cpp
    int character() const { return characterNo - 1; }
    bool& seenFlagOf(int mail);
    void showNews();
    void showLatest();
    void saveReminder(const char* separator) const;
    /// The wording of a text of the ends that suits the route being played.
    std::string endText(const char* stem) const;

    // TalkLayerFrame.cpp: the wall, the header, the gauge, the footer and the ways out
    void setuptalkNode();
    void showAffection();
    void playGaugeEffect(HeartEffect effect);
    static engine::Action heartBeat(const std::string& stem, engine::act::AfterFrames after);
    void closeBtnCallback(CloseTarget target);
    void iconBtnCallback();
    static void coverBtnCallback() {}
    void listenForSwipes();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);
    void slideOut(float seconds, std::function<void()> whenGone);
    void talkClosedCallback() { isClosed = true; }
    void talkSwipeClosedCallback() { isClosed = true; }

    // TalkLayerConversation.cpp
    void setupScrollView(bool rebuild);
    void addRows(Column& column);
    float conversationHeight(const Column& column, float viewHeight) const;
    float rowY(const Column& column, int row) const;
    std::shared_ptr<Node> addContactIcon(Column& column, float y);
    std::shared_ptr<Node> addBubble(Column& column, bool player, const std::string& words, Point outerEdge);
    void addMessageRow(Column& column, int message);
    void addAnswerRow(Column& column, int message);
    void addHeartEffect(Column& column, float y);
    void addVideoOffer(Column& column, int row);
    void addMailNotice(Column& column, int mail, int row);
    void addEndFrame(Column& column, int row);

    // TalkLayerAnswers.cpp
    void massageBtnCallback(PanelAction action, int choice = 0);
    void setuptalkchooseNode();
    void openAnswerPanel();
    void closeAnswerPanel();
    void removeAnswerPanel();
    void sendAnswer(int choice);
    void processReply(int result);
    void placeConversation(float bottom, float height, float offset);

    // TalkLayerMail.cpp
    void mailBtnCallback(int mail);
    std::shared_ptr<engine::ScrollView> addMailCard(Node& viewer, const std::string& senderCode,
                                                    float columnHeight);
    void revealMail(engine::ScrollView& column);
    void readedMail();
    void slipSView();

    // TalkLayerDialogs.cpp
    void videoBtnCallback();
    void endBtnCallback(Ending ending);
    void restart();

    // TalkLayerReview.cpp
    void setupReview(ReviewStep step);
    void reviewNodeCallback(ReviewAnswer answer);
    void reviewBtnCallback();
    static void emailBtnCallback();

    Game& game = Game::getInstance();
    int characterNo = 0;
    std::string talkName;
    messageManager* manager = nullptr;

    std::shared_ptr<Node> rootNode;
    std::shared_ptr<engine::ScrollView> chatScrollView;
    std::shared_ptr<engine::Sprite> heartFrame;
    std::shared_ptr<engine::ProgressBar> heartGauge;
    std::shared_ptr<engine::Label> heartLabel;
    std::shared_ptr<SmartButton> messageButton;
    std::weak_ptr<Node> answerNode;
    std::weak_ptr<Node> mailNode;
    std::weak_ptr<engine::ScrollView> mailScrollView;
    std::weak_ptr<Node> mailCloseButton;
    std::weak_ptr<Node> reviewNode;

    /// Still to be played beside the latest answer.
    HeartEffect heartEffect = HeartEffect::none;

    /// A video has been asked for, and has not paid yet.
    bool rewardOwed_ = false;

    // What has been drawn already.
    bool readSeen = false;
    bool messageSeen = false;
    bool endSeen = false;
    bool mailSeen = false;
    bool mail2Seen = false;
    bool mail3Seen = false;

    /// What tall bubbles and the video offer have added to the rows' fixed pitch.
    int extraHeight = 0;

    /// The chat follows the finger that came down last.
    int swipingFinger_ = 0;
    float touchStartX = 0;
    Point layerStartPosition;
    /// The finger has turned back, so its release does not close the chat.
    bool movedLeft = false;
};

}  // namespace tessaroune
