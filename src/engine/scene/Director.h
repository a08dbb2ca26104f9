#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Display.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

/// Which side of the design resolution fills the frame; the other follows from the frame's shape.
enum class ResolutionPolicy { fixedWidth, fixedHeight };

struct Transition {
    enum class Kind { none, fade, slideInFromLeft, slideInFromRight };

    Kind kind = Kind::none;
    float seconds = 0;
};

/// Owns the view and the stack of scenes, gives the running scene its input and its time, and draws it.
class Director : public Current<Director> {
public:
    // The view

    bool hasView() const { return display_ != nullptr; }
    void openView(const std::string& title);
    void setSurfaceFormat(const SurfaceFormat& format) { surfaceFormat_ = format; }

    /// In pixels.
    Size frameSize() const;
    void setDesignResolution(Size size, ResolutionPolicy policy);
    Size designResolution() const { return designResolution_; }

    /// In design units. Both policies fill the frame, so the visible area starts at (0, 0).
    Size visibleSize() const { return visibleSize_; }

    /// The world point under a pixel of the display.
    Point toWorld(Point pixel) const;

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Logs the frames drawn, once a second.
    void setStatisticsShown(bool shown);

    /// While animation is stopped no time passes for scenes and nothing is drawn.
    bool isAnimating() const { return animating_; }
    void stopAnimation();
    void startAnimation();

    // Scenes. They change at the next frame boundary, and no touch is delivered from the request to the
    // end of the transition.

    /// Runs the first scene, or replaces the running one, which leaves when the transition has ended.
    void runScene(std::shared_ptr<Scene> scene, Transition transition = {});
    void pushScene(std::shared_ptr<Scene> scene, Transition transition = {});
    void popScene();

    /// During a transition, the scene that is coming in. Null before the first.
    std::shared_ptr<Scene> runningScene() const;
    bool isChangingScene() const { return !requests_.empty() || change_.has_value(); }

    // Notices

    /// Shows a node over every scene until it takes itself away. While one is there, input goes to the
    /// notices alone, and the latest one is offered each touch first.
    void showNotice(std::shared_ptr<Node> notice);
    bool showsNotice() const { return notices_ && !notices_->children().empty(); }
    /// What holds the notices, drawn after the scenes; null until the first.
    const std::shared_ptr<Scene>& notices() const { return notices_; }

    // Drawing

    using CaptureCompletion = std::function<void(bool succeeded, const std::string& file)>;

    /// Saves the next frame as a PNG; a relative name lies in the writable directory.
    void captureScreen(const std::string& file, CaptureCompletion completion);
    bool isCapturePending() const { return !captures_.empty(); }

    void requestRedraw() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    // Input, from the host. Locations are in world coordinates.

    void touch(TouchPhase phase, const Touch& touch);
    void cancelTouches() { touches_.cancelAll(); }
    void wheel(Point location, float notches);
    void releaseKey(Key key);
    void editText(const TextEvent& event);

    /// The node that typed text goes to, or null for none. The former one is told.
    void setTextFocus(const std::shared_ptr<Node>& node);
    std::shared_ptr<Node> textFocus() const { return textFocus_.lock(); }

    // The frame, driven by `Engine`.

    void advance(float dt);
    /// Does nothing when nothing visible has changed.
    void draw();
    /// Lets every scene leave and go.
    void end();

private:
    friend class Node;

    struct Request {
        enum class Kind { replace, push, pop };
        Kind kind;
        std::shared_ptr<Scene> scene;
        Transition transition;
    };
    struct Change {
        std::shared_ptr<Scene> outgoing;
        Transition transition;
        float elapsed = 0;
    };
    struct Capture {
        std::string file;
        CaptureCompletion completion;
    };

    bool takesInput() const;
    void changeScenes(float dt);
    void begin(Request request);
    void finishChange();
    void advanceNodes(float dt);
    void drawScenes(Canvas& canvas);
    static void collectKeyReceivers(const std::shared_ptr<Node>& node,
                                    std::vector<std::shared_ptr<Node>>& found);

    Display* display_ = nullptr;
    SurfaceFormat surfaceFormat_;
    Size designResolution_;
    Size visibleSize_;
    float frameInterval_ = 1.0F / 60;
    bool animating_ = true;
    bool needsRedraw_ = false;
    std::uint64_t framesDrawn_ = 0;
    std::vector<std::shared_ptr<Scene>> scenes_;
    std::deque<Request> requests_;
    std::optional<Change> change_;
    std::vector<std::weak_ptr<Node>> busyNodes_;
    std::vector<Capture> captures_;
    TouchDispatcher touches_;
    std::shared_ptr<Scene> notices_;
    std::weak_ptr<Node> textFocus_;
};

inline Director& director() {
    return Director::current();
}

}  // namespace engine
