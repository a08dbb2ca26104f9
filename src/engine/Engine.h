#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

struct Folders {
    std::filesystem::path assets;
    /// Without one, nothing is stored: for a program that only shows something.
    std::filesystem::path data;
};

/// The whole layer, for whoever hosts it. One runs at a time, and the host outlives it.
class Engine {
public:
    /// Throws `std::runtime_error` when the data folder cannot be used.
    Engine(Host& host, const Folders& folders);
    ~Engine();

    /// False when the application gave up.
    bool launch(std::unique_ptr<Application> application);

    /// Each does nothing when the application is already there.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// A frame up to its draw, after the host has delivered its input to the director: posted work,
    /// timers and actions, and the commit of the store.
    void step(float dt);

    /// `step`, then the draw.
    void frame(float dt);

private:
    void commit();

    Runtime runtime_;
    Files files_;
    std::optional<KeyValueStore> store_;
    Director director_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

}  // namespace engine
