/*
 * Sends the sign-up and account requests and turns two of the replies, sign-up and user
 * information, into session state and listener calls. A sign-up request goes out while the
 * connection is not yet signed up; signupEventCall then moves connectionState to 2 on success,
 * which opens the other requests here. Until then those return without sending anything or telling
 * a listener.
 */
#include "engine/services/FileUtils.h"
#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"
#include "net/detail/WireData.h"

namespace {

// The members both kinds of sign-up share.
wire::Data signupData(SEngineIO& engine, const std::string& userName, const std::string& email) {
    // Without a signupFacts function, default-constructed facts fill the country, consent and push
    // id members. The device id is sent only in its hashed form.
    const NetSettings& settings = SEngineIO::settings();
    const NetSettings::SignupFacts facts =
        settings.signupFacts ? settings.signupFacts() : NetSettings::SignupFacts{};
    wire::Data data;
    data["ak"] = wire::text(settings.appKey);
    data["country_code"] = wire::text(facts.countryCode);
    data["det"] = wire::text("ANDROID");
    data["dids"] = wire::text(engine.encryptHash256(settings.deviceId));
    data["email"] = wire::text(email);
    data["isConsent"] = wire::number(facts.consent);
    data["pushid"] = wire::text(facts.pushId);
    data["uname"] = wire::text(userName);
    data["vno"] = wire::text(settings.version);
    return data;
}

}  // namespace

// No isSignedUp check here: onConnect calls this while connectionState is still 1, and the check
// would block the sign-up itself.
void SEngineIO::createGuestUser(std::string userName, std::string email) {
    wire::Data data = signupData(*this, userName, email);
    data["enc_fbid"] = wire::text("-");
    data["fbid"] = wire::text("-");
    data["oft"] = wire::text("vemq");
    data["ut"] = wire::text("GUEST");
    send("SIGNUP", wire::dataText(std::move(data)));
}

void SEngineIO::createFBUser(std::string userName, std::string email, std::string token,
                             std::string facebookId) {
    wire::Data data = signupData(*this, userName, email);
    // The Facebook id goes out twice, hashed here and as plain text in fbid.
    data["enc_fbid"] = wire::text(encryptHash256(facebookId));
    data["fbid"] = wire::text(facebookId);
    data["oft"] = wire::text(token);
    data["ut"] = wire::text("FACEBOOK");
    send("SIGNUP", wire::dataText(std::move(data)));
}

void SEngineIO::getUserInfo(std::string userId) {
    if (!isSignedUp()) return;
    send("GUI", wire::dataText({{"uid", wire::text(userId)}}));
}

void SEngineIO::changeUserName(std::string name) {
    if (!isSignedUp()) return;
    // The new name sits one level down, as uname inside a fields object.
    wire::Data fields{{"uname", wire::text(name)}};
    send("UUI", wire::dataText({{"fields", picojson::value(fields)}}));
}

void SEngineIO::deleteSelf() {
    if (isSignedUp()) send("DELETE_SELF", "{}");
}

void SEngineIO::getTopUser() {
    if (isSignedUp()) send("TOP_USER", "{}");
}

void SEngineIO::getLevelInfo() {
    if (isSignedUp()) send("LI", "{}");
}

void SEngineIO::signupEventCall(int status, Document& message) {
    if (status != 0) {
        // Back to 0, so the guarded requests stay blocked after a refused sign-up.
        connectionState = 0;
        call(signupListener, 1, message);
        return;
    }
    const json::Value* data = json::member(message, "data");
    // Set before the listener runs, so the listener can send guarded requests straight away.
    connectionState = 2;
    myUserId = json::asString(json::member(data, "_id"));
    if (isGuestLogin) {
        setProfilePhoto(engine::FileUtils::getInstance().getWritablePath() + "guest_profile.png");
    }
    if (!signupListener) return;
    // A reply without chips leaves myChips as it was.
    if (const json::Value* chips = json::member(data, "chips")) myChips = json::asInt(chips);
    if (const json::Value* id = json::member(data, "_id")) myUserId = json::asString(id);
    call(signupListener, 0, message);
}

void SEngineIO::getUserInfoEventCall(int status, Document& message) {
    if (status != 0) {
        // Any non-zero status reaches the listener as 1, with an empty record.
        call(getUserInfoListener, 1, userData());
        return;
    }
    const json::Value* data = json::member(message, "data");
    // A successful reply without data is dropped, and the listener is not called.
    if (!data || !getUserInfoListener) return;
    userData user;
    json::read(*data, "_id", user.userId);
    json::read(*data, "uname", user.userName);
    json::read(*data, "pushid", user.pushId);
    json::read(*data, "ip", user.ip);
    json::read(*data, "chips", user.chips);
    // The port is read as a number and kept as text, so 8080 becomes "8080"; without one it stays
    // empty.
    if (const json::Value* port = json::member(data, "port")) {
        user.port = std::to_string(json::asInt(port));
    }
    call(getUserInfoListener, 0, user);
}
