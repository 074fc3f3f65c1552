/*
 * Asks the IP-to-country service where the player is and cuts its reply into fields;
 * countryCodeOf() picks the code out of the text that askCountry() delivers.
 */
#include "screens/common/CountryReply.h"

#include "app/BuildSettings.h"

std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    // "1;;x" gives "1", "" and "x". The rest after the last separator is added below, so an empty
    // text still gives one empty field.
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

engine::network::HttpRequestId askCountry(
    std::function<void(engine::network::HttpClient*, engine::network::HttpResponse&)> done) {
    engine::network::HttpRequest request;
    request.url = BuildSettings::ipCountryAddress() + "/self";
    request.tag = "ipCountry";
    request.callback = std::move(done);
    return engine::network::HttpClient::getInstance()->send(std::move(request));
}
