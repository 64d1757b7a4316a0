/*
 * Calls methods of one Java object by name. The C++ values of a call decide its JNI signature, and
 * the alternative that the result holds on entry decides the return type. Each call attaches the
 * thread, opens a frame for local references, looks the method up and stores the converted answer
 * in the result.
 */
#include "bridge/JavaDelegate.h"

#include <array>
#include <vector>

#include "bridge/JniSupport.h"
#include "engine/core/Log.h"

namespace tavicard {
namespace {

using Value = JavaDelegate::Value;

// In the order of Value's alternatives.
constexpr std::array kTypeCodes{"V", "Z", "I", "J", "Ljava/lang/String;"};
static_assert(kTypeCodes.size() == std::variant_size_v<Value>);

// A bool and an int with a text result give "(ZI)Ljava/lang/String;", and no arguments with a void
// result give "()V".
std::string signatureOf(std::initializer_list<Value> arguments, const Value& result) {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += kTypeCodes[argument.index()];
    return signature + ")" + kTypeCodes[result.index()];
}

struct ToJava {
    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    // The new string is a local reference, which the frame opened in invoke releases.
    jvalue operator()(const std::string& text) const { return {.l = string2jstring(env, text)}; }

    JNIEnv* env;
};

std::vector<jvalue> toJava(JNIEnv* env, std::initializer_list<Value> arguments) {
    std::vector<jvalue> values;
    for (const Value& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
    return values;
}

/// False when the method threw.
bool callMethod(JNIEnv* env, jobject object, jmethodID method, const jvalue* arguments,
                Value& result) {
    // Only texts and bools have a branch of their own; the static_assert in tryCall keeps the
    // integer types from reaching the void call.
    if (std::holds_alternative<std::string>(result)) {
        const jobject text = env->CallObjectMethodA(object, method, arguments);
        // The exception has to be cleared before the text is converted, since most JNI functions
        // must not be called while one is pending.
        if (clearException(env)) return false;
        result = jstring2string(env, static_cast<jstring>(text));
    } else if (std::holds_alternative<bool>(result)) {
        result = env->CallBooleanMethodA(object, method, arguments) != JNI_FALSE;
    } else {
        env->CallVoidMethodA(object, method, arguments);
    }
    return !clearException(env);
}

}  // namespace

void JavaDelegate::set(JNIEnv* env, jobject delegate) {
    env->GetJavaVM(&javaVM_);
    if (delegateObject_) env->DeleteGlobalRef(delegateObject_);
    // The reference passed in is valid only during the native call, so a global one is needed to
    // keep the object.
    delegateObject_ = env->NewGlobalRef(delegate);
}

bool JavaDelegate::invoke(const char* method, std::initializer_list<Value> arguments,
                          Value& result) const {
    JNIEnv* env = attachThread();
    if (!env) return false;
    const LocalFrame frame(env);

    const jmethodID id = env->GetMethodID(env->GetObjectClass(delegateObject_), method,
                                          signatureOf(arguments, result).c_str());
    // A missing method leaves a NoSuchMethodError pending and ends the call here, without the log
    // line below.
    if (clearException(env)) return false;
    if (callMethod(env, delegateObject_, id, toJava(env, arguments).data(), result)) return true;
    engine::log("LBPaymentManager: {} threw an exception", method);
    return false;
}

JNIEnv* JavaDelegate::attachThread() const {
    return javaVM_ && delegateObject_ ? attachCurrentThread(*javaVM_) : nullptr;
}

}  // namespace tavicard
