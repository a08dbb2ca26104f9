#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// How notices look. Without pictures a notice is drawn in plain boxes.
struct NoticeLook {
    std::string panel{};   ///< Stretched about its middle third; as wide as the widest panel, 560.
    std::string button{};  ///< Shown as it is, with the caption on it.
    Color veil{0, 0, 0, 160};
    Color panelColor{250, 250, 250};  ///< Without a panel picture.
    Color text{30, 30, 30};
    Color buttonColor{60, 60, 60};  ///< Without a button picture.
    Color caption = white;
};

/// For the notices of this run of the engine.
void setNoticeLook(NoticeLook look);

/// An alert that the engine draws itself, for when the system cannot show its own: the title and the text
/// on a panel over a veil, and a button that closes it and then calls `closed`. `Director::showNotice`
/// puts it over every scene.
std::shared_ptr<Node> makeNotice(const std::string& title, const std::string& text,
                                 std::function<void()> closed = {});

/// The caption of a notice's button.
inline constexpr const char* noticeButtonCaption = "OK";

}  // namespace engine
