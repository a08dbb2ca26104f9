/*
 * Gives engine tests a small scene of flat-coloured pictures, so that a check can tell by one
 * pixel's colour which node is drawn there. The constructor fills a temporary asset folder and
 * only then starts the stage. Tests add nodes, act through the driver, and compare the names that
 * listeners and actions have appended to the shared `events` list.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "support/Driver.h"

namespace testing_support {

inline constexpr engine::Color red{255, 0, 0};
inline constexpr engine::Color green{0, 255, 0};
inline constexpr engine::Color blue{0, 0, 255};
inline constexpr const char* regularFont = "fonts/NotoSansCJK-Regular.ttc#JP";

/// An empty 400 x 600 scene, with the pictures "red.png", "green.png" and "blue.png" of 100 x 100 and
/// "dot.png" of 1 x 1, and with the game's fonts.
class Stage : public testing::Test, public Driver {
protected:
    Stage() {
        host.frameSize = {400, 600};
        // The link is made while `assets` still names the real asset folder. After the next line
        // it would point to itself.
        create_directory_symlink(assets / "fonts", pictures_.path() / "fonts");
        assets = pictures_.path();
        engine::savePng({100, 100, red}, assets / "red.png");
        engine::savePng({100, 100, green}, assets / "green.png");
        engine::savePng({100, 100, blue}, assets / "blue.png");
        engine::savePng({1, 1, engine::white}, assets / "dot.png");
        startStage();
    }
    // Quitting here, before the members go, means that the listeners' `events` and the picture
    // folder outlive the running engine.
    ~Stage() override { quit(); }

    static engine::Scene& scene() { return *engine::director().runningScene(); }

    template <class T, class... Arguments>
    static std::shared_ptr<T> add(engine::Node& parent, engine::Point at, Arguments... arguments) {
        auto node = std::make_shared<T>(arguments...);
        node->setPosition(at);
        parent.addChild(node);
        return node;
    }

    /// A 100 x 100 button that notes its clicks in `events`.
    std::shared_ptr<engine::Button> addButton(engine::Node& parent, engine::Point at,
                                              const std::string& name) {
        // The first picture shows at rest, the second while pressed.
        auto button = add<engine::Button>(parent, at, "red.png", "green.png");
        button->setClickListener([this, name](engine::Widget&) { events.push_back(name); });
        return button;
    }

    engine::Action note(const std::string& event) {
        return engine::act::call([this, event] { events.push_back(event); });
    }

    /// The box around the screen's pixels of exactly this colour, with y pointing up; empty for none.
    engine::Rect areaOf(engine::Color color) {
        const engine::Image image = screenshot();
        // The limits start inside out, so the first match sets them all. `right` and `bottom` lie
        // one past the last match.
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y) != color) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest match is the lowest and needs no
                // comparison.
                bottom = y + 1;
            }
        }
        // Image rows count from the top, so the box is turned over: rows 450 to 549 of 600 give a
        // `bottom` of 550, a y of 50 and a height of 100.
        return {static_cast<float>(left), static_cast<float>(image.height - bottom),
                static_cast<float>(right - left), static_cast<float>(bottom - top)};
    }

    std::vector<std::string> events;

private:
    TempFolder pictures_;
};

}  // namespace testing_support
