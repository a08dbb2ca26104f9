/*
 * Opens the dialogs of the video offer and of the ending, and acts on a Yes. One handler,
 * onClickYes, serves them all and tells them apart by profileShown, videoDialogOpen and the state
 * of the ending, so each opener has to set videoDialogOpen to match its dialog.
 */
#include <utility>

#include "chat/TalkLayer.h"
#include "engine/scene/Director.h"
#include "scenes/GiftScene.h"
#include "shell/ads/AdsManager.h"

namespace tessaroune {

void TalkLayer::videoBtnCallback() {
    videoDialogOpen = true;
    manager->setupDialog(*rootNode, {LocalizedString("LOSING_TAG"), LocalizedString("LOSING_MSG"),
                                     LocalizedString("PLAY_TAG"), LocalizedString("NOPLAY_TAG")});
}

void TalkLayer::endBtnCallback(Ending ending) {
    videoDialogOpen = false;
    if (ending == Ending::good) {
        manager->setupDialog(*rootNode, {"Congratulations ! ", endText("CONGRAT"),
                                         LocalizedString("CONFIRM_TAG"), LocalizedString("LEAVE_TAG")});
    } else {
        manager->setupDialog(*rootNode, {"BAD END..", LocalizedString("RETRY_TAG"),
                                         LocalizedString("YES_TAG"), LocalizedString("NO_TAG")});
    }
}

bool TalkLayer::offersVideo() const {
    return videoDialogOpen && !manager->profileShown && !manager->isEnd;
}

// An open profile is tested first, whatever videoDialogOpen says. A good end must come before
// isEnd, which holds for it too, or Yes would restart the conversation instead of opening the
// gift.
void TalkLayer::onClickYes() {
    if (manager->profileShown) {
        restart();
        manager->closeProfile();
    } else if (videoDialogOpen) {
        // The last message may have arrived behind the offer. Then there is nothing left to mend.
        if (offersVideo()) {
            // Set before the video starts, so the debt is on record however soon the reward is
            // reported.
            rewardOwed_ = true;
            AdsManager::getInstance().showVideo();
        }
        videoDialogOpen = false;
    } else if (manager->hasEndedWell()) {
        engine::director().pushScene(GiftScene::scene(character(), talkName, "", true), GiftScene::entrance);
    } else if (manager->isEnd) {
        restart();
    }
}

void TalkLayer::restart() {
    manager->retry();
    endSeen = mailSeen = mail2Seen = mail3Seen = false;
    removeAnswerPanel();
    showLatest();
    showAffection();
    needTalkListRefresh = true;
}

void TalkLayer::rewardCallback() {
    // A reward that is reported again would take the affection beyond what a save can hold.
    if (!std::exchange(rewardOwed_, false)) return;
    manager->motion += affectionForVideo;
    manager->stored().motion().save(manager->motion);
    showAffection();
    // From an affection of 20 the reward leads to 50, above affectionInDanger, so the rebuilt
    // column no longer holds the offer.
    setupScrollView(true);
}

void TalkLayer::closeCallback() {
    playGaugeEffect(HeartEffect::rose);
}

}  // namespace tessaroune
