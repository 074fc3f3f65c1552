#pragma once

#include <string>

#include <rapidjson/document.h>

// What a refused sign-up reply says: "isBan" when "data" has it (even at 0), otherwise
// "isCountryDeny", and the top-level "msg".
struct SignupRefusal {
    int isBan = 0;
    bool isCountryDeny = false;
    std::string msg;

    static SignupRefusal read(const rapidjson::Value& reply);
};
