#pragma once

#include "engine/ui/DragView.h"

namespace engine {

/// A vertical list that scrolls by drag, with inertia, and by the mouse wheel. It stops at its ends
/// without a bounce. Its content size is the size of the view; its children lie in its content.
class ScrollView : public DragView {
public:
    ScrollView();

    void addChild(std::shared_ptr<Node> child, int zOrder = 0) override;
    void removeAllChildren() override;

    /// Moves no child and does not shrink the content.
    void setContentSize(Size size) override;

    /// Never below the view's size. A change keeps the distance scrolled from the top, so a new view
    /// shows its top.
    Size innerSize() const { return content().contentSize(); }
    void setInnerSize(Size size);

    /// The height of the content's bottom edge in the view: 0 shows the bottom, and the view's height
    /// less the inner height shows the top. It is held to that range.
    float offset() const { return content().y(); }
    void setOffset(float offset);

    float distanceFromTop() const { return innerSize().height - height() + offset(); }

protected:
    void onGrabbed() override;
    void onDragged(float distance) override;
    void onReleased(float velocity) override;
    void onWheel(float notches) override;

private:
    void moveContent(float offset);
};

}  // namespace engine
