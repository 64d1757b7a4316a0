#include <gtest/gtest.h>

#include "bridge/JniSupport.h"

namespace tavicard {
namespace {

JNIEnv attachedEnv{};

// The two forms that JNI headers give the call; each VM answers `status`.
struct DesktopVM {
    jint AttachCurrentThread(void** env, void* /*args*/) const {
        *env = &attachedEnv;
        return status;
    }
    jint status = JNI_OK;
};

struct PhoneVM {
    jint AttachCurrentThread(JNIEnv** env, void* /*args*/) const {
        *env = &attachedEnv;
        return status;
    }
    jint status = JNI_OK;
};

template <class VM>
class AttachingTest : public testing::Test {};

using HeaderForms = testing::Types<DesktopVM, PhoneVM>;
TYPED_TEST_SUITE(AttachingTest, HeaderForms);

TYPED_TEST(AttachingTest, GivesTheEnvironmentOrNoneWhenRefused) {
    TypeParam vm;
    EXPECT_EQ(attachCurrentThread(vm), &attachedEnv);
    vm.status = JNI_ERR;
    EXPECT_EQ(attachCurrentThread(vm), nullptr);
}

}  // namespace
}  // namespace tavicard
