/*
 * Wraps each request in an envelope, encrypts it and emits it under the one event name "req"; the
 * keys and salts come from settings().
 */
#include "net/SEngineIO.h"
#include "net/detail/WireCipher.h"

void SEngineIO::emit(const std::string& en, const std::string& data) {
    // Without a client the request is dropped, not queued.
    if (!sioClient) return;
    sioClient->emit("req", encryptClientString(wire::envelopeText(en, data)));
}

std::string SEngineIO::encryptClientString(std::string plain) {
    return wire::encryptToText(plain, settings().wireKey);
}

std::string SEngineIO::decryptServerString(std::string text) {
    return wire::decryptFromText(text, settings().wireKey);
}

std::string SEngineIO::encryptHash256(std::string value) {
    return wire::saltedHash(value, settings().hashPrefix, settings().hashSuffix);
}
