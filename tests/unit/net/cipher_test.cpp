/*
 * Tests the layers that turn a request into wire text and back, from the bottom up: the XXTEA
 * cipher, the Base64 coding, and the wire functions that join the two, followed by SHA-256 and the
 * salted hash built on it. The local encrypt and decrypt wrap the C-style cipher calls and hand
 * their results over in a Buffer, where null bytes mean a refused text. Expected values come from
 * fixed vectors, from round trips or, for SHA-256, from OpenSSL.
 */
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "net/detail/Sha256.h"
#include "net/detail/WireBase64.h"
#include "net/detail/WireCipher.h"
#include "net/detail/Xxtea.h"

namespace {

// Exactly sixteen bytes, so neither padding nor cutting touches it; the key handling test relies
// on that.
const std::string kKey = "k5rw8qm4td6yb7ne";

// Owns what a cipher call returned and frees it with delete[]. bytes is null when decryption
// refused its input, so check it before reading. text() goes by length because cipher bytes may
// contain zeros.
struct Buffer {
    std::unique_ptr<unsigned char[]> bytes;
    uint32_t length = 0;
    std::string text() const { return std::string(reinterpret_cast<char*>(bytes.get()), length); }
};

// The pointer is good only while s lives and is not changed; the callers here use it within one
// call.
const unsigned char* raw(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

Buffer encrypt(const std::string& plain, const std::string& key = kKey) {
    Buffer b;
    b.bytes.reset(xxtea_encrypt(raw(plain), uint32_t(plain.size()), raw(key), uint32_t(key.size()),
                                &b.length));
    return b;
}

Buffer decrypt(const std::string& cipher, const std::string& key = kKey) {
    Buffer b;
    b.bytes.reset(xxtea_decrypt(raw(cipher), uint32_t(cipher.size()), raw(key),
                                uint32_t(key.size()), &b.length));
    return b;
}

TEST(Xxtea, CipherLengthsAndRoundTripForShortTexts) {
    struct Case {
        size_t plainLength;
        uint32_t cipherLength;
    };
    // The plain text is filled up to whole 4-byte words and one word for its length is added: 5
    // bytes become 8 + 4 = 12, and 100 become 100 + 4 = 104.
    for (const Case c : {Case{1, 8}, Case{2, 8}, Case{3, 8}, Case{4, 8}, Case{5, 12}, Case{8, 12},
                         Case{9, 16}, Case{100, 104}}) {
        const std::string plain(c.plainLength, 'x');
        const Buffer cipher = encrypt(plain);
        ASSERT_EQ(cipher.length, c.cipherLength) << c.plainLength;
        // This reads one byte past the reported length, so the returned buffer has to be at least
        // length + 1 bytes long.
        EXPECT_EQ(cipher.bytes[cipher.length], 0) << "missing trailing zero byte";
        EXPECT_NE(cipher.text().substr(0, plain.size()), plain) << "not encrypted";
        const Buffer back = decrypt(cipher.text());
        ASSERT_TRUE(back.bytes) << c.plainLength;
        EXPECT_EQ(back.text(), plain);
        EXPECT_EQ(back.bytes[back.length], 0);
    }
}

TEST(Xxtea, EmptyTextIsTheBareLengthWordWhichNeverDecrypts) {
    const Buffer cipher = encrypt("");
    // An empty text has no data words, which leaves just the length word. XXTEA needs two words to
    // mix, so this one stays unencrypted and reads as zero.
    ASSERT_EQ(cipher.length, 4u);
    EXPECT_EQ(cipher.text(), std::string(4, '\0'));
    // Any single word is refused, whatever its value.
    for (const std::string& word :
         {std::string(4, '\0'), std::string("\x01\0\0\0", 4), std::string("\xff\xff\xff\xff", 4)}) {
        const Buffer back = decrypt(word);
        EXPECT_FALSE(back.bytes);
        EXPECT_EQ(back.length, 0u);
    }
    EXPECT_FALSE(decrypt("").bytes);
}

TEST(Xxtea, LengthWordOutOfRangeIsRejected) {
    // A cipher text under another key decrypts to garbage whose length word is out of range
    // (for this text and key pair; checked to stay so).
    const Buffer cipher = encrypt("a plain text of some length");
    EXPECT_FALSE(decrypt(cipher.text(), "another key 1234").bytes);
    // Truncating or extending by a word moves the length word.
    const std::string text = cipher.text();
    EXPECT_FALSE(decrypt(text.substr(0, text.size() - 4)).bytes);
    EXPECT_FALSE(decrypt(text + std::string(4, 'z')).bytes);
}

TEST(Xxtea, KeysArePaddedOrCutToSixteenBytes) {
    const std::string plain = "key handling";
    // The explicit size 16 keeps the zeros in the string: "short" is 5 bytes and 11 zeros fill it
    // up. Without the size the literal would end at the first zero and the comparison would prove
    // nothing.
    EXPECT_EQ(encrypt(plain, "short").text(),
              encrypt(plain, std::string("short\0\0\0\0\0\0\0\0\0\0\0", 16)).text());
    EXPECT_EQ(encrypt(plain, kKey + "ignored tail").text(), encrypt(plain, kKey).text());
    // The keys differ in their sixteenth byte alone, which shows that the last byte still counts.
    EXPECT_NE(encrypt(plain, "k5rw8qm4td6yb7nf").text(), encrypt(plain, kKey).text());
}

TEST(WireBase64, EncodesStandardAlphabetWithPadding) {
    // The lengths 1, 2 and 3 cover two, one and no padding signs. The last case splits into the
    // values 62, 63, 62, 63, the two symbols of the alphabet that are neither letters nor digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(wire::base64Encode(raw(plain), plain.size()), text);
        EXPECT_EQ(wire::base64Decode(text), plain);
    }
}

TEST(WireBase64, DecodingSkipsForeignCharactersAndStopsAtPadding) {
    EXPECT_EQ(wire::base64Decode("\"Zm9v\"\n"), "foo");
    // Blanks and line breaks may fall inside a group of four, and the missing padding after "Yg"
    // doesn't matter: its two symbols still give the byte "b".
    EXPECT_EQ(wire::base64Decode("Zm 9v\r\nYg"), "foob");
    // The first padding sign ends the text, so a second encoded part behind it is lost.
    EXPECT_EQ(wire::base64Decode("Zg==Zm9v"), "f");
    EXPECT_EQ(wire::base64Decode("=Zm9v"), "");
    EXPECT_EQ(wire::base64Decode("!!!"), "");
    EXPECT_EQ(wire::base64Decode("Zm9vY"), "foo");  // a lone last symbol holds no byte
}

TEST(WireCipher, TextRoundTripAndFailures) {
    const std::string plain = "{\"en\":\"PT\",\"data\":{}}";
    const std::string text = wire::encryptToText(plain, kKey);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(wire::decryptFromText(text, kKey), plain);
    // A reply may arrive as a quoted JSON string with a line break; the decoder skips both, so no
    // unquoting is needed first.
    EXPECT_EQ(wire::decryptFromText("\"" + text + "\"\n", kKey), plain);
    // 5 bytes encrypt to 12, and Base64 turns each 3 bytes into 4 characters: 16.
    EXPECT_EQ(wire::encryptToText("12345", kKey).size(), 16u);
    // The empty result stands for failure as well as for an empty text, so a caller can't tell the
    // two apart.
    EXPECT_EQ(wire::decryptFromText(wire::encryptToText("", kKey), kKey), "");
    EXPECT_EQ(wire::decryptFromText("", kKey), "");
    EXPECT_EQ(wire::decryptFromText("not base64 at all!", kKey), "");
    // The 21-byte text encrypts to 28 bytes, or 40 characters. Without the last 8 there are 24
    // bytes left, one whole word short, so the length word is no longer where it belongs.
    EXPECT_EQ(wire::decryptFromText(text.substr(0, text.size() - 8), kKey), "");
}

TEST(WireCipher, EnvelopeInsertsCodeAndDataVerbatim) {
    // The data is put in without quoting or escaping, so the caller must pass finished JSON.
    EXPECT_EQ(wire::envelopeText("SIGNUP", "{}"), "{\"en\":\"SIGNUP\",\"data\":{}}");
    EXPECT_EQ(wire::envelopeText("GUI", "{\"uid\":\"a\"}"),
              "{\"en\":\"GUI\",\"data\":{\"uid\":\"a\"}}");
}

TEST(Sha256, KnownDigests) {
    // The third input is 56 bytes long. With the marker byte and the 8-byte bit count it no longer
    // fits one 64-byte block, so the padding runs into a second.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [input, digest] : cases)
        EXPECT_EQ(sha256(input), digest);
}

TEST(Sha256, AgreesWithOpenSslForEveryLengthAndSplit) {
    // The fixed seed makes a failing length come back on the next run. Lengths up to 299 cross
    // several 64-byte blocks and their edges.
    std::mt19937 random(7);
    for (size_t length = 0; length < 300; ++length) {
        std::string input(length, '\0');
        for (auto& c : input)
            c = char(random());
        unsigned char expected[EVP_MAX_MD_SIZE];
        unsigned int expectedLength = 0;
        ASSERT_EQ(EVP_Digest(input.data(), input.size(), expected, &expectedLength, EVP_sha256(),
                             nullptr),
                  1);
        ASSERT_EQ(expectedLength, 32u);
        // The same bytes fed in two pieces at a random split.
        const size_t split = length ? random() % length : 0;
        // Both updates may be empty: a split of 0 leaves the first piece without bytes, and at
        // length 0 the second is empty too.
        SHA256 hash;
        hash.update(raw(input), unsigned(split));
        hash.update(raw(input) + split, unsigned(length - split));
        unsigned char digest[32];
        hash.final(digest);
        ASSERT_EQ(std::memcmp(digest, expected, 32), 0) << "length " << length;
        // 64 digits and the closing zero. Each snprintf writes two digits and a zero that the next
        // one overwrites.
        char hex[65];
        for (int i = 0; i < 32; ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", expected[i]);
        ASSERT_EQ(sha256(input), std::string(hex, 64)) << "length " << length;
    }
}

// Each round hashes the prefix, the hex text of the round before (not its 32 raw bytes) and the
// suffix. The last check makes sure the result is not that of a single round.
TEST(SaltedHash, ThreeSaltedRounds) {
    const std::string prefix = "Qp3z", suffix = "7vKm";
    for (const std::string value : {"", "VOLTEM8603519274"}) {
        std::string expected = value;
        for (int i = 0; i < 3; ++i)
            expected = sha256(prefix + expected + suffix);
        const std::string hashed = wire::saltedHash(value, prefix, suffix);
        EXPECT_EQ(hashed, expected);
        EXPECT_EQ(hashed.size(), 64u);
        EXPECT_EQ(hashed.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_NE(hashed, sha256(prefix + value + suffix));
    }
}

}  // namespace
