#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed and clicked, anchored at its centre. It takes no touches until they are
/// enabled. One widget is pressed at a time.
class Widget : public Node {
public:
    enum class State { normal, pressed, disabled };
    using ClickListener = std::function<void(Widget& sender)>;

    Widget();
    ~Widget() override;

    State state() const { return state_; }

    /// A disabled widget shows as such and lets touches pass.
    bool isEnabled() const { return state_ != State::disabled; }
    void setEnabled(bool enabled);

    /// Without touch the widget looks the same, but lets touches pass.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);

    /// Called when the finger that pressed the widget lifts inside it.
    void setClickListener(ClickListener listener) { clickListener_ = std::move(listener); }

    virtual bool hitTest(Point world) const { return containsPoint(world); }

    /// Ends the press of whichever widget is pressed, without a click.
    static void cancelPress();

    /// The kind of widget, for logs and editors.
    virtual std::string description() const { return "Widget"; }

    /// A widget without a parent that looks and answers like this one, with clones of those children that
    /// are widgets. A class that does not override the two hooks below is cloned as its base class.
    std::shared_ptr<Widget> clone() const;

protected:
    virtual std::shared_ptr<Widget> createCloneInstance() const { return std::make_shared<Widget>(); }

    /// Takes from `model` what the class adds to a plain widget.
    virtual void copySpecialProperties(const Widget& /*model*/) {}

    virtual void onStateChanged(State /*state*/) {}
    void onExit() override;

private:
    bool takesTouchAt(Point world) const;
    void press(const Touch& touch);
    void release();
    void setState(State state);

    State state_ = State::normal;
    bool touchEnabled_ = false;
    std::optional<int> finger_;
    ClickListener clickListener_;
};

/// A plain box that holds other nodes, anchored at its bottom-left corner. It draws nothing.
class Layout : public Widget {
public:
    explicit Layout(Size size = {});

protected:
    std::shared_ptr<Widget> createCloneInstance() const override { return std::make_shared<Layout>(); }
};

}  // namespace engine
