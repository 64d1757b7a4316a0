/*
 * Keeps one destroy function per living singleton, in the order their constructors finished, and
 * runs them from the back.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::atSingletonsEnd(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        // Removed before the call, since a destructor may create a singleton and so append here.
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace engine
