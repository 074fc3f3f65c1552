/*
 * Keeps the VM and the host class for calls from any thread, and wraps the JNI steps around such a
 * call. A caller takes its environment from currentEnv, finds the method with staticMethod, makes
 * the call itself and then runs clearException. One mutex guards the two shared pointers, but only
 * while they are read or replaced, so detach must not run while another thread is still using the
 * class.
 */
#include "platform/android/JniBridge.h"

#include <mutex>

#include "engine/services/Log.h"
#include "platform/android/Utf.h"

namespace {
std::mutex bridgeMutex;
JavaVM* javaVm = nullptr;
jclass host = nullptr;

// A thread the bridge attached is detached when it ends, so the VM does not wait for it.
struct AttachedThread {
    JavaVM* vm = nullptr;
    // vm is set only on threads that currentEnv attached. A thread that came from Java keeps null
    // here, because it is not ours to detach.
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;
}  // namespace

namespace JniBridge {

void attach(JavaVM* vm, JNIEnv* env, jclass hostClass) {
    std::lock_guard<std::mutex> lock(bridgeMutex);
    if (host) env->DeleteGlobalRef(host);
    javaVm = vm;
    // A local reference is valid on one thread and ends with the native call that made it; the
    // global one outlives both.
    host = hostClass ? static_cast<jclass>(env->NewGlobalRef(hostClass)) : nullptr;
}

void detach() {
    std::lock_guard<std::mutex> lock(bridgeMutex);
    if (host && javaVm) {
        JNIEnv* env = nullptr;
        // Asks the VM directly: currentEnv would lock bridgeMutex a second time on this thread and
        // hang.
        if (javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
            env->DeleteGlobalRef(host);
    }
    host = nullptr;
    javaVm = nullptr;
}

bool isAttached() {
    std::lock_guard<std::mutex> lock(bridgeMutex);
    return javaVm && host;
}

JNIEnv* currentEnv() {
    JavaVM* vm;
    {
        std::lock_guard<std::mutex> lock(bridgeMutex);
        vm = javaVm;
    }
    // From here on the lock is released, so attaching a thread does not hold up others.
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            engine::log("JniBridge: cannot attach this thread to the VM");
            return nullptr;
        }
        attachedThread.vm = vm;
        return env;
    }
    return state == JNI_OK ? env : nullptr;
}

jclass hostClass() {
    std::lock_guard<std::mutex> lock(bridgeMutex);
    return host;
}

jmethodID staticMethod(JNIEnv* env, const char* name, const char* signature) {
    jclass cls = hostClass();
    if (!env || !cls) return nullptr;
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (!method && env->ExceptionCheck()) env->ExceptionClear();
    return method;
}

jstring newString(JNIEnv* env, const std::string& utf8) {
    std::u16string units = Utf::utf8ToUtf16(utf8);
    // The length counts UTF-16 units, so an emoji counts as two.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
    if (!text) env->ExceptionClear();
    return text;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    // Copied by length, as the VM need not end the array with a zero, and before the release makes
    // chars invalid.
    std::u16string units(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return Utf::utf16ToUtf8(units);
}

void clearException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    engine::log("JniBridge: %s threw; its result is ignored", method);
}

}  // namespace JniBridge
