/*
 * Flattens the server's nested catalogue into three parallel lists, so that one index gives a
 * gift's name, price and picture path.
 */
#include "lobby/GiftCatalogue.h"

#include <rapidjson/document.h>

#include "net/detail/JsonRead.h"

GiftCatalogue readGiftCatalogue(const rapidjson::Value& data) {
    GiftCatalogue catalogue;
    if (!data.IsArray()) return catalogue;
    for (const json::Value& category : data.GetArray()) {
        const json::Value* gifts = json::member(category, "gifts");
        if (!gifts || !gifts->IsArray()) continue;
        for (const json::Value& gift : gifts->GetArray()) {
            // The skip comes before the first push, so the three lists stay equally long.
            if (!json::has(gift, "_id")) continue;
            catalogue.names.push_back(json::asString(json::member(gift, "name")));
            catalogue.prices.push_back(json::asInt(json::member(gift, "price")));
            catalogue.imageUrls.push_back(json::asString(json::member(gift, "gifts")));
        }
    }
    return catalogue;
}
