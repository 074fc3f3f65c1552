/*
 * Forwards the game's platform requests to static Java methods of the host class. The operations
 * go through a few call helpers, which take the thread's environment, look the method up by name
 * and JNI signature, call it and clear whatever it threw. Text goes out as a temporary Java string
 * and comes back as a UTF-8 copy. Only the unique ID is kept; the other getters ask Java again
 * each time. The bridge has to be attached before an object is made, because the constructor
 * already calls Java.
 */
#include "platform/android/ExtrasImplAndroid.h"

#include "platform/android/JniBridge.h"

namespace {

// Local references made for one call, released when it ends whatever path it takes.
class LocalString {
  public:
    // ref is null when the Java string could not be made; the helpers then still make the call,
    // with a null argument.
    LocalString(JNIEnv* env, const std::string& text)
        : env(env), ref(JniBridge::newString(env, text)) {}
    ~LocalString() {
        // A thread attached from native code has no Java caller to return to, so its local
        // references would pile up until it detaches.
        if (ref) env->DeleteLocalRef(ref);
    }
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;
    operator jstring() const { return ref; }

  private:
    JNIEnv* env;
    jstring ref;
};

// The arguments travel through C varargs, so each must have exactly the type its signature letter
// names: jint for I, jlong for J. The compiler cannot check this, and a mismatch would hand Java
// garbage.
template <typename... Args>
void callVoid(const char* name, const char* signature, Args... args) {
    JNIEnv* env = JniBridge::currentEnv();
    jmethodID method = JniBridge::staticMethod(env, name, signature);
    // This also covers a thread without an environment, since staticMethod answers a null env with
    // nullptr. Nothing may use env before this test.
    if (!method) return;
    env->CallStaticVoidMethod(JniBridge::hostClass(), method, args...);
    JniBridge::clearException(env, name);
}

void callVoidWithText(const char* name, const char* signature, const std::string& text) {
    JNIEnv* env = JniBridge::currentEnv();
    jmethodID method = JniBridge::staticMethod(env, name, signature);
    if (!method) return;
    LocalString arg(env, text);
    env->CallStaticVoidMethod(JniBridge::hostClass(), method, static_cast<jstring>(arg));
    JniBridge::clearException(env, name);
}

// The text comes first and extra second, in the order of the signature. Callers cast extra to its
// JNI type, for the same varargs reason as in callVoid.
template <typename Extra>
void callVoidWithTextAnd(const char* name, const char* signature, const std::string& text,
                         Extra extra) {
    JNIEnv* env = JniBridge::currentEnv();
    jmethodID method = JniBridge::staticMethod(env, name, signature);
    if (!method) return;
    LocalString arg(env, text);
    env->CallStaticVoidMethod(JniBridge::hostClass(), method, static_cast<jstring>(arg), extra);
    JniBridge::clearException(env, name);
}

// The fallback stands in for a missing method or a thrown exception. A null returned by Java is
// not a failure: toString turns it into "".
std::string callText(const char* name, const std::string& fallback) {
    JNIEnv* env = JniBridge::currentEnv();
    jmethodID method = JniBridge::staticMethod(env, name, "()Ljava/lang/String;");
    if (!method) return fallback;
    auto result = static_cast<jstring>(env->CallStaticObjectMethod(JniBridge::hostClass(), method));
    // Checked before result is used, because the return value of a call that threw means nothing.
    if (env->ExceptionCheck()) {
        JniBridge::clearException(env, name);
        return fallback;
    }
    std::string text = JniBridge::toString(env, result);
    if (result) env->DeleteLocalRef(result);
    return text;
}

// A false from Java, a missing method and an exception all look the same to the caller: false.
bool callBool(const char* name, const char* signature) {
    JNIEnv* env = JniBridge::currentEnv();
    jmethodID method = JniBridge::staticMethod(env, name, signature);
    if (!method) return false;
    jboolean result = env->CallStaticBooleanMethod(JniBridge::hostClass(), method);
    if (env->ExceptionCheck()) {
        JniBridge::clearException(env, name);
        return false;
    }
    return result == JNI_TRUE;
}

bool callBoolWithText(const char* name, const std::string& text) {
    JNIEnv* env = JniBridge::currentEnv();
    jmethodID method = JniBridge::staticMethod(env, name, "(Ljava/lang/String;)Z");
    if (!method) return false;
    LocalString arg(env, text);
    jboolean result =
        env->CallStaticBooleanMethod(JniBridge::hostClass(), method, static_cast<jstring>(arg));
    if (env->ExceptionCheck()) {
        JniBridge::clearException(env, name);
        return false;
    }
    return result == JNI_TRUE;
}

ExtrasImpl* createAndroidExtras(Extras* owner) {
    return new ExtrasImplAndroid(owner);
}

}  // namespace

// Registers the function without creating an object. JNI_OnLoad calls this after
// JniBridge::attach, so that an object made later finds the host class.
void useAndroidExtras() {
    setExtrasFactory(&createAndroidExtras);
}

// The ID is asked for once, here. If the call fails at this moment, the default ID stays for the
// life of the object, even if the host could answer later.
ExtrasImplAndroid::ExtrasImplAndroid(Extras* owner)
    : owner(owner), uniqueId(callText("getUniqueID", Extras::kDefaultUniqueId)) {}

std::string ExtrasImplAndroid::getUniqueID() {
    return uniqueId;
}
std::string ExtrasImplAndroid::getVersion() {
    return callText("getVersion", "1.0");
}
std::string ExtrasImplAndroid::getGmt() {
    return callText("getGmt", "1.0.0");
}
std::string ExtrasImplAndroid::getCountry() {
    return callText("getCountry", "");
}
bool ExtrasImplAndroid::isEU() {
    return callBool("isEU", "()Z");
}
void ExtrasImplAndroid::doVibrate() {
    callVoid("doVibratePhone", "()V");
}
void ExtrasImplAndroid::loadAds(int type) {
    // The type number is handed to Java as it is; no value is checked or refused on this side.
    callVoid("loadAd", "(I)V", static_cast<jint>(type));
}
void ExtrasImplAndroid::showAds(int type) {
    callVoid("showAd", "(I)V", static_cast<jint>(type));
}
void ExtrasImplAndroid::hideAds(int type) {
    callVoid("hideAd", "(I)V", static_cast<jint>(type));
}
void ExtrasImplAndroid::signInUser() {
    callVoid("signInUser", "()V");
}
void ExtrasImplAndroid::signOutUser() {
    callVoid("signOutUser", "()V");
}
void ExtrasImplAndroid::showAllAchievements() {
    callVoid("showAllAchievements", "()V");
}
void ExtrasImplAndroid::showAllLeaderboards() {
    callVoid("showAllLeaderboards", "()V");
}
void ExtrasImplAndroid::unlockAchievementThis(std::string id) {
    callVoidWithText("unlockAchievementThis", "(Ljava/lang/String;)V", id);
}
void ExtrasImplAndroid::incrementAchievementThis(std::string id, int steps) {
    callVoidWithTextAnd("incrementAchievementThis", "(Ljava/lang/String;I)V", id,
                        static_cast<jint>(steps));
}
void ExtrasImplAndroid::updateLeaderboardThis(std::string id, long score) {
    // C++ long (32 bits on the older devices) widened to Java's 64-bit long, never narrowed.
    callVoidWithTextAnd("updateLeaderboardThis", "(Ljava/lang/String;J)V", id,
                        static_cast<jlong>(score));
}
void ExtrasImplAndroid::showShareContent(std::string text, long value) {
    callVoidWithTextAnd("showShareContent", "(Ljava/lang/String;J)V", text,
                        static_cast<jlong>(value));
}
void ExtrasImplAndroid::openAppStore() {
    callVoid("openAppStore", "()V");
}
void ExtrasImplAndroid::openDeveloperAccount() {
    callVoid("openDeveloperAccount", "()V");
}
void ExtrasImplAndroid::showFBPage() {
    callVoid("showFBPage", "()V");
}
void ExtrasImplAndroid::showTwitterPage() {
    callVoid("showTwitterPage", "()V");
}
void ExtrasImplAndroid::openCamera() {
    callVoid("openCamera", "()V");
}
void ExtrasImplAndroid::openGallery() {
    callVoid("openGallery", "()V");
}
bool ExtrasImplAndroid::checkPermission(std::string name) {
    // A failed call gives false too, so a permission whose state is unknown counts as not granted.
    return callBoolWithText("checkPermission", name);
}
void ExtrasImplAndroid::requestPermission(std::string name) {
    // Nothing comes back from this call, not even whether the host has such a method.
    callVoidWithText("requestPermission", "(Ljava/lang/String;)V", name);
}
void ExtrasImplAndroid::displayToastMessage(std::string text) {
    callVoidWithText("displayToastMessage", "(Ljava/lang/String;)V", text);
}
void ExtrasImplAndroid::kochavaTracting(std::string event) {
    callVoidWithText("kochavaTracting", "(Ljava/lang/String;)V", event);
}
