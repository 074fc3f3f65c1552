/*
 * Turns received text into typed packets and builds the outgoing event frame. Decoding is layered:
 * one digit is stripped for the outer type, the rest is either the handshake JSON or an inner
 * packet, whose JSON tail goes to the decoder for its type. The outer and inner decoders copy no
 * payload: their string views point into the caller's frame and are valid only while it lives. The
 * bool functions report bad input through their result and `error`, and may leave `out` partly
 * written.
 */
#include "engine/services/detail/SioPacket.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/services/JsonNesting.h"

namespace engine {
namespace network {
namespace detail {
namespace {

// The nesting check must run before Parse, because RapidJSON's default parser recurses once per
// level and deep input could exhaust the stack. The length is passed along since a string_view
// need not end in a zero byte.
bool parseJson(std::string_view json, rapidjson::Document& doc, std::string& error) {
    if (!jsonNestingWithin(json)) {
        error = "payload nested too deeply";
        return false;
    }
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError()) {
        error = "payload is not JSON";
        return false;
    }
    return true;
}

std::string compactJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Fails for a missing member, a non-number, a negative value or more than a day. The upper limit
// of 86,400,000 keeps the cast, and the later sum of two such values, inside an int. Fractions are
// cut, so 0.5 gives 0.
bool readMillis(const rapidjson::Value& doc, const char* name, int& out) {
    auto it = doc.FindMember(name);
    if (it == doc.MemberEnd() || !it->value.IsNumber()) return false;
    double v = it->value.GetDouble();
    if (!(v >= 0 && v <= 24.0 * 3600 * 1000)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// Peels off the outer type only: "42[\"a\"]" gives Message with data "2[\"a\"]", which decodeSio
// then reads. The range test makes the cast land on a declared EioType, Open (0) to Noop (6).
bool decodeEio(std::string_view frame, EioPacket& out, std::string& error) {
    if (frame.empty()) {
        error = "empty Engine.IO packet";
        return false;
    }
    char c = frame[0];
    if (c < '0' || c > '6') {
        error = "unknown Engine.IO packet type";
        return false;
    }
    out.type = static_cast<EioType>(c - '0');
    out.data = frame.substr(1);
    return true;
}

bool parseHandshake(std::string_view json, EioHandshake& out, std::string& error) {
    rapidjson::Document doc;
    if (!parseJson(json, doc, error)) return false;
    if (!doc.IsObject()) {
        error = "handshake is not an object";
        return false;
    }
    auto sid = doc.FindMember("sid");
    // The tests short-circuit from left to right, so a missing sid is never dereferenced. The two
    // intervals are written to `out` as they are read, even if a later test fails.
    if (sid == doc.MemberEnd() || !sid->value.IsString() ||
        !readMillis(doc, "pingInterval", out.pingInterval) ||
        !readMillis(doc, "pingTimeout", out.pingTimeout)) {
        error = "handshake lacks sid, pingInterval or pingTimeout";
        return false;
    }
    out.sid.assign(sid->value.GetString(), sid->value.GetStringLength());
    auto max = doc.FindMember("maxPayload");
    // An absent, negative or non-integer maxPayload is no error; the value already in `out` stays.
    if (max != doc.MemberEnd() && max->value.IsUint64()) out.maxPayload = max->value.GetUint64();
    return true;
}

// Reads the optional fields in their fixed order, with `pos` moving past each one found.
// "51-/chat,12[\"a\"]" gives BinaryEvent, 1 attachment, namespace "/chat", ack id 12 and the JSON
// ["a"]. The JSON is not checked here.
bool decodeSio(std::string_view text, SioPacket& out, std::string& error) {
    if (text.empty() || text[0] < '0' || text[0] > '6') {
        error = "unknown Socket.IO packet type";
        return false;
    }
    // Resetting first gives a reused `out` the defaults that absent fields rely on: namespace "/",
    // no attachments, no ack id.
    out = SioPacket{};
    out.type = static_cast<SioType>(text[0] - '0');
    size_t pos = 1;
    auto isDigit = [&](size_t p) { return p < text.size() && text[p] >= '0' && text[p] <= '9'; };
    if (out.type == SioType::BinaryEvent || out.type == SioType::BinaryAck) {
        size_t start = pos;
        long count = 0;
        // Stopping once the count reaches 1000 rules out overflow. For "12345-" the loop ends at
        // 1234, and the '5' then fails the '-' test below.
        while (isDigit(pos) && count < 1000)
            count = count * 10 + (text[pos++] - '0');
        if (pos == start || pos >= text.size() || text[pos] != '-') {
            error = "bad attachment count";
            return false;
        }
        out.attachments = static_cast<int>(count);
        ++pos;
    }
    if (pos < text.size() && text[pos] == '/') {
        size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) {
            // A namespace with nothing after it ("1/admin").
            out.nsp = std::string(text.substr(pos));
            return true;
        }
        out.nsp = std::string(text.substr(pos, comma - pos));
        pos = comma + 1;
    }
    if (isDigit(pos)) {
        uint64_t id = 0;
        size_t start = pos;
        while (isDigit(pos)) {
            // Eighteen digits stay below 10^18, well within uint64_t, so the multiplication cannot
            // wrap; a nineteenth digit is refused.
            if (pos - start >= 18) {
                error = "ack id too long";
                return false;
            }
            id = id * 10 + static_cast<uint64_t>(text[pos++] - '0');
        }
        out.ackId = id;
    }
    out.json = text.substr(pos);
    return true;
}

bool decodeEventArgs(std::string_view json, bool dropTrailingOffset, SioEvent& out,
                     std::string& error) {
    rapidjson::Document doc;
    if (!parseJson(json, doc, error)) return false;
    if (!doc.IsArray() || doc.Empty() || !doc[0].IsString()) {
        error = "event is not an array starting with its name";
        return false;
    }
    rapidjson::SizeType count = doc.Size();
    // With the flag set, ["msg","hi","x1"] counts as two elements and gives the text "hi", while
    // ["msg","hi"] counts as one and gives "". The minimum of 2 keeps the name itself from being
    // dropped, and a last element that is no string stays an argument.
    if (dropTrailingOffset && count >= 2 && doc[count - 1].IsString()) --count;
    out.name.assign(doc[0].GetString(), doc[0].GetStringLength());
    out.text.clear();
    if (count >= 2) {
        const auto& arg = doc[1];
        out.text =
            arg.IsString() ? std::string(arg.GetString(), arg.GetStringLength()) : compactJson(arg);
    }
    return true;
}

// An empty payload is accepted and means no sid and no recovery. Members of the wrong type are
// treated as absent, but a payload that is JSON and not an object is an error.
bool parseConnectPayload(std::string_view json, std::string& sid, bool& hasPid,
                         std::string& error) {
    sid.clear();
    hasPid = false;
    if (json.empty()) return true;
    rapidjson::Document doc;
    if (!parseJson(json, doc, error)) return false;
    if (!doc.IsObject()) {
        error = "CONNECT payload is not an object";
        return false;
    }
    auto s = doc.FindMember("sid");
    if (s != doc.MemberEnd() && s->value.IsString()) sid = s->value.GetString();
    auto p = doc.FindMember("pid");
    hasPid = p != doc.MemberEnd() && p->value.IsString();
    return true;
}

// Tries a bare string, then a "message" string, then falls back to the whole payload as compact
// JSON. Empty or unparsable input gives the fixed sentence, so the caller needs no error path.
std::string connectErrorText(std::string_view json) {
    rapidjson::Document doc;
    std::string ignored;
    if (json.empty() || !parseJson(json, doc, ignored)) return "connection refused by the server";
    if (doc.IsString()) return doc.GetString();
    if (doc.IsObject()) {
        auto m = doc.FindMember("message");
        if (m != doc.MemberEnd() && m->value.IsString()) return m->value.GetString();
    }
    return compactJson(doc);
}

// The "4" is the outer Message type and the "2" the inner Event type. The writer does the
// escaping, so the text a"b goes out as "a\"b". Text that is itself JSON is still sent as one
// string, not as an object.
std::string encodeEvent(const std::string& event, const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    writer.String(event.data(), static_cast<rapidjson::SizeType>(event.size()));
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    writer.EndArray();
    return "42" + std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace detail
}  // namespace network
}  // namespace engine
