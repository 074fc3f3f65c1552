#include "screens/common/CountryReply.h"

std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        fields.push_back(text.substr(start, at - start));
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::string countryCodeOf(const std::string& reply) {
    const std::vector<std::string> fields = splitFields(reply, ';');
    return fields.size() >= 2 ? fields[1] : "";
}
