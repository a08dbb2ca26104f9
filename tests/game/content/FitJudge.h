#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Image.h"
#include "engine/scene/Node.h"

namespace testing_support {

/// A text on the screen, and what is wrong with it; nothing when it fits.
struct Verdict {
    std::string text;
    std::string fault;
};

/// Judges the texts of the running scene by what is really built, so it knows no screen's measures.
///
/// A text fits when the font has its glyphs, all of its lines are drawn, it lies well within the painted
/// part of the picture beneath it and stands out from that, and no other text or picture lies on it. What is
/// scrolled out of view counts; what a blackout or a wall covers does not.
class FitJudge {
public:
    std::vector<Verdict> judgeScreen();

private:
    struct Part;

    std::vector<Part> uncoveredParts();
    engine::Rect paintedBounds(const engine::Node& node);
    std::string faultOf(const Part& text, const std::vector<Part>& parts);
    bool standsOut(const Part& text, const Part& ground);

    /// By picture, as shares of its size.
    std::map<std::string, engine::Rect> painted_;
    std::map<std::string, engine::Image> grounds_;
};

}  // namespace testing_support
