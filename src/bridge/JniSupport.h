#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace tavicard {

/// Deletes the local references made during its life. A native thread never returns to Java, so
/// nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();

    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

/// Attaches the calling thread to `vm` and answers its environment, or null when the VM refuses.
/// The desktop's JNI header takes the environment as `void**`, a phone's as `JNIEnv**`; this
/// compiles against either.
template <class VM>
JNIEnv* attachCurrentThread(VM& vm) {
    struct Out {
        JNIEnv*& env;
        operator JNIEnv**() const { return &env; }
        operator void**() const { return reinterpret_cast<void**>(&env); }
    };
    JNIEnv* env = nullptr;
    return vm.AttachCurrentThread(Out{env}, nullptr) == JNI_OK ? env : nullptr;
}

/// Clears a pending Java exception and tells whether there was one.
bool clearException(JNIEnv* env);

/// Standard UTF-8, not the JNI's modified form. A null string gives an empty text.
std::string jstring2string(JNIEnv* env, jstring text);

/// Takes any bytes: those that are not UTF-8 become replacement characters. Null when the VM is
/// out of memory.
jstring string2jstring(JNIEnv* env, std::string_view text);

}  // namespace tavicard
