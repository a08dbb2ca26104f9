#pragma once

#include <map>
#include <set>
#include <string>

#include "game/whole/Standing.h"

namespace testing_support {

/// How often each kind of thing has happened.
using Tally = std::map<std::string, int>;

/// Fails the test when progress is lost without the player's consent. It knows only the screen and the save,
/// and nothing of how the game keeps track of its dialogs.
class Ledger {
public:
    /// Starts from the save of the running game.
    explicit Ledger(Tally& tally);

    /// To be called just before a finger lifts there: notes what a yes under it agrees to.
    void noteLift(engine::Point at);

    /// Compares the save with the last audit's. A consent lasts until the first audit after it.
    void audit();

private:
    void noteYes(const Player::NodePtr& dialog);
    void auditContact(const std::string& id, const Standing& before, const Standing& now);

    Tally& tally_;
    Standings standings_;
    Route route_;
    int contacts_;
    bool inOpening_;
    std::set<std::string> mayRestart_;
    bool maySwitchRoute_ = false;
};

}  // namespace testing_support
