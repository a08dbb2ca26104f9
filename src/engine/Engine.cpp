/*
 * Drives the application, the director and the store through launch, frames and background
 * changes. Each of these ends in a commit, so what the application writes during one call is
 * stored together.
 */
#include "engine/Engine.h"

#include <exception>

namespace engine {

Engine::Engine(Host& host, const Folders& folders) : runtime_(host), files_(folders.assets, folders.data) {
    if (!folders.data.empty()) store_.emplace(folders.data);
}

// The commit comes last, so that it takes in whatever the scenes and the application still write
// as they end.
Engine::~Engine() {
    director_.end();
    application_.reset();
    runtime_.shutDown();
    // An exception may have come between two writes that belong together.
    if (store_ && std::uncaught_exceptions() == 0) store_->commitBeforeClosing();
}

bool Engine::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    director_.setSurfaceFormat(application_->surfaceFormat());
    const bool launched = application_->onLaunched();
    // Commits even when the application gave up.
    commit();
    return launched;
}

void Engine::enterBackground() {
    // A repeated notice from the host must not reach the application twice.
    if (inBackground_) return;
    inBackground_ = true;
    director_.cancelTouches();
    if (application_) application_->onEnteredBackground();
    commit();
}

void Engine::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (application_) application_->onEnteringForeground();
    commit();
    director_.requestRedraw();
}

void Engine::commit() {
    if (store_) store_->commit();
}

void Engine::step(float dt) {
    runtime_.runPostedWork();
    // Posted work runs regardless; timers and actions stand still while nothing animates.
    if (director_.isAnimating()) {
        runtime_.scheduler.advance(dt);
        director_.advance(dt);
    }
    commit();
}

void Engine::frame(float dt) {
    step(dt);
    director_.draw();
}

}  // namespace engine
