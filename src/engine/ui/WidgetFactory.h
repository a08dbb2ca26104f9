#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Enters a class of widgets under a name, by which layout data can create it. Define one at namespace
/// scope beside the class.
struct WidgetRegistration {
    using Creator = std::function<std::shared_ptr<Widget>()>;

    WidgetRegistration(const std::string& className, Creator create);
};

/// Null for a name that no class has been entered under.
std::shared_ptr<Widget> createWidget(const std::string& className);

}  // namespace engine
