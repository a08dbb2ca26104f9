#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {
class Desktop;
}

namespace bench {

/// A line of the table.
struct Row {
    std::string measure;
    std::string figure;
    std::string bar;
    bool holds = false;
};

using Rows = std::vector<Row>;

// The real program, watched from outside, beside an empty window of the same size.
Rows measureLaunch(testing_support::Desktop& desktop);
Rows measureWaiting(testing_support::Desktop& desktop);
Rows measureMemory(testing_support::Desktop& desktop);

/// The game's logic inside this process, with its real Java side and its real store, but not drawn.
Rows measureFrames();

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

}  // namespace bench
