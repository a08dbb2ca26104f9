#pragma once

#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

namespace testing_support {

/// A number from the environment. The tests of the whole game run briefly unless one says otherwise:
///
/// | variable            | means                                             |
/// |---------------------|---------------------------------------------------|
/// | TESSAROUNE_SEED     | the seed of every random choice                   |
/// | TESSAROUNE_GESTURES | the gestures of random play                       |
/// | TESSAROUNE_KILLS    | how often the game is killed                      |
/// | TESSAROUNE_KEYS     | how many stored keys of each family are damaged   |
inline int setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

/// A test's own random choices, apart from the game's.
class Dice {
public:
    /// Dice of different streams are independent of each other.
    explicit Dice(int stream = 0) {
        std::seed_seq seeds{setting("TESSAROUNE_SEED", 1), stream};
        generator_.seed(seeds);
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class List>
    auto among(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    std::mt19937& generator() { return generator_; }

private:
    std::mt19937 generator_;
};

}  // namespace testing_support
