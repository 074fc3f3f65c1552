// The native methods of the host activity class and the library's load hook. The class name
// (with its package) is a setting of the build; CMake turns it into the exported names.

#include <jni.h>

#include "app/HostCallbacks.h"
#include "engine/services/Log.h"
#include "platform/android/ExtrasImplAndroid.h"
#include "platform/android/JniBridge.h"

#define ZARNOVI_JNI_JOIN(prefix, name) prefix##name
#define ZARNOVI_JNI_NAME(prefix, name) ZARNOVI_JNI_JOIN(prefix, name)
#define ZARNOVI_NATIVE(name) ZARNOVI_JNI_NAME(ZARNOVI_JNI_PREFIX, name)

extern "C" {

JNIEXPORT void JNICALL ZARNOVI_NATIVE(setUserAvatar)(JNIEnv*, jclass) {
    HostCallbacks::setUserAvatar();
}

JNIEXPORT void JNICALL ZARNOVI_NATIVE(addCashBagPoint)(JNIEnv*, jclass) {
    HostCallbacks::addCashBagPoint();
}

JNIEXPORT void JNICALL ZARNOVI_NATIVE(btnEnable)(JNIEnv*, jclass) {
    HostCallbacks::btnEnable();
}

JNIEXPORT void JNICALL ZARNOVI_NATIVE(loadRewardedVideoAds)(JNIEnv*, jclass) {
    HostCallbacks::loadRewardedVideoAds();
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Found here, on the loading thread, because the host's class loader is not reachable
    // from threads the library attaches later.
    jclass host = env->FindClass(ZARNOVI_HOST_CLASS);
    if (!host) {
        env->ExceptionClear();
        engine::log("JNI_OnLoad: host class %s not found; host calls keep their defaults",
                    ZARNOVI_HOST_CLASS);
    }
    JniBridge::attach(vm, env, host);
    if (host) env->DeleteLocalRef(host);
    useAndroidExtras();
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    setExtrasFactory(nullptr);
    JniBridge::detach();
}

}  // extern "C"
