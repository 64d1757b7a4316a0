/*
 * Delivers named events synchronously to the handlers listening for them. The registry holds only
 * weak pointers, so the Subscription handed to the caller is what keeps a listener alive. Entries
 * whose listener has ended stay in the list until the next listen sweeps them out.
 */
#include "engine/core/Events.h"

#include <vector>

#include "engine/core/Singleton.h"

namespace engine {

struct Subscription::Listener {
    std::string name;
    std::shared_ptr<EventHandler> handler;
};

namespace {

struct Listeners : Singleton<Listeners> {
    std::vector<std::weak_ptr<Subscription::Listener>> all;
};

// A dispatch keeps only the handler alive, so a listener that ends itself is gone at once.
std::shared_ptr<EventHandler> handlerOf(const std::weak_ptr<Subscription::Listener>& entry,
                                        std::string_view name) {
    const auto listener = entry.lock();
    return listener && listener->name == name ? listener->handler : nullptr;
}

}  // namespace

Subscription listen(std::string_view name, EventHandler handler) {
    auto& all = Listeners::getInstance().all;
    std::erase_if(all, [](const auto& listener) { return listener.expired(); });
    auto listener = std::make_shared<Subscription::Listener>(Subscription::Listener{
        std::string(name), std::make_shared<EventHandler>(std::move(handler))});
    all.push_back(listener);
    return Subscription(std::move(listener));
}

void dispatch(std::string_view name, std::span<const std::uint8_t> data) {
    // A copy, because a handler may call listen, which erases from and appends to the live list.
    const auto snapshot = Listeners::getInstance().all;
    for (const auto& entry : snapshot) {
        // Looked up entry by entry, so a listener ended by an earlier handler of this same
        // dispatch is skipped.
        if (const auto handler = handlerOf(entry, name)) (*handler)({name, data});
    }
}

}  // namespace engine
