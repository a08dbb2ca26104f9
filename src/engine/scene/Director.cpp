/*
 * Runs the frame and routes input for the stack of scenes. Each advance() first changes scenes,
 * then gives the busy nodes their time; draw() paints only when a redraw was requested, so
 * whatever alters the picture has to ask for one. Input passes through takesInput(), except that
 * touches go to the notices while there are any. Callbacks may change the tree or the lists, so
 * the loops walk copies and hold the nodes that they call.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Picture.h"

namespace engine {

void Director::openView(const std::string& title) {
    display_ = &Runtime::current().host.openDisplay(title, surfaceFormat_);
    // Resets both sizes to the frame, so setDesignResolution() has to come after this.
    designResolution_ = visibleSize_ = frameSize();
}

Size Director::frameSize() const {
    return display_ ? display_->frameSize() : Size{};
}

// Needs an open view, as the frame's shape decides the free side: a design of 640 x 960 on a frame
// of 1080 x 1920 shows 640 x 1138 with fixedWidth and 540 x 960 with fixedHeight.
void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
    const Size frame = frameSize();
    designResolution_ = size;
    visibleSize_ = policy == ResolutionPolicy::fixedWidth
                       ? Size{size.width, size.width * frame.height / frame.width}
                       : Size{size.height * frame.width / frame.height, size.height};
}

Point Director::toWorld(Point pixel) const {
    return display_ ? worldToDisplay(*display_, visibleSize_).revert(pixel) : pixel;
}

void Director::setStatisticsShown(bool shown) {
    const std::string key = "director statistics";
    if (!shown) return scheduler().unschedule(key);
    scheduler().schedule(key,
                         [this, before = framesDrawn_](float) mutable {
                             // The closure keeps the last count: with 120 before and 180 now, it
                             // logs 60 and stores 180.
                             log("%lu frames drawn", framesDrawn_ - std::exchange(before, framesDrawn_));
                         },
                         {.interval = 1});
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    requestRedraw();
}

bool Director::takesInput() const {
    return animating_ && !scenes_.empty() && !isChangingScene() && !showsNotice();
}

void Director::touch(TouchPhase phase, const Touch& touch) {
    // Notices get touches even during a transition or before the first scene, when takesInput() is
    // false.
    if (showsNotice() && animating_) return touches_.dispatch(*notices_, phase, touch);
    if (takesInput()) touches_.dispatch(*runningScene(), phase, touch);
}

void Director::showNotice(std::shared_ptr<Node> notice) {
    // A finger that is down lifts on the notice, and not on what it covers.
    cancelTouches();
    // Made on first use and then kept until end(), so showsNotice() goes by its children and not
    // by the pointer.
    if (!notices_) {
        notices_ = std::make_shared<Scene>();
        notices_->enter();
    }
    notices_->addChild(std::move(notice));
}

void Director::wheel(Point location, float notches) {
    if (takesInput()) TouchDispatcher::dispatchWheel(*runningScene(), location, notches);
}

void Director::releaseKey(Key key) {
    if (!takesInput()) return;
    std::vector<std::shared_ptr<Node>> receivers;
    collectKeyReceivers(runningScene(), receivers);
    for (const auto& node : receivers) {
        const auto held = node->lineage();
        // Asked again for each node, since an earlier handler may have taken this one out of the
        // running scene.
        if (node->isRunning()) node->onKeyReleased(key);
    }
}

void Director::collectKeyReceivers(const std::shared_ptr<Node>& node,
                                   std::vector<std::shared_ptr<Node>>& found) {
    // A parent comes before its children, and every node found gets the key; none can keep it from
    // the others.
    if (node->keysEnabled_) found.push_back(node);
    for (const auto& child : node->children()) collectKeyReceivers(child, found);
}

void Director::editText(const TextEvent& event) {
    const auto node = textFocus();
    if (!node || !node->isRunning() || !takesInput()) return;
    const auto held = node->lineage();
    node->onTextEvent(event);
}

void Director::setTextFocus(const std::shared_ptr<Node>& node) {
    // The new focus is in place before the former node is told, so textFocus() already answers
    // with it in that callback. Setting the same node again tells nobody but refreshes the area.
    const auto former = std::exchange(textFocus_, node).lock();
    if (former && former != node) former->onTextFocusLost();

    std::optional<Rect> area;
    if (node && display_) area = worldToDisplay(*display_, visibleSize_).apply(node->worldBounds());
    Runtime::current().host.setTextInputArea(area);
}

void Director::advance(float dt) {
    changeScenes(dt);
    advanceNodes(dt);
}

void Director::advanceNodes(float dt) {
    const auto forEachBusyNode = [this](const auto& work) {
        // A copy is walked, so that work which changes busyNodes_ cannot invalidate the loop.
        // Nodes that have died or run out of work since are skipped.
        for (const auto& weak : std::vector(busyNodes_)) {
            const auto node = weak.lock();
            if (!node || !node->hasWork()) continue;
            const auto held = node->lineage();
            work(*node);
        }
    };
    forEachBusyNode([dt](Node& node) { node.advanceActions(dt); });
    forEachBusyNode([dt](Node& node) { node.advanceTimers(dt); });

    // Actions that were asked for in this frame start in it, so those of no length apply before the draw.
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        // Passes repeat until one starts nothing, because an action that starts here may ask for
        // another. The |= still calls every node once one has answered true.
        forEachBusyNode([&](Node& node) { anyStarted |= node.startNewActions(); });
    }

    std::erase_if(busyNodes_, [](const std::weak_ptr<Node>& weak) {
        const auto node = weak.lock();
        // The flag is kept in step with the list: it is true just for the nodes that stay.
        if (node) node->getsFrames_ = node->hasWork();
        return !node || !node->getsFrames_;
    });
}

void Director::captureScreen(const std::string& file, CaptureCompletion completion) {
    captures_.push_back({std::filesystem::path(files().writablePath()) / file, std::move(completion)});
    // Without this a still screen would never be drawn, and the capture would go on waiting.
    requestRedraw();
}

void Director::draw() {
    if (!needsRedraw_ || !animating_ || !display_ || scenes_.empty()) return;
    // Cleared before drawing, so that a request made while nodes are visited counts for the next
    // frame.
    needsRedraw_ = false;
    ++framesDrawn_;

    display_->beginFrame();
    Canvas canvas(*display_, visibleSize_);
    drawScenes(canvas);
    if (notices_) notices_->visit(canvas, {});
    // Taken out of the member first, so a completion that asks for another capture queues it for
    // the next frame.
    const auto captures = std::exchange(captures_, {});
    // Read after the notices are drawn, so they are in the picture, and before the frame is
    // presented. Without pixels each completion is told of failure.
    const auto image = captures.empty() ? std::nullopt : display_->readPixels();
    display_->present();
    Picture::releaseUnused();

    for (const auto& [file, completion] : captures) completion(image && savePng(*image, file), file);
}

}  // namespace engine
