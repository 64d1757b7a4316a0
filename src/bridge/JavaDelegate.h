#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <jni.h>

#include "engine/core/Singleton.h"

namespace tavicard {

/// The Java object that serves the game's requests.
class JavaDelegate : public engine::Singleton<JavaDelegate> {
public:
    /// What can cross the bridge; `std::monostate` stands for void.
    using Value = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

    /// Keeps `delegate` in place of the one before.
    void set(JNIEnv* env, jobject delegate);

    /// Calls the method whose Java types match `Result` (void, bool or std::string) and `Args`;
    /// an enum travels as an int. With no delegate, or when the method is missing or throws, the
    /// answer is false or an empty text, and no exception stays pending.
    template <class Result = void, class... Args>
    Result call(const char* method, Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            tryCall<std::monostate>(method, args...);
        } else {
            return tryCall<Result>(method, args...).value_or(Result());
        }
    }

    /// As `call`, but answers nothing when the call fails.
    template <class Result, class... Args>
    std::optional<Result> tryCall(const char* method, Args... args) const {
        static_assert(!std::is_arithmetic_v<Result> || std::is_same_v<Result, bool>);
        Value result = Result();
        if (!invoke(method, {toValue(args)...}, result)) return std::nullopt;
        return std::get<Result>(std::move(result));
    }

private:
    template <class T>
    static Value toValue(T argument) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(argument);
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            return std::string(argument);
        } else {
            return argument;
        }
    }

    /// `result` comes in holding the type that the method returns.
    bool invoke(const char* method, std::initializer_list<Value> arguments, Value& result) const;
    JNIEnv* attachThread() const;

    JavaVM* javaVM_ = nullptr;
    jobject delegateObject_ = nullptr;
};

}  // namespace tavicard
