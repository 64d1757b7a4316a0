#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A named announcement. Its data is valid only during the dispatch.
struct Event {
    std::string_view name;
    std::span<const std::uint8_t> data;
};

using EventHandler = std::function<void(const Event&)>;

/// Keeps a listener alive: destroying, replacing or resetting it stops the listening, also from
/// inside the handler.
class Subscription {
public:
    struct Listener;

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void reset() { listener_.reset(); }
    explicit operator bool() const { return listener_ != nullptr; }

private:
    std::shared_ptr<Listener> listener_;
};

[[nodiscard]] Subscription listen(std::string_view name, EventHandler handler);

/// Calls the listeners of `name` at once, oldest first. One added meanwhile is not called.
void dispatch(std::string_view name, std::span<const std::uint8_t> data = {});

}  // namespace engine
