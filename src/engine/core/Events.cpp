#include "engine/core/Events.h"

#include <vector>

#include "engine/core/Singleton.h"

namespace engine {

struct Subscription::Listener {
    std::string name;
    EventHandler handler;
};

namespace {

struct Listeners : Singleton<Listeners> {
    std::vector<std::weak_ptr<Subscription::Listener>> all;
};

}  // namespace

Subscription listen(std::string_view name, EventHandler handler) {
    auto& all = Listeners::getInstance().all;
    std::erase_if(all, [](const auto& listener) { return listener.expired(); });
    auto listener = std::make_shared<Subscription::Listener>(
        Subscription::Listener{std::string(name), std::move(handler)});
    all.push_back(listener);
    return Subscription(std::move(listener));
}

void dispatch(std::string_view name, std::span<const std::uint8_t> data) {
    const auto snapshot = Listeners::getInstance().all;
    for (const auto& entry : snapshot) {
        const auto listener = entry.lock();
        if (listener && listener->name == name) listener->handler({name, data});
    }
}

}  // namespace engine
