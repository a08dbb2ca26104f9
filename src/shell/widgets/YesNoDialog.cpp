/*
 * Assembles a modal dialog, or a notice with one button, under a root node of its own, so that
 * removing the root takes the whole dialog away. Sizes and distances follow from the factor that
 * makes the panel as wide as the screen. Taps only call the two callbacks; nothing here closes the
 * dialog.
 */
#include "shell/widgets/YesNoDialog.h"

#include <utility>

#include "shell/widgets/Builders.h"

namespace tessaroune {
namespace {

constexpr auto buttonPicture = "other/ynDialogbtn.png";
constexpr float textSize = 25;

}  // namespace

std::shared_ptr<Node> addYesNoDialog(Node& parent, const DialogTexts& texts,
                                     const std::function<void(DialogButton)>& onButton, OnTap onBlackout) {
    const Point center = screenCenter();
    auto root = add(parent, group(), {.z = z::modal});
    addBlackout(*root, std::move(onBlackout));

    auto panel = sprite("other/ynDialog.png");
    const float scale = scaleToWidth(*panel, screenSize().width);
    add(*root, panel, {.at = center, .scale = uniform(scale), .z = z::bar});

    // The scale enters twice across: on a wide screen the buttons stand further apart than the panel grows.
    const Size buttonSize = engine::Picture::load(buttonPicture)->size();
    // A panel 600 wide with buttons 200 wide gives 300 - 10 - 100 = 190 at scale 1 and 427.5 at
    // scale 1.5, where the panel's own growth would give 285.
    const float across = scale * scale * (panel->width() / 2 - 10 - buttonSize.width / 2);
    const float upward = scale * (panel->height() / 2 - 20 - buttonSize.height / 2);

    const auto addButton = [&](DialogButton which, const std::string& text, float x) {
        const Point at = center + Point{x, -upward};
        // Each button keeps its own copy of `onButton`, because the reference may not outlive this
        // call.
        const auto made = add(*root, button(buttonPicture, [onButton, which] { onButton(which); }),
                              {.at = at, .scale = uniform(scale), .z = z::bar});
        // What opens a dialog may lie under its buttons.
        takeTouchesAfterAMoment(*made);
        add(*root, label(text, textSize, black), {.at = at, .z = z::bar});
    };
    const bool asks = !texts.yes.empty();
    if (asks) addButton(DialogButton::yes, texts.yes, -across);
    addButton(DialogButton::no, texts.no, asks ? across : 0);

    add(*root, label(texts.message, textSize), {.at = center, .z = z::bar});
    add(*root, label(texts.title, textSize), {.at = center + Point{0, upward}, .z = z::bar});
    return root;
}

}  // namespace tessaroune
