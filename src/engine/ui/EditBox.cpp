/*
 * Edits one line held as code points: characters_ is the confirmed text, caret_ a gap in it, and
 * composition_ what the input method has not confirmed yet. Typed, pasted and set text passes
 * printable, then insert keeps what drawable and fitting let through. A composition passes only
 * printable until it is confirmed. Changes end in refresh, which joins both texts at the caret and
 * hands the line to Field. The director holds the focus: endEditing only gives it up, and
 * onTextFocusLost then confirms the composition and clears editing_.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float sidePadding = 16;
constexpr float markThickness = 2;
constexpr float caretEms = 1.2F;
constexpr float defaultFontSize = 20;
constexpr Color defaultPlaceholderColor{166, 166, 166};
constexpr const char* confirmationTimer = "confirmation";

/// What one line can hold of typed or pasted text: no line breaks or other control characters.
std::u32string printable(const std::string& text) {
    std::u32string characters = decodeUtf8Leniently(text);
    std::erase_if(characters, [](char32_t character) {
        return character < U' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
               character == 0x2029 || character == replacementCharacter;
    });
    return characters;
}

std::size_t graphemeCount(std::u32string_view text) {
    // The bounds include the start and the end, so three letters have four. This relies on at
    // least one bound for an empty text too, or the subtraction would wrap round.
    return graphemeBounds(text).size() - 1;
}

/// The last letter of `text`, or nothing when it ends in a gap or is empty.
std::u32string lastLetter(std::u32string_view text) {
    if (text.empty() || isSpace(text.back())) return {};
    const auto bounds = graphemeBounds(text);
    // The last bound is the end of the text, and the one before it starts the last letter: bounds
    // 0, 1, 3 give the characters from 1 on.
    return std::u32string(text.substr(bounds[bounds.size() - 2]));
}

void cover(Node& mark, Rect area) {
    mark.setPosition({area.x, area.y});
    mark.setContentSize({area.width, area.height});
}

std::shared_ptr<Label> lineLabel(Color color) {
    auto label = std::make_shared<Label>("", "", defaultFontSize);
    label->setAnchor(anchor::left);
    label->setColor(color);
    return label;
}

}  // namespace

/// The window in which the text slides along with its caret.
class EditBox::Field : public Node {
public:
    const std::shared_ptr<Label> label = lineLabel(white);

    Field() {
        setClipsChildren(true);
        addPart(label);
        addPart(underline_);
        addPart(converting_);
        addPart(caret_);
    }

    /// The letters of a composition are underlined, and those that the input method is converting more
    /// thickly.
    void show(const std::u32string& characters, std::optional<std::size_t> caret, Span composed,
              Span converting) {
        // Set first, because the positions below are read from the letters of the new text.
        label->setText(encodeUtf8(characters));
        const auto xOf = [this](std::size_t gap) { return label->letterBounds(gap).x; };
        const float caretX = caret ? xOf(*caret) : 0;
        // Slides the text left only as far as the caret needs. In a field 200 wide a caret at 250
        // gives left = -52, so the caret stands at 198 and its 2 units end at the edge; a caret at
        // 50 gives 0.
        const float left = std::min(0.0F, width() - markThickness - caretX);
        label->setPosition({left, height() / 2});

        const float markHeight = label->fontSize() * caretEms;
        // At font size 20 in a field 60 high the mark is 24 high and bottom is 17. The caret rises
        // from there, and the underlines hang below it.
        const float bottom = (height() - markHeight) / 2 - markThickness / 2;
        const auto underline = [&](ColorBox& mark, Span letters, float thickness) {
            const float from = xOf(letters.from);
            cover(mark, {left + from, bottom - thickness, xOf(letters.to) - from, thickness});
            // An empty span, as when nothing is being composed or converted, hides its mark.
            mark.setVisible(letters.to > letters.from);
            mark.setColor(label->color());
        };
        cover(*caret_, {left + caretX, bottom, markThickness, markHeight});
        caret_->setVisible(caret.has_value());
        caret_->setColor(label->color());
        underline(*underline_, composed, markThickness);
        underline(*converting_, converting, 2 * markThickness);
    }

    /// The gap between letters that is nearest to a point of the world.
    std::size_t gapAt(Point world) const {
        // Taken in the label's own coordinates, which already account for how far the text has
        // slid. With letters centred at 5, 15 and 25, an x of 17 passes two of them and gives gap
        // 2; a point beyond the last letter gives the last gap.
        const float x = label->toLocal(world).x;
        std::size_t gap = 0;
        while (gap < label->letterCount() && label->letterBounds(gap).center().x < x) ++gap;
        return gap;
    }

private:
    std::shared_ptr<ColorBox> underline_ = std::make_shared<ColorBox>();
    std::shared_ptr<ColorBox> converting_ = std::make_shared<ColorBox>();
    std::shared_ptr<ColorBox> caret_ = std::make_shared<ColorBox>();
};

EditBox::EditBox(Size size, const std::string& background)
    : background_(std::make_shared<NineSliceSprite>(background)),
      field_(std::make_shared<Field>()),
      placeholder_(lineLabel(defaultPlaceholderColor)) {
    background_->setAnchor(anchor::bottomLeft);
    addPart(background_);
    addPart(field_);
    field_->addChild(placeholder_, -1);
    // Comes after the three parts are made, since it sizes and places them and then refreshes the
    // field.
    EditBox::setContentSize(size);

    setTouchEnabled(true);
    // Only watches, and returns false for every touch. The test is against the whole box, so a tap
    // on the side padding counts as inside. During a composition the caret stays, because the
    // composition is shown and later inserted there.
    field_->addTouchListener({.began = [this](const Touch& touch) {
        if (!containsPoint(touch.location)) {
            endEditing();
        } else if (composition_.empty()) {
            // Never inside a letter and its accents.
            const std::size_t gap = field_->gapAt(touch.location);
            const auto bounds = graphemeBounds(characters_);
            // Takes the last bound that is not after the gap: with bounds 0, 2, 3 a gap of 1 goes
            // back to 0. The first bound is 0, so there is one before the result of upper_bound.
            caret_ = *std::prev(std::upper_bound(bounds.begin(), bounds.end(), gap));
            refresh();
        }
        return false;
    }});
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    background_->setContentSize(size);
    field_->setPosition({sidePadding, 0});
    field_->setContentSize({std::max(size.width - 2 * sidePadding, 0.0F), size.height});
    // Starts 4 units in, clear of the caret, which covers the first 2 when the box is empty.
    placeholder_->setPosition({2 * markThickness, size.height / 2});
    refresh();
}

std::string EditBox::text() const {
    return encodeUtf8(std::u32string(characters_).insert(caret_, fitting(composition_)));
}

void EditBox::setText(const std::string& text) {
    characters_.clear();
    dropComposition();
    // Must be reset before insert, which puts text at the caret: a position beyond the emptied
    // text would throw.
    caret_ = 0;
    insert(printable(text));
    refresh();
}

void EditBox::setFont(const std::string& font, float size) {
    field_->label->setFont(font, size);
    refresh();
}

void EditBox::setTextColor(Color color) {
    field_->label->setTextColor(color);
    refresh();
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_->setText(text);
}

void EditBox::setPlaceholderFont(const std::string& font, float size) {
    placeholder_->setFont(font, size);
}

void EditBox::setPlaceholderColor(Color color) {
    placeholder_->setTextColor(color);
}

void EditBox::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    // Puts the text in again under the new limit, which cuts what is too long. A composition is
    // thereby confirmed as far as it fits, and the caret goes to the end.
    setText(text());
}

void EditBox::beginEditing() {
    if (editing_) return;
    // Needs a box that a shared_ptr already owns; shared_from_this throws otherwise.
    director().setTextFocus(shared_from_this());
    editing_ = true;
    refresh();
}

void EditBox::endEditing() {
    if (editing_) director().setTextFocus(nullptr);
}

void EditBox::onTextFocusLost() {
    editing_ = false;
    confirmComposition();
    refresh();
}

void EditBox::onStateChanged(State state) {
    if (state == State::pressed) beginEditing();
    if (state == State::disabled) endEditing();
}

void EditBox::onExit() {
    endEditing();
    Widget::onExit();
}

void EditBox::onTextEvent(const TextEvent& event) {
    using Kind = TextEvent::Kind;
    const bool wasComposing = !composition_.empty();
    if (event.kind == Kind::compose) {
        compose(event);
    } else if (event.kind == Kind::insert) {
        // The inserted text replaces the composition, so that must go first, or it would be shown
        // and counted as well.
        dropComposition();
        insert(printable(event.text));
    } else if (!wasComposing) {
        // While there is a composition the keys are the input method's.
        pressKey(event.kind);
    }
    // Holds after an insert and also when the input method empties its composition.
    if (wasComposing && composition_.empty()) {
        // Some input methods send the Enter that ended a composition after its text.
        justConfirmed_ = true;
        schedule(confirmationTimer, [this](float) { justConfirmed_ = false; }, {.repeats = 0});
    }
    refresh();
}

// Positions from the input method are clamped to the composition as printable left it. With 5
// characters, start 3 and length 4 mark 3 to 5 as converting and put the cursor at 5. A negative
// start puts the cursor at the end.
void EditBox::compose(const TextEvent& event) {
    composition_ = printable(event.text);
    const auto within = [this](int at) {
        return static_cast<std::size_t>(std::clamp(at, 0, static_cast<int>(composition_.size())));
    };
    converting_ = {};
    if (event.start < 0) {
        compositionCaret_ = composition_.size();
    } else if (event.length > 0) {
        converting_ = {within(event.start), within(event.start + event.length)};
        compositionCaret_ = converting_.to;
    } else {
        compositionCaret_ = within(event.start);
    }
}

void EditBox::pressKey(TextEvent::Kind key) {
    using Kind = TextEvent::Kind;
    // At either end of the text the step is 0, so erasing or moving there does nothing. After an e
    // with a separate accent the step back is 2, and backspace removes both characters.
    const std::size_t before = caret_ - graphemeStep(-1);
    const std::size_t after = caret_ + graphemeStep(1);
    if (key == Kind::backspace) {
        characters_.erase(before, caret_ - before);
        caret_ = before;
    }
    if (key == Kind::erase) characters_.erase(caret_, after - caret_);
    if (key == Kind::left) caret_ = before;
    if (key == Kind::right) caret_ = after;
    if (key == Kind::home) caret_ = 0;
    if (key == Kind::end) caret_ = characters_.size();
    if (key == Kind::enter && !justConfirmed_) endEditing();
}

/// How many characters the caret's neighbour in that direction has, 0 at the end.
std::size_t EditBox::graphemeStep(int direction) const {
    const auto bounds = graphemeBounds(characters_);
    // With bounds 0, 2, 3 and the caret at 2, the step back is 2 and the step forward is 1.
    const auto at = std::lower_bound(bounds.begin(), bounds.end(), caret_);
    if (direction < 0) return at == bounds.begin() ? 0 : caret_ - *std::prev(at);
    return at == bounds.end() || std::next(at) == bounds.end() ? 0 : *std::next(at) - caret_;
}

/// As much of the start of `characters` as fits beside what the box holds, in whole letters.
std::u32string EditBox::fitting(const std::u32string& characters) const {
    const auto bounds = graphemeBounds(characters);
    // Tries the longest start first and counts the letters of the joined text, since an inserted
    // accent may merge with its neighbour. With a limit of 5 and 4 letters held, one of three
    // pasted letters is taken; an accent for the letter before the caret fits even a full box.
    for (const std::size_t end : std::ranges::reverse_view(bounds)) {
        std::u32string taken = characters.substr(0, end);
        if (graphemeCount(std::u32string(characters_).insert(caret_, taken)) <= maxLength_) return taken;
    }
    return {};
}

/// Leaves out the characters that show nothing, and each letter that would show as nothing or as a
/// replacement. A mark belongs on the letter before it, and shows as nothing or a dotted circle alone.
std::u32string EditBox::drawable(const std::u32string& characters) const {
    const auto bounds = graphemeBounds(characters);
    std::u32string kept;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        std::u32string letter = characters.substr(bounds[i], bounds[i + 1] - bounds[i]);
        // Invisible characters are dropped from within a letter too, and the rest of it may still
        // be kept.
        std::erase_if(letter, isInvisible);
        if (letter.empty()) continue;
        const std::u32string carrier =
            isMark(letter.front()) ? lastLetter(characters_.substr(0, caret_) + kept) : U"";
        // A mark at the start of the text or after a space has no letter to sit on.
        if (isMark(letter.front()) && carrier.empty()) continue;
        // A mark is tried together with its carrier, in the font and size of the box, as that is
        // how it will be shown.
        const Label probe(encodeUtf8(carrier + letter), field_->label->font(), field_->label->fontSize());
        if (!probe.hasMissingGlyphs()) kept += letter;
    }
    return kept;
}

void EditBox::insert(const std::u32string& characters) {
    const std::u32string shown = drawable(characters);
    // Fitted after the filter, so that characters left out do not use up the limit.
    const std::u32string taken = fitting(shown);
    characters_.insert(caret_, taken);
    caret_ += taken.size();
    // Compares with shown and not with taken: text cut by the limit alone is no refusal. The
    // callback runs once the text and caret are up to date.
    if (shown.size() < characters.size() && refusal_) refusal_();
}

void EditBox::confirmComposition() {
    // A copy, because dropComposition clears the original. It must be dropped before the insert,
    // or text() would give it twice to a refusal callback.
    const std::u32string composed = composition_;
    dropComposition();
    insert(composed);
}

void EditBox::dropComposition() {
    composition_.clear();
    compositionCaret_ = 0;
    converting_ = {};
}

void EditBox::refresh() {
    // A composition is shown whole: what is typed for a name is often longer than the name.
    const std::u32string shown = std::u32string(characters_).insert(caret_, composition_);
    const auto caret = editing_ ? std::optional(caret_ + compositionCaret_) : std::nullopt;
    // Spans within the composition are shifted by the caret. With the caret at 3, a composition of
    // 4 and 1 to 3 converting, 3 to 7 is underlined, and 4 to 6 more thickly.
    field_->show(shown, caret, {caret_, caret_ + composition_.size()},
                 {caret_ + converting_.from, caret_ + converting_.to});
    placeholder_->setVisible(shown.empty());
}

}  // namespace engine
