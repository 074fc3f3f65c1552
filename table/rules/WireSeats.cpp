/*
 * Reads an array of seat numbers entry by entry, so that one bad entry does not cost the others.
 */
#include "table/rules/WireSeats.h"

#include "net/detail/JsonRead.h"
#include "engine/services/Log.h"
#include "table/rules/SeatNumbers.h"

std::vector<int> seatIndexesFromWire(const rapidjson::Value& object, const char* name) {
    std::vector<int> indexes;
    const rapidjson::Value* list = json::member(object, name);
    // A missing member or one that is not an array gives the same empty list as an empty array,
    // without a log line.
    if (!list || !list->IsArray()) return indexes;
    for (const rapidjson::Value& entry : list->GetArray()) {
        // GetInt requires an integer value, so the type is tested first; 2.0 is refused as well.
        if (!entry.IsInt()) {
            engine::log("table: an entry of %s is not a seat number, ignored", name);
            continue;
        }
        if (const std::optional<int> index = seatIndexFromWire(entry.GetInt(), name))
            indexes.push_back(*index);
    }
    return indexes;
}
