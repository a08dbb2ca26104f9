/*
 * Holds each change in the save against what the player has agreed to on the screen. noteLift
 * spots a yes about to be given, noteYes turns it into leave to restart contacts or to switch the
 * route, and audit compares the save with the last one, counts the progress and withdraws the
 * leave. noteLift must run before the touch is delivered, because the dialog may be gone
 * afterwards.
 */
#include "game/whole/Ledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/ui/Widget.h"
#include "shell/Pictures.h"

namespace testing_support {
namespace {

using namespace tessaroune;

/// Among the node's own children.
bool holdsPicture(const Node& node, const std::string& picture) {
    return std::ranges::any_of(node.children(),
                               [&](const auto& child) { return pictureOf(*child) == picture; });
}

bool says(const Player::NodePtr& dialog, const char* key) {
    return !Player::findAll(Player::withText(Player::text(key)), dialog).empty();
}

/// The least affection that these further answers can leave. Only a video adds to it.
int affectionAfter(int affection, std::string_view answers) {
    for (const char answer : answers) {
        const int change = affectionChange(static_cast<Reply>(answer - '0'));
        // Clamping after each answer makes their order count: from 5, a change of -10 and then +10
        // ends at 10, while their sum would leave 5.
        affection = std::clamp(affection + change, 0, fullAffection);
    }
    return affection;
}

}  // namespace

Ledger::Ledger(Tally& tally)
    : tally_(tally),
      standings_(standings()),
      route_(saved::gender().load()),
      contacts_(saved::contectNum().load()),
      inOpening_(saved::isFirstTime().load()) {}

void Ledger::noteLift(Point at) {
    for (const auto& panel : Player::findAll(Player::withPicture("other/ynDialog.png"))) {
        const auto dialog = panel->parent()->shared_from_this();
        const auto buttons = Player::findAll(Player::withPicture("other/ynDialogbtn.png"), dialog);
        const auto& yes = dynamic_cast<const engine::Widget&>(*buttons.front());
        // A dialog with one button asks nothing. With two, the first is the yes, and it counts
        // only if it is already held down and the finger lifts over it.
        if (buttons.size() == 2 && yes.state() == engine::Widget::State::pressed && yes.hitTest(at)) {
            noteYes(dialog);
        }
    }
}

/// A restart is that of whoever is pictured on the card or in the chat behind the dialog.
void Ledger::noteYes(const Player::NodePtr& dialog) {
    if (says(dialog, "SEX_CH_TAG")) maySwitchRoute_ = true;
    if (!says(dialog, "RETRY_TAG")) return;

    const Node& behind = *dialog->parent();
    for (int character = 0; character < contactCount; ++character) {
        // The player's own icon is the same for every character, so with it behind the dialog all
        // contacts of the route may restart. The other two pictures single out one.
        if (holdsPicture(behind, pictures::playerIcon()) ||
            holdsPicture(behind, pictures::profileIcon(character)) ||
            holdsPicture(behind, pictures::chatWall(character))) {
            mayRestart_.insert(contactId(currentRoute(), character));
        }
    }
}

void Ledger::audit() {
    Standings now = standings();
    for (const auto& [id, standing] : now) {
        if (standing != standings_.at(id)) auditContact(id, standings_.at(id), standing);
    }
    standings_ = std::move(now);

    const Route route(saved::gender().load());
    // inOpening_ is still that of the last audit, so the route chosen in the opening passes even
    // when the opening has ended since. The exchange comes first in the condition so that route_
    // is updated in any case.
    if (std::exchange(route_, route) != route && !inOpening_) {
        EXPECT_TRUE(maySwitchRoute_) << "the route was switched without a yes";
        ++tally_["route switches"];
    }
    inOpening_ = saved::isFirstTime().load();
    const int contacts = saved::contectNum().load();
    EXPECT_GE(contacts, std::exchange(contacts_, contacts)) << "contacts have gone";

    mayRestart_.clear();
    maySwitchRoute_ = false;
}

void Ledger::auditContact(const std::string& id, const Standing& before, const Standing& now) {
    // The affection is left open: a video watched before the restart may pay just after it.
    if (mayRestart_.contains(id) && now.answers.empty()) {
        ++tally_["restarts"];
        return;
    }
    // Answers may only be added at the end: "02" may become "021" but not "01". The order of the
    // conditions matters, as substr would throw if the new answers were shorter than the old.
    const bool kept =
        now.answers.starts_with(before.answers) && now.mailsRead >= before.mailsRead &&
        now.ended >= before.ended &&
        now.affection >= affectionAfter(before.affection, now.answers.substr(before.answers.size()));
    ASSERT_TRUE(kept) << id << " went from " << before << " to " << now << " without a yes";

    tally_["answers"] += static_cast<int>(now.answers.size() - before.answers.size());
    tally_["mails"] += now.mailsRead - before.mailsRead;
    if (now.ended && !before.ended) ++tally_[now.endedWell() ? "good ends" : "bad ends"];
    // Affection that rises without a new answer can only have come from a video.
    if (now.answers == before.answers && now.affection > before.affection) ++tally_["affection videos"];
}

}  // namespace testing_support
