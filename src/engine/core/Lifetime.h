#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A member that lets an object hand out completions which do nothing once it has gone:
///
///     http.send(request, lifetime_.guard([this](const HttpResponse& reply) { ... }));
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto guard(Callback callback) const {
        return
            [alive = std::weak_ptr<const bool>(token_), callback = std::move(callback)](auto&&... arguments) {
                if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
            };
    }

private:
    std::shared_ptr<const bool> token_ = std::make_shared<bool>();
};

}  // namespace engine
