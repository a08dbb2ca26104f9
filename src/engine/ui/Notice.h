#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// An alert that the engine draws itself, for when the system cannot show its own: the title and the text
/// on a panel over a veil, and a button that closes it. `Director::showNotice` puts it over every scene.
std::shared_ptr<Node> makeNotice(const std::string& title, const std::string& text);

/// The caption of a notice's button.
inline constexpr const char* noticeButtonCaption = "OK";

}  // namespace engine
