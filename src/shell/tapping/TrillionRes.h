#pragma once

#include <array>
#include <cstdint>

#include "services/XmlRes.h"

namespace tessaroune {

inline constexpr int trillionItemCount = 10;
inline constexpr int itemUpgradeCount = 3;
inline constexpr int tapLevelCount = 6;

/// The tuning of one producer item. content/tuning/trillion.xml explains each value.
struct TrillionItemInfo {
    std::int64_t produceAmount = 0;
    std::int64_t produceAmountLv10Bonus = 0;
    std::int64_t baseCost = 0;
    bool hasCustomIncCost = false;
    std::array<std::int64_t, 20> customIncCost{};
    std::array<int, 2> incCostLevel{};
    std::array<float, 2> incCostRatio{};
    std::array<int, itemUpgradeCount> itemUpgradeUnlockLevel{};
    std::array<int, itemUpgradeCount> itemUpgradeCost{};

    /// Score a second, before upgrades.
    std::int64_t getProduceRate(int level) const;

    /// By how much the price of level `n` exceeds the one before.
    float getIncCostRatio(int n) const { return incCostRatio[n <= incCostLevel[0] ? 0 : 1]; }

    /// The price of the next level when `level` levels are owned.
    std::int64_t costAt(int level) const;
};

/// The tapping economy's tuning table. Whatever the file does not give is 0.
class TrillionRes : public XmlRes {
public:
    void init() { XmlRes::init("Trillion/trillion.xml"); }

    /// The seconds of production that an absence earns.
    std::int64_t creditedSeconds(std::int64_t absence) const;

    std::array<TrillionItemInfo, trillionItemCount> items{};
    std::int64_t baseProduceAmount = 0;
    std::array<int, itemUpgradeCount> itemUpgradeBonus{};
    std::array<std::int64_t, tapLevelCount> tapScore{};
    std::array<std::int64_t, tapLevelCount> tapCost{};
    std::array<std::int64_t, tapLevelCount> tapUpgradeUnlockCount{};
    std::array<std::int64_t, tapLevelCount> tapProduceAmount{};
    std::int64_t maxSleepSeconds = 0;
    std::int64_t sleepFirstSeconds = 0;
    int sleepRatio = 0;
    std::int64_t feverSecond = 0;
    float feverRatio = 0;

protected:
    void readData(const Element* data) override;

private:
    static void readSharedLists(const Element* element, TrillionItemInfo& item);
    static TrillionItemInfo readItem(const Element* element, TrillionItemInfo item);
};

}  // namespace tessaroune
