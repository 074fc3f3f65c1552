/*
 * Turns request text into encrypted Base64 and received text back into plain text, and computes
 * the salted hash. Sending runs envelopeText and then encryptToText; decryptFromText undoes the
 * latter.
 */
#include "net/detail/WireCipher.h"

#include <memory>

#include "net/detail/Sha256.h"
#include "net/detail/WireBase64.h"
#include "net/detail/Xxtea.h"

namespace wire {
namespace {

using Buffer = std::unique_ptr<unsigned char[]>;

const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

std::string envelopeText(const std::string& code, const std::string& dataText) {
    std::string out;
    // The fixed text takes 7 + 9 + 1 = 17 characters.
    out.reserve(code.size() + dataText.size() + 17);
    out.append("{\"en\":\"").append(code).append("\",\"data\":").append(dataText).append("}");
    return out;
}

std::string encryptToText(const std::string& plain, const std::string& key) {
    uint32_t length = 0;
    // Buffer takes ownership of the returned array and frees it with delete[].
    Buffer cipher(xxtea_encrypt(bytes(plain), static_cast<uint32_t>(plain.size()), bytes(key),
                                static_cast<uint32_t>(key.size()), &length));
    return base64Encode(cipher.get(), length);
}

std::string decryptFromText(const std::string& text, const std::string& key) {
    const std::string cipher = base64Decode(text);
    if (cipher.empty()) return {};
    uint32_t length = 0;
    Buffer plain(xxtea_decrypt(bytes(cipher), static_cast<uint32_t>(cipher.size()), bytes(key),
                               static_cast<uint32_t>(key.size()), &length));
    // A failed decryption gives the same empty text as an empty message, so callers cannot tell
    // the two apart.
    if (!plain) return {};
    return std::string(reinterpret_cast<const char*>(plain.get()), length);
}

std::string saltedHash(const std::string& value, const std::string& prefix,
                       const std::string& suffix) {
    std::string v = value;
    // From the second round on, v is the previous digest as 64 hexadecimal characters, not raw
    // bytes.
    for (int round = 0; round < 3; ++round)
        v = sha256(prefix + v + suffix);
    return v;
}

}  // namespace wire
