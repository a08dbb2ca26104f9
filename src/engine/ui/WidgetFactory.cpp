#include "engine/ui/WidgetFactory.h"

#include <map>

namespace engine {
namespace {

/// Made on first use, because registrations run before `main`, in no fixed order.
std::map<std::string, WidgetRegistration::Creator>& creators() {
    static std::map<std::string, WidgetRegistration::Creator> table;
    return table;
}

}  // namespace

WidgetRegistration::WidgetRegistration(const std::string& className, Creator create) {
    creators()[className] = std::move(create);
}

std::shared_ptr<Widget> createWidget(const std::string& className) {
    const auto found = creators().find(className);
    return found == creators().end() ? nullptr : found->second();
}

}  // namespace engine
