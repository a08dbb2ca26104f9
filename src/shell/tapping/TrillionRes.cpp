/*
 * Fills the tuning table from XML and derives from it what an item produces, what its next level
 * costs and how much of an absence is paid. `readData` first collects the lists shared by all
 * items and then hands each item a copy, on which its own values are read. Prices are built up
 * step by step from the base cost, and the 64-bit results stop at the ends of the range.
 */
#include "shell/tapping/TrillionRes.h"

#include <algorithm>
#include <limits>

#include "shell/tapping/Saturating.h"

namespace tessaroune {
namespace {

constexpr int secondsPerHour = 3600;
constexpr int levelsPerBonus = 10;

/// Each price is the one before times the ratio, in single precision.
std::int64_t compoundCost(const TrillionItemInfo& item, int level) {
    std::int64_t cost = item.baseCost;
    // `priced` is the level whose price is being worked out. With none owned the loop does not run
    // and the base cost stands. Base 100 and ratio 1.5 give 150, then 225. The fraction is cut at
    // each step, so a single power of the ratio could give another price.
    for (int priced = 2; priced <= level + 1; ++priced) {
        cost = saturating::truncate(static_cast<float>(cost) * item.getIncCostRatio(priced));
        // Ends the loop once the range is used up, however high the level.
        if (cost == saturating::highest) break;
    }
    return cost;
}

/// The listed increments, and after them increments whose growth compounds.
std::int64_t listedCost(const TrillionItemInfo& item, int level) {
    std::int64_t cost = item.baseCost;
    std::int64_t previous = 0;
    double growth = 0;
    // Each pass adds the step from one level's price to the next.
    for (int owned = 0; owned < level && cost < saturating::highest; ++owned) {
        std::int64_t increment = 0;
        if (owned < std::ssize(item.customIncCost)) {
            increment = item.customIncCost[owned];
            // The growth is the difference between two neighbouring increments. Both are converted
            // first, so the subtraction cannot overflow.
            growth = static_cast<double>(increment) - static_cast<double>(previous);
        } else {
            // This step leads from the price of level `owned + 1` to that of the next.
            growth *= item.getIncCostRatio(owned + 2);
            // The growth keeps its fraction while the increment is cut. If the last listed
            // increments are 90 and 100 and the ratio is 1.5, the growth of 10 becomes 15 and then
            // 22.5, and the increments are 115 and 137.
            increment = saturating::truncate(growth + static_cast<double>(previous));
        }
        cost = saturating::add(cost, increment);
        previous = increment;
    }
    return cost;
}

}  // namespace

std::int64_t TrillionItemInfo::getProduceRate(int level) const {
    // The bonus comes once per ten full levels: level 25 with an amount of 3 and a bonus of 10
    // gives 75 + 20 = 95.
    return saturating::add(saturating::multiply(produceAmount, level),
                           saturating::multiply(produceAmountLv10Bonus, level / levelsPerBonus));
}

std::int64_t TrillionItemInfo::costAt(int level) const {
    return hasCustomIncCost ? listedCost(*this, level) : compoundCost(*this, level);
}

std::int64_t TrillionRes::creditedSeconds(std::int64_t absence) const {
    // A negative absence counts as 0, which also keeps the bounds of the clamp below in order.
    const std::int64_t counted = std::max<std::int64_t>(std::min(absence, maxSleepSeconds), 0);
    const std::int64_t inFull = std::clamp<std::int64_t>(sleepFirstSeconds, 0, counted);
    // The first stretch counts in full and the rest is divided by the ratio. With a cap of 28800,
    // a first stretch of 7200 and a ratio of 4, an absence of 36000 earns 7200 + 21600 / 4 =
    // 12600. A ratio of 0 pays nothing for the rest and avoids a division by zero.
    return inFull + (sleepRatio > 0 ? (counted - inFull) / sleepRatio : 0);
}

void TrillionRes::readData(const Element* data) {
    getXMLintArray(child(data, "ItemUpgradeBonus"), itemUpgradeBonus);
    TrillionItemInfo defaults;
    readSharedLists(data, defaults);
    getXMLlonglongArray(child(data, "TapScore"), tapScore);
    getXMLlonglongArray(child(data, "TapCost"), tapCost);
    getXMLlonglongArray(child(data, "TapUpgradeUnlockCount"), tapUpgradeUnlockCount);
    getXMLlonglongArray(child(data, "TapProduceAmount"), tapProduceAmount);

    baseProduceAmount = getXMLLongLongValue(data, "BaseProduceAmount");
    maxSleepSeconds = saturating::multiply(getXMLLongLongValue(data, "MaxSleepHour"), secondsPerHour);
    sleepFirstSeconds = saturating::multiply(getXMLLongLongValue(data, "SleepFirstHour"), secondsPerHour);
    // Limited before the cast, so a large value cannot wrap to a negative one.
    sleepRatio = static_cast<int>(std::clamp<std::int64_t>(getXMLLongLongValue(data, "SleepRatio"), 0,
                                                           std::numeric_limits<int>::max()));
    feverSecond = getXMLLongLongValue(data, "FeverSecond");
    feverRatio = getXMLfloatValue(data, "FeverRatio");

    // Cleared first, so an item that the table does not list is all zeros.
    items = {};
    for (const Element* element : childrenOf(child(data, "ItemArray"))) {
        const std::int64_t id = getXMLLongLongValue(element, "Id");
        // Ids count from 1 and decide the place, not the order in the file. An id outside 1 to 10
        // is skipped, and a repeated one replaces the earlier item.
        if (id >= 1 && id <= trillionItemCount) items[id - 1] = readItem(element, defaults);
    }
}

/// The lists that the table gives for all items, and that an item may give again for itself.
void TrillionRes::readSharedLists(const Element* element, TrillionItemInfo& item) {
    getXMLintArray(child(element, "ItemUpgradeUnlockLevel"), item.itemUpgradeUnlockLevel);
    getXMLintArray(child(element, "IncCostLevel"), item.incCostLevel);
    getXMLfloatArray(child(element, "IncCostRatio"), item.incCostRatio);
}

// `item` arrives as a copy of the shared defaults, so what is read here does not reach the other
// items.
TrillionItemInfo TrillionRes::readItem(const Element* element, TrillionItemInfo item) {
    item.produceAmount = getXMLLongLongValue(element, "ProduceAmount");
    item.produceAmountLv10Bonus = getXMLLongLongValue(element, "ProduceAmountLv10Bonus");
    item.baseCost = getXMLLongLongValue(element, "BaseCost");
    getXMLintArray(child(element, "ItemUpgradeCost"), item.itemUpgradeCost);
    readSharedLists(element, item);

    const Element* increments = child(element, "CustomIncCost");
    // The presence of the element, not its content, selects the listed prices in `costAt`.
    item.hasCustomIncCost = increments != nullptr;
    getXMLlonglongArray(increments, item.customIncCost);
    return item;
}

}  // namespace tessaroune
