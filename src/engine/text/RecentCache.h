#pragma once

#include <map>
#include <utility>

namespace engine {

/// Keeps what has been used lately, within a budget. When the young half is full it becomes the old
/// half, and whatever was in that and has not been asked for since is dropped.
template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budgetBytes) : halfBudget_(budgetBytes / 2) {}

    /// `make` gives the value when it is not there, and `bytesOf` its weight. The result is valid until
    /// the next call.
    template <class Make, class Weigh>
    const Value& get(const Key& key, Make make, Weigh bytesOf) {
        if (const auto found = young_.find(key); found != young_.end()) return found->second;

        auto kept = old_.extract(key);
        Value value = kept ? std::move(kept.mapped()) : make();
        const std::size_t bytes = bytesOf(value) + bytesPerEntry;
        if (youngBytes_ + bytes > halfBudget_) {
            old_ = std::exchange(young_, {});
            youngBytes_ = 0;
        }
        youngBytes_ += bytes;
        return young_.emplace(key, std::move(value)).first->second;
    }

private:
    static constexpr std::size_t bytesPerEntry = 256;

    std::size_t halfBudget_;
    std::size_t youngBytes_ = 0;
    std::map<Key, Value> young_;
    std::map<Key, Value> old_;
};

}  // namespace engine
