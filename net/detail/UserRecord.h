#pragma once

#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"

namespace records {

// A room member from a server object: each key read only when present, of its expected type
// (else that type's default); occupied exactly when "lock" is 1; always packed. The seat
// number is left to the reader of the containing message.
SEngineIO::userInfo readUser(const json::Value& object);

// Every member of `object` as text, without the names in `skipped`.
SEngineIO::Properties readProperties(const json::Value& object,
                                     std::initializer_list<const char*> skipped);

}  // namespace records
