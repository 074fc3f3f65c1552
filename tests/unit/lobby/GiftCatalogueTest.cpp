/*
 * Parses small JSON texts and checks which gifts readGiftCatalogue keeps, as lists where one index
 * stands for one gift.
 */
#include "lobby/GiftCatalogue.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

namespace {

GiftCatalogue read(const char* json) {
    rapidjson::Document document;
    document.Parse(json);
    // The document is destroyed on return, so the catalogue must hold its own copies of the
    // strings.
    return readGiftCatalogue(document);
}

TEST(GiftCatalogue, GiftsWithAnIdInDocumentOrderAcrossCategories) {
    const GiftCatalogue catalogue = read(R"([
        {"gifts":[{"_id":1,"name":"rose","price":100,"gifts":"/gifts/giftc1/gift1.png"},
                  {"name":"no id","price":5,"gifts":"/x.png"}]},
        {"title":"no gifts"},
        {"gifts":"not a list"},
        {"gifts":[{"_id":"7","name":"cake","price":"250","gifts":"/gifts/giftc1/gift7.png"}]}])");
    EXPECT_EQ(catalogue.names, (std::vector<std::string>{"rose", "cake"}));
    // The price of the cake is the text "250", which counts as 0; the gift itself stays, so the
    // lists keep equal length.
    EXPECT_EQ(catalogue.prices, (std::vector<int>{100, 0})) << "a price that is no number";
    EXPECT_EQ(catalogue.imageUrls,
              (std::vector<std::string>{"/gifts/giftc1/gift1.png", "/gifts/giftc1/gift7.png"}));
}

TEST(GiftCatalogue, AnythingButAListIsEmpty) {
    for (const char* json : {"null", "{}", "3", "[]"})
        EXPECT_TRUE(read(json).names.empty()) << json;
}

}  // namespace
