/*
 * Converts text between UTF-8 and Java strings, and keeps local references and pending exceptions
 * under control. Text bound for Java is decoded and rebuilt as UTF-16, while text from Java is
 * encoded by Java's own String.getBytes and copied out. A failed conversion clears its exception
 * and yields null or an empty text.
 */
#include "bridge/JniSupport.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace tavicard {
namespace {

constexpr jint kFrameCapacity = 8;

constexpr char32_t kFirstOfTwoUnits = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

std::vector<jchar> toUtf16(std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t code : engine::utf8::decode(text)) {
        if (code < kFirstOfTwoUnits) {
            units.push_back(static_cast<jchar>(code));
        } else {
            // U+1F600 has the offset 0xF600, which splits into 0x3D and 0x200 and gives the units
            // 0xD83D and 0xDE00.
            const char32_t offset = code - kFirstOfTwoUnits;
            units.push_back(static_cast<jchar>(kHighSurrogate + offset / kSurrogateCount));
            units.push_back(static_cast<jchar>(kLowSurrogate + offset % kSurrogateCount));
        }
    }
    return units;
}

jbyteArray utf8BytesOf(JNIEnv* env, jstring text) {
    const jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    if (clearException(env)) return nullptr;
    const jobject bytes = env->CallObjectMethod(text, getBytes, string2jstring(env, "UTF-8"));
    return clearException(env) ? nullptr : static_cast<jbyteArray>(bytes);
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env)
    : env_(env), pushed_(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
    // A failed push leaves an OutOfMemoryError pending, which would stand in the way of the JNI
    // calls that follow.
    if (!pushed_) clearException(env);
}

LocalFrame::~LocalFrame() {
    // Popping without a successful push would remove a frame that belongs to the caller.
    if (pushed_) env_->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string jstring2string(JNIEnv* env, jstring text) {
    if (!text) return {};
    // Releases the class, the charset name and the byte array; the result is a C++ copy and
    // outlasts them.
    const LocalFrame frame(env);
    const jbyteArray bytes = utf8BytesOf(env, text);
    if (!bytes) return {};

    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring string2jstring(JNIEnv* env, std::string_view text) {
    // NewStringUTF wants modified UTF-8, and may abort the VM over an emoji or a stray byte.
    const std::vector<jchar> units = toUtf16(text);
    const jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    return clearException(env) ? nullptr : result;
}

}  // namespace tavicard
