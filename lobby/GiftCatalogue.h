#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

// The gifts of the server's catalogue ("GI"), in document order: every gift of every
// category that has an "_id".
struct GiftCatalogue {
    std::vector<std::string> names;
    std::vector<int> prices;
    std::vector<std::string> imageUrls;  // paths of the pictures on the game server
};

// `data` is the reply's "data": an array of categories, each with its "gifts" array. Anything
// else reads as an empty catalogue.
GiftCatalogue readGiftCatalogue(const rapidjson::Value& data);
