#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;
class Sprite;

/// One line of text that the player types, anchored at its centre. A tap starts the editing; Enter, a
/// tap beside the box or leaving the scene ends it. The caret does not blink, so a still screen stays
/// still.
class EditBox : public Widget {
public:
    /// `background` is a picture, stretched in nine slices.
    EditBox(Size size, const std::string& background);

    /// What the box holds, with as much of an unconfirmed composition as the limit allows.
    std::string text() const;
    void setText(const std::string& text);

    void setFont(const std::string& font, float size);
    void setTextColor(Color color);

    /// Shown while the box is empty.
    void setPlaceholder(const std::string& text);
    void setPlaceholderFont(const std::string& font, float size);
    void setPlaceholderColor(Color color);

    /// In the characters that the player sees, an accented letter or an emoji sequence counting as one.
    /// The box never holds part of one.
    void setMaxLength(std::size_t characters);

    /// The box leaves out what its font cannot draw and what would show nothing, and then calls this.
    void setRefusalCallback(std::function<void()> callback) { refusal_ = std::move(callback); }

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();

    void setContentSize(Size size) override;
    void onTextEvent(const TextEvent& event) override;
    void onTextFocusLost() override;

protected:
    void onStateChanged(State state) override;
    void onExit() override;

private:
    class Field;

    /// Letters from one gap to another.
    struct Span {
        std::size_t from = 0;
        std::size_t to = 0;
    };

    std::u32string fitting(const std::u32string& characters) const;
    std::u32string drawable(const std::u32string& characters) const;
    std::size_t graphemeStep(int direction) const;
    void insert(const std::u32string& characters);
    void compose(const TextEvent& event);
    void confirmComposition();
    void dropComposition();
    void pressKey(TextEvent::Kind key);
    void refresh();

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Field> field_;
    std::shared_ptr<Label> placeholder_;
    std::u32string characters_;
    std::u32string composition_;
    std::size_t compositionCaret_ = 0;  ///< The input method's cursor, within the composition.
    Span converting_;                   ///< Within the composition.
    std::size_t caret_ = 0;
    std::size_t maxLength_ = std::numeric_limits<std::size_t>::max();
    bool editing_ = false;
    bool justConfirmed_ = false;
    std::function<void()> refusal_;
};

}  // namespace engine
