#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace tessaroune {

/// The first scene of every run. It shows its picture for three seconds, then fades to the opening on a
/// first run and to the home scene on every later one.
class SplashScene : public engine::Scene {
public:
    static std::shared_ptr<SplashScene> create();

    SplashScene();

private:
    void onEnter() override;
    void onExit() override;

    static void gotoOpening();
    static void gotoTitle();
};

}  // namespace tessaroune
