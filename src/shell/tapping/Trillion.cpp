/*
 * Runs the economy on three sources: the tuning table in `res`, the purchases in `items` and
 * `tapUpgrades`, and the running totals. Gains and prices pass through `addScore`, which holds the
 * score within the range of `saturating`. Production and taps change memory alone until the next
 * save or purchase, while a purchase is stored at once. `init` comes first; `loadLocalTime` has to
 * follow before the first `process`, because that step already saves and so overwrites the stamp,
 * the fever time and the play time.
 */
#include "shell/tapping/Trillion.h"

#include <algorithm>
#include <cinttypes>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "services/DataManager.h"
#include "shell/tapping/Saturating.h"

namespace tessaroune {
namespace {

constexpr float autosaveSeconds = 5;
constexpr int tapsPerSave = 10;
constexpr int digitsPerGroup = 3;

/// Far beyond what can be paid for. A price is worked out level by level, so a damaged level needs a bound.
constexpr int highestItemLevel = 1'000'000;

constexpr const char* scoreKey = "TRILLION_KEY_SCORE";
constexpr const char* maxScoreKey = "TRILLION_KEY_MAX_SCORE";
constexpr const char* tapCountKey = "TRILLION_KEY_TAP_COUNT";
constexpr const char* tapScoreKey = "TRILLION_KEY_TAP_SCORE";
constexpr const char* totalTimeKey = "TRILLION_KEY_TOTAL_TIME";
constexpr const char* localTimeKey = "TRILLION_KEY_LOCAL_TIME";
constexpr const char* feverTimeKey = "TRILLION_KEY_FEVER_TIME";

std::string itemLevelKey(int item) {
    return engine::format("TRILLION_KEY_ITEM_LEVEL[%d]", item);
}

std::string itemUpgradeKey(int item, int upgrade) {
    return engine::format("TRILLION_KEY_ITEM_UPGRADE[%d][%d]", item, upgrade);
}

std::string tapUpgradeKey(int tapLevel) {
    return engine::format("TRILLION_KEY_TAP_UPGRADE[%d]", tapLevel);
}

DataManager& settings() {
    return DataManager::getInstance();
}

// The store's integers have 32 bits, so the large ones are kept as text.

std::int64_t loadLarge(const char* key) {
    // Text without a leading number gives 0, and one too large stops at the end of the 64-bit
    // range.
    return std::strtoll(settings().loadData(key, "0").c_str(), nullptr, 10);
}

void saveLarge(const char* key, std::int64_t value) {
    settings().saveData(key, std::to_string(value));
}

void increase(std::int64_t& total, std::int64_t amount) {
    total = saturating::add(total, amount);
}

}  // namespace

void TrillionItem::load() {
    // The bound also limits the loops in `costAt`, which run once per owned level.
    level = std::clamp(settings().loadData(itemLevelKey(index), 0), 0, highestItemLevel);
    for (int k = 0; k < itemUpgradeCount; ++k)
        upgraded[k] = settings().loadData(itemUpgradeKey(index, k), false);
}

void TrillionItem::buy() {
    level = std::min(level + 1, highestItemLevel);
    settings().saveData(itemLevelKey(index), level);
}

void TrillionItem::upgrade(int k) {
    // The checked access throws on a bad `k` before anything is stored.
    upgraded.at(k) = true;
    settings().saveData(itemUpgradeKey(index, k), true);
}

// Loading and saving

void Trillion::init() {
    res.init();
    for (int i = 0; i < trillionItemCount; ++i) {
        items[i].init(i);
        // The keys contain the index, so `init(i)` has to set it before this reads them.
        items[i].load();
    }
    // Tap level 1 is owned from the start. `load` begins at level 2 and leaves this entry alone.
    tapUpgrades[0] = true;
    load();
}

void Trillion::load() {
    score = loadLarge(scoreKey);
    maxScore = loadLarge(maxScoreKey);
    for (int n = 2; n <= tapLevelCount; ++n)
        tapUpgrades[n - 1] = settings().loadData(tapUpgradeKey(n), false);
    tapCount = loadLarge(tapCountKey);
    tapScore = loadLarge(tapScoreKey);
}

// Levels and upgrades are missing here because each purchase has already stored its own.
void Trillion::save() {
    saveLarge(tapCountKey, tapCount);
    saveLarge(tapScoreKey, tapScore);
    // Adding 0 changes neither total and serves to write both.
    addScore(0, true);
    saveLocalTime();
}

void Trillion::saveLocalTime() const {
    settings().saveData(localTimeKey, static_cast<int>(engine::now()));
    settings().saveData(feverTimeKey, feverTimeLeft);
    saveLarge(totalTimeKey, totalTime);
}

std::int64_t Trillion::loadLocalTime() {
    // Read without a sign, the 32 bits last until 2106, and the -1 of a damaged entry earns nothing.
    savedTime = static_cast<std::uint32_t>(settings().loadData(localTimeKey, 0));
    feverTimeLeft = settings().loadData(feverTimeKey, 0.0F);
    // An infinite fever would never run down.
    if (!std::isfinite(feverTimeLeft)) feverTimeLeft = 0;
    totalTime = loadLarge(totalTimeKey);
    // A stamp of 0 means that none was stored, so a first start earns nothing. A clock that was
    // set back gives a negative absence, which `creditedSeconds` turns into 0.
    return savedTime == 0 ? 0 : res.creditedSeconds(engine::now() - savedTime);
}

// Earning

void Trillion::addScore(std::int64_t amount, bool store) {
    increase(score, amount);
    // Spending arrives as a negative amount and is kept out of this total.
    if (amount > 0) increase(maxScore, amount);
    if (!store) return;
    saveLarge(scoreKey, score);
    saveLarge(maxScoreKey, maxScore);
}

void Trillion::processAddScore(float seconds) {
    const auto rate = static_cast<double>(getTotalProduceRate());
    double gain = seconds * rate;
    // `gain` already holds the normal production, so the fever adds ratio - 1 shares, and just for
    // the part of the step that it covers. With rate 10, ratio 3, a step of 4 seconds and 1 second
    // of fever left, that is 40 + 2 x 10 x 1 = 60. The time left may end below 0, which counts as
    // over.
    if (res.feverRatio > 1 && res.feverSecond >= 1 && feverTimeLeft > 0) {
        gain += (res.feverRatio - 1) * rate * std::min(feverTimeLeft, seconds);
        feverTimeLeft -= seconds;
    }
    // Whole points are paid now and the rest waits in `carry`. Two steps of 2.5 points pay 2 and
    // then 3; without the carry, a rate too low for one point a frame would never pay.
    const double whole = std::floor(gain);
    carry += gain - whole;
    const double extra = std::floor(carry);
    carry -= extra;
    addScore(saturating::truncate(whole + extra), false);
}

void Trillion::process(float dt) {
    processAddScore(dt);

    // The play time is counted in whole seconds in the same way: 0.75 left over and a step of 0.5
    // add 1 second and keep 0.25.
    const float played = totalTimeFraction + dt;
    increase(totalTime, saturating::truncate(std::floor(played)));
    totalTimeFraction = played - std::floor(played);

    autosaveTimer -= dt;
    // The timer starts at 0, so the first step with a positive `dt` saves.
    if (autosaveTimer < 0) {
        save();
        autosaveTimer = autosaveSeconds;
    }
}

void Trillion::tap() {
    // Tap levels count from 1 and the table from 0. A fever does not raise this gain.
    const std::int64_t gain = res.tapScore[getTapLevel() - 1];
    addScore(gain, false);
    increase(tapCount, 1);
    increase(tapScore, gain);
    // The count is restored by `load`, so the rhythm of ten carries on across restarts.
    if (tapCount % tapsPerSave == 0) save();
}

void Trillion::enableFever() {
    // Set, not added: a fever started during another begins the full time again.
    feverTimeLeft = static_cast<float>(res.feverSecond);
    save();
}

// The highest owned level wins even above a gap: with levels 1 and 3 owned it is 3. Stopping at 1
// keeps the table index valid.
int Trillion::getTapLevel() const {
    int level = tapLevelCount;
    while (level > 1 && !tapUpgrades[level - 1]) --level;
    return level;
}

std::int64_t Trillion::getTotalProduceRate() const {
    std::int64_t rate = saturating::add(res.baseProduceAmount, res.tapProduceAmount[getTapLevel() - 1]);
    for (int i = 0; i < trillionItemCount; ++i) increase(rate, getItemProduceRate(i));
    return rate;
}

std::int64_t Trillion::getItemProduceRate(int i) const {
    const std::int64_t rate = res.items.at(i).getProduceRate(items[i].level);
    // The highest owned upgrade replaces the lower ones. With a rate of 100 and owned bonuses of 2
    // and 5, the result is 500, not 1000.
    for (int k = itemUpgradeCount - 1; k >= 0; --k) {
        if (items[i].upgraded[k]) return saturating::multiply(rate, res.itemUpgradeBonus[k]);
    }
    return rate;
}

// Buying

void Trillion::spend(std::int64_t price) {
    // The price becomes a negative amount, and the lowered score is stored right away.
    addScore(saturating::multiply(price, -1), true);
}

std::int64_t Trillion::getBuyItemCost(int i) const {
    return res.items.at(i).costAt(items.at(i).level);
}

void Trillion::buyItem(int i) {
    // The price depends on the owned level, so it is paid before `buy` raises that level.
    spend(getBuyItemCost(i));
    items[i].buy();
}

bool Trillion::canUpgradeItem(int i, int k) const {
    const TrillionItemInfo& info = res.items.at(i);
    // The checked `at(k)` is evaluated first, so a bad `k` throws before the unchecked accesses.
    // Lower upgrades need not be owned.
    return items[i].level >= info.itemUpgradeUnlockLevel.at(k) && !items[i].upgraded[k] &&
           score >= info.itemUpgradeCost[k];
}

void Trillion::upgradeItem(int i, int k) {
    // Both checked accesses happen before `spend` runs, so a bad index costs nothing.
    spend(res.items.at(i).itemUpgradeCost.at(k));
    items[i].upgrade(k);
}

bool Trillion::canUpgradeTap(int n) const {
    // A level outside 1 to 6 or already owned is refused before the tables are indexed.
    if (n < 1 || n > tapLevelCount || tapUpgrades[n - 1]) return false;
    return tapCount >= res.tapUpgradeUnlockCount[n - 1] && score >= res.tapCost[n - 1];
}

void Trillion::upgradeTap(int n) {
    spend(res.tapCost.at(n - 1));
    tapUpgrades[n - 1] = true;
    settings().saveData(tapUpgradeKey(n), true);
}

// Texts

std::string Trillion::getNumStringWithSymbol(std::int64_t value, const std::string& separator) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid: "1234567" is split at 4, then at
    // 1. The sign is not a digit, so "-123" does not become "-,123".
    for (auto gap = std::ssize(text) - digitsPerGroup; gap > firstDigit; gap -= digitsPerGroup)
        text.insert(gap, separator);
    return text;
}

std::string Trillion::getTimeString(std::int64_t seconds) {
    // The hours are neither padded nor wrapped into days.
    return engine::format("%" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / 3600, seconds / 60 % 60,
                          seconds % 60);
}

std::string Trillion::getScoreDisplay() const {
    return getNumStringWithSymbol(score, ",");
}

std::string Trillion::getProduceRateDisplay(std::int64_t rate) {
    return getNumStringWithSymbol(rate, ",");
}

std::string Trillion::getTotalProduceRateDisplay() const {
    const std::int64_t rate = getTotalProduceRate();
    return getProduceRateDisplay(
        feverTimeLeft > 0 ? saturating::truncate(static_cast<float>(rate) * res.feverRatio) : rate);
}

std::string Trillion::getTapScoreDisplay(int n) const {
    return getNumStringWithSymbol(res.tapScore.at(n - 1), ",");
}

}  // namespace tessaroune
