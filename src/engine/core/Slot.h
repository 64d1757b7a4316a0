#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <class Signature>
class Slot;

/// A callback that may be empty, and may be emptied or replaced while it runs. Calling an empty
/// slot does nothing and answers a default value.
template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Slot& operator=(Function function) {
        function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
        return *this;
    }

    Result operator()(Args... args) const {
        const auto running = function_;
        return running ? (*running)(std::forward<Args>(args)...) : Result();
    }

    explicit operator bool() const { return function_ != nullptr; }

private:
    std::shared_ptr<Function> function_;
};

}  // namespace engine
