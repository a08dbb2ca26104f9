#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace tessaroune {

enum class DialogButton { yes, no };

struct DialogTexts {
    std::string title{};
    std::string message{};
    std::string yes{};  ///< Without it the dialog is a notice, whose one button is the no.
    std::string no{};
};

/// Adds a modal dialog to `parent` and returns its root, which the caller removes after a button.
std::shared_ptr<engine::Node> addYesNoDialog(engine::Node& parent, const DialogTexts& texts,
                                             const std::function<void(DialogButton)>& onButton,
                                             std::function<void()> onBlackout);

}  // namespace tessaroune
