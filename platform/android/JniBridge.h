#pragma once

#include <jni.h>

#include <string>

// The link to the Java side: the VM and the host activity class, and calls of its static
// methods that tolerate a missing method (the call does nothing, the caller keeps its default).
namespace JniBridge {

// Remembers the VM and takes a global reference to `hostClass`; replaces an earlier one.
void attach(JavaVM* vm, JNIEnv* env, jclass hostClass);
void detach();
bool isAttached();

// The calling thread's environment, attaching the thread to the VM when it is not yet.
JNIEnv* currentEnv();

// The static method `name` of the host class with the JNI signature `signature`, or nullptr
// (with the lookup's pending exception cleared) when the class has none.
jmethodID staticMethod(JNIEnv* env, const char* name, const char* signature);
jclass hostClass();

// Java strings are UTF-16; ours are UTF-8. Converting ourselves (rather than through the
// "modified UTF-8" calls) keeps characters outside the basic plane, such as emoji in a
// player's name, intact both ways. Invalid UTF-8 bytes become U+FFFD.
// A new local reference the caller deletes; nullptr (nothing pending) when out of memory.
jstring newString(JNIEnv* env, const std::string& utf8);
// A Java string's text; "" for null. Does not release `text`.
std::string toString(JNIEnv* env, jstring text);

// Clears and logs an exception the host method left pending, so the next JNI call is legal.
void clearException(JNIEnv* env, const char* method);

}  // namespace JniBridge
