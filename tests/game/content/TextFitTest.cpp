/*
 * Plays the game once per language and has the judge look at each screen on the way. The texts of
 * the language's document are loaded first, since a fault is reported under the key found there.
 * Each read() then reports new faults and remembers the texts it saw, and the last step looks for
 * document texts that were not among them. The steps drive one player and one save, so each begins
 * where the step before it left the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include "chat/ReviewState.h"
#include "engine/core/Strings.h"
#include "game/content/FitJudge.h"
#include "game/support/Player.h"

namespace testing_support {
namespace {

using namespace tessaroune;

// The name appears in the failure messages, the language is what the game is set to, and the
// document is what its labels are compared with.
struct Translation {
    const char* name;
    Language language;
    engine::DeviceLanguage document;

    // The suite takes its test names from this output, so it may hold only characters that
    // googletest allows in a name.
    friend void PrintTo(const Translation& translation, std::ostream* out) { *out << translation.name; }
};

/// The keys that no label shows: files and addresses, and what the system or another program displays.
bool isShownElsewhere(const std::string& key) {
    static const std::regex keys(R"((TEXT_|URL_|LINK_|IMAGE_|EMAIL_MSG).*|.*\.(png|jpg))");
    // Matches the whole key, so the prefixes count only at its start and the picture endings only
    // at its end.
    return std::regex_match(key, keys);
}

/// Reads the whole game in one language, on the narrowest and shortest screen, and judges every text where
/// it stands. A text of the document that the reading never met fails too.
class TextFit : public testing::TestWithParam<Translation> {
protected:
    TextFit() {
        player.host.frameSize = {640, 960};
        player.java();
    }

    void loadDocument() {
        const json::Document document = LocaleManager::loadDocument(GetParam().document);
        ASSERT_TRUE(document.IsObject());
        for (const auto& member : document.GetObject()) {
            if (!isShownElsewhere(member.name.GetString())) addTexts(member.name.GetString(), member.value);
        }
    }

    void readOpening() {
        player.relaunch();
        // The pictures count from 1 and the enum value is raised to match: value 0 taps
        // btn_language1_off.png.
        player.tapPicture(
            engine::format("btn_language%d_off.png", static_cast<int>(GetParam().language) + 1));
        for (const char* icon : {"start_icon_F_off.png", "start_icon_M_off.png"}) {
            player.tapPicture(Player::text("opening/btn_top_on.png"));
            read();
            player.tapPicture(icon);
        }
        player.tapText(Player::text("OPENING_NAME_MSG"));
        player.type("\U0001F600");
        read();
    }

    void readTabs() {
        // Talk comes last, so the steps after the loop start from that tab.
        for (const Tab tab : {Tab::friends, Tab::presents, Tab::other, Tab::talk}) {
            player.openTab(tab);
            read();
        }
        player.tapPicture("video/btn_movie.png");
        read();
        player.sayYes();
        readDialog();
        read();
    }

    void readCards() {
        player.openOwnCard();
        read();
        for (const char* button : {"profile/btn_switch2_off.png", "profile/btn_retry_off.png"}) {
            player.tapPicture(Player::text(button));
            readDialog();
        }
        player.closeCard();

        for (int character = 0; character < contactCount; ++character) {
            player.openCard(character);
            read();
            player.tapPicture(Player::text("profile/btn_profile_off.png"));
            read();
            for (int taps = 0; taps < 2; ++taps) player.tap(screenCenter());
            player.closeCard();

            player.openAlbum(character);
            read();
            player.leaveGift();
        }
    }

    /// Plays to the good end, and then has each of the other answers stand in the bubbles.
    void readConversation(int character) {
        player.openChat(character);
        // Waits before the first pass and again after each one, so the body always finds either a
        // mail or a question to answer.
        for (player.waitForContact(); !Player::hasEnded(character); player.waitForContact()) {
            if (Player::hasMailWaiting(character)) {
                player.openMail();
                player.wait(8s);
                read();
                player.closeMail();
            } else {
                player.openAnswers();
                read();
                player.answer(Reply::warm);
            }
            // Without this, a step that failed could keep the end from ever coming, and the loop
            // would not stop.
            if (HasFatalFailure()) return;
        }
        read();

        for (const Reply reply : {Reply::hurtful, Reply::neutral}) {
            // Leaves out the last message, which keeps the answer that was played: of 5 messages,
            // 0 to 3 are rewritten.
            for (int message = 0; message < Player::messageCount(character) - 1; ++message) {
                Player::stored(character).answer(message).save(static_cast<int>(reply));
            }
            // The answers were changed in the save, behind the open chat, so it is opened afresh
            // before it is read.
            player.openChat(character);
            read();
        }
    }

    /// From a chat that has ended well.
    void readGiftAndReview() {
        player.tapEndFrame();
        read();
        player.sayYes();
        player.leaveGift();
        for (const char* button : {"review/btn_valuation_yes_on.png", "review/btn_valuation_no_on.png"}) {
            // Set again for each button, so that both answers to the review start from the same
            // state.
            saved::reviewSee().save(reviewState::due);
            player.frame();
            read();
            player.tapOnceItTakesTouches(Player::text(button));
            read();
            player.tapPicture("review/prpfile_close.png");
        }
    }

    /// Leaves the conversation restarted.
    void readBadEnd(Route route) {
        // Starts near the end instead of playing up to it: with one contact at message 3 and an
        // affection of 10, a single hurtful answer leads to the end frame.
        player.startFromSave({GetParam().language, route, 1, {{.message = 3, .affection = 10}}});
        player.openChat(0);
        player.scrollToAndTap(Player::withPicture("TL/frame_tl_movie.png"));
        readDialog();
        player.answer(Reply::hurtful);
        player.wait(2s);
        read();
        player.tapEndFrame();
        read();
        player.sayYes();
    }

    void expectEveryTextWasRead() const {
        for (const auto& [key, text] : texts_) {
            // Looks for a part and not for an equal text, because a label may show the document's
            // text among others.
            const auto hasIt = [&text](const std::string& shown) { return shown.find(text) != shown.npos; };
            if (std::ranges::none_of(seen_, hasIt)) fail(key, text, "is on no screen");
        }
    }

    Player player;

private:
    // Goes down into arrays and numbers their entries, so the second entry of KEY is filed as
    // KEY[1], and a nested one as KEY[1][0].
    void addTexts(const std::string& key, const json::Value& value) {
        if (!value.IsArray()) {
            texts_.emplace(key, value.GetString());
            return;
        }
        for (int index = 0; const json::Value& entry : value.GetArray()) {
            addTexts(key + engine::format("[%d]", index++), entry);
        }
    }

    /// A label may join several texts; the longest one is taken to be at fault.
    std::string keyOf(const std::string& shown) const {
        std::pair<std::size_t, std::string> best{0, "(no key)"};
        for (const auto& [key, text] : texts_) {
            // Pairs compare by length first and by key only when the lengths are equal. If a label
            // holds both "Yes" and "Yes, please", the key of the latter wins with 11 against 3.
            if (shown.find(text) != shown.npos) best = std::max(best, {text.size(), key});
        }
        return best.second;
    }

    void read() {
        // A lookup that finds nothing gives its key.
        static const std::regex bareKey("[A-Z]_[A-Z]|^(NAME|OLD|JOB|BLOOD|STAR|INTRO)$");
        for (auto& [text, fault] : judge_.judgeScreen()) {
            // The insertion comes first in the condition, so every text is remembered, faulty or
            // not. A bare key replaces whatever fault the judge gave.
            if (seen_.insert(text).second && std::regex_search(text, bareKey)) fault = "is not defined";
            // A text is marked as reported only once it has a fault, so one that fits on its first
            // screen can still fail on a later one, but it does not fail twice.
            if (!fault.empty() && reported_.insert(text).second) fail(keyOf(text), text, fault);
        }
    }

    void readDialog() {
        read();
        // Refuses, so that the dialog is gone before the next step.
        player.sayNo();
    }

    static void fail(const std::string& key, const std::string& text, const std::string& fault) {
        // Not fatal, so one run lists all the faults of a language.
        ADD_FAILURE() << GetParam().name << ' ' << key << " \"" << text << "\" " << fault;
    }

    FitJudge judge_;
    // The document's texts by key; both keyOf() and the final check search it.
    std::map<std::string, std::string> texts_;
    std::set<std::string> seen_;
    std::set<std::string> reported_;
};

TEST_P(TextFit, EveryTextIsShownAndFitsItsPlace) {
    player.startGame();
    loadDocument();
    readOpening();
    for (const Route route : {Route::F(), Route::M()}) {
        // The bad end comes first because it leaves a restarted conversation; the save on the next
        // line replaces that state.
        readBadEnd(route);
        player.startFromSave({GetParam().language, route, contactCount});
        readTabs();
        readCards();
        for (int character = 0; character < contactCount; ++character) {
            // Stops the test if a conversation broke off, since the gift is reached from a chat
            // that has ended.
            ASSERT_NO_FATAL_FAILURE(readConversation(character));
        }
        readGiftAndReview();
    }
    // Waits for both routes, because a text may occur in only one of them.
    expectEveryTextWasRead();
}

INSTANTIATE_TEST_SUITE_P(
    , TextFit,
    testing::Values(Translation{"ja", Language::japanese, engine::DeviceLanguage::japanese},
                    Translation{"sh", Language::simplifiedChinese, engine::DeviceLanguage::simplifiedChinese},
                    Translation{"zh", Language::traditionalChinese,
                                engine::DeviceLanguage::traditionalChinese},
                    Translation{"en", Language::english, engine::DeviceLanguage::english}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
