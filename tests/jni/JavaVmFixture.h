#pragma once

#include <jni.h>

#include <string>

// One JVM per test process (a process can create only one), started on first use with
// -Xcheck:jni and the test classes on its class path. Everything the VM prints is captured.
namespace JavaVmFixture {
JavaVM* vm();
JNIEnv* env();
std::string takeVmOutput();
// Takes `host`'s calls recorded by the test host class (its static takeCalls()).
std::string takeHostCalls(jclass host);
}  // namespace JavaVmFixture
