#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/tapping/TrillionRes.h"

namespace tessaroune {

/// What the player owns of one producer item. Every change is stored at once.
struct TrillionItem {
    int index = 0;
    int level = 0;
    std::array<bool, itemUpgradeCount> upgraded{};

    void init(int itemIndex) { *this = {.index = itemIndex}; }
    void load();
    void buy();
    void upgrade(int k);
};

/// The idle tapping economy: a score that grows by the second, by taps, faster in a fever and more slowly
/// while the app is closed. Scores and prices stop at the end of their range.
///
/// An item `i` is 0 to 9, an upgrade `k` 0 to 2 and a tap level `n` 1 to 6.
class Trillion {
public:
    /// Reads the tuning table and the stored state.
    void init();
    void load();
    void save();

    /// Stamps now as the moment from which an absence counts.
    void saveLocalTime() const;

    /// The seconds that the absence since the stamp has earned, never more than the table's cap. The
    /// caller hands them to `processAddScore`, and saves.
    std::int64_t loadLocalTime();

    void addScore(std::int64_t amount, bool store);

    /// Credits the production of that many seconds, without storing it.
    void processAddScore(float seconds);

    /// The per-frame step: production, play time, and a save every five seconds.
    void process(float dt);
    void tap();
    void enableFever();

    int getTapLevel() const;

    /// Score a second, outside a fever.
    std::int64_t getTotalProduceRate() const;
    std::int64_t getItemProduceRate(int i) const;

    // Buying. The purchases do not ask whether they can be afforded: the caller does.

    std::int64_t getBuyItemCost(int i) const;
    bool canBuyItem(int i) const { return score >= getBuyItemCost(i); }
    void buyItem(int i);
    bool canUpgradeItem(int i, int k) const;
    void upgradeItem(int i, int k);
    bool canUpgradeTap(int n) const;
    void upgradeTap(int n);

    // Texts

    /// The digits in groups of three.
    static std::string getNumStringWithSymbol(std::int64_t value, const std::string& separator);
    /// As in "1:02:05".
    static std::string getTimeString(std::int64_t seconds);
    std::string getScoreDisplay() const;
    static std::string getProduceRateDisplay(std::int64_t rate);
    std::string getTotalProduceRateDisplay() const;
    std::string getTapScoreDisplay(int n) const;

    TrillionRes res;
    std::array<TrillionItem, trillionItemCount> items{};
    std::array<bool, tapLevelCount> tapUpgrades{};  ///< Entry k is tap level k + 1.
    std::int64_t tapCount = 0;
    std::int64_t tapScore = 0;
    std::int64_t score = 0;
    std::int64_t maxScore = 0;   ///< Every gain summed: spending does not lower it.
    std::int64_t totalTime = 0;  ///< Seconds of play.
    float feverTimeLeft = 0;

private:
    void spend(std::int64_t price);

    double carry = 0;  ///< The fraction of a point that has not been added yet.
    float autosaveTimer = 0;
    std::int64_t savedTime = 0;
    float totalTimeFraction = 0;
};

}  // namespace tessaroune
