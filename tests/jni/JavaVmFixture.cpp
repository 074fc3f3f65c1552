/*
 * Runs a single JVM for the whole test process and hands out its environment. What the VM prints
 * arrives through a hook and gathers in one string under a mutex; takeVmOutput() swaps that string
 * out, so a caller sees just the text since the last take. Calls recorded by a host class are
 * fetched the same way, through its own Java method.
 */
#include "JavaVmFixture.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/android/JniBridge.h"

// The VM handles its own SIGSEGV (null checks, safepoints); the sanitizer must let it.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}

namespace {
std::mutex outputMutex;
std::string output;

jint JNICALL captureVmOutput(FILE*, const char* format, va_list args) {
    char line[2048];
    int written = vsnprintf(line, sizeof line, format, args);
    // The VM may print from its own threads, so the shared string changes under the lock.
    std::lock_guard<std::mutex> lock(outputMutex);
    output += line;
    return written;
}

JavaVM* createVm() {
    static std::string classPath =
        std::string("-Djava.class.path=") + JNI_TEST_CLASSES "/full:" JNI_TEST_CLASSES "/support";
    JavaVMOption options[4] = {};
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&captureVmOutput);
    options[3].optionString = const_cast<char*>("-Xrs");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 4;
    args.options = options;
    // An option the VM doesn't know makes creation fail, instead of quietly running without the
    // JNI checks or the print hook.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "cannot create the JVM\n");
        std::abort();
    }
    return vm;
}
}  // namespace

namespace JavaVmFixture {

JavaVM* vm() {
    static JavaVM* instance = createVm();
    return instance;
}

JNIEnv* env() {
    JNIEnv* result = nullptr;
    // GetEnv leaves null for a thread that is not attached; the thread that created the VM is
    // attached.
    vm()->GetEnv(reinterpret_cast<void**>(&result), JNI_VERSION_1_6);
    return result;
}

std::string takeVmOutput() {
    std::lock_guard<std::mutex> lock(outputMutex);
    std::string text;
    text.swap(output);
    return text;
}

std::string takeHostCalls(jclass host) {
    JNIEnv* e = env();
    jmethodID take = e->GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(host, take));
    std::string calls = JniBridge::toString(e, text);
    // Freed at once, because the leak test calls this inside its small local frame.
    e->DeleteLocalRef(text);
    return calls;
}

}  // namespace JavaVmFixture
