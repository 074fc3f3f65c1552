/*
 * Checks how a turn message from the server is read into an event. Each test sends JSON text
 * through a small helper that parses it and hands the document to the reader. Missing fields stay
 * empty or zero, a bad seat number is dropped by itself, and the whole event is refused only if
 * seat numbers were sent and none was good, or if the JSON is not an object.
 */
#include "table/rules/TurnEvent.h"

#include <gtest/gtest.h>

namespace {

// The document lives only for this call, so the returned event must not point into it.
std::optional<TurnEvent> read(const char* json) {
    rapidjson::Document d;
    d.Parse(json);
    return readTurnEvent(d);
}

TEST(TurnEvent, ReadsEveryField) {
    const std::optional<TurnEvent> e = read(
        R"({"cturn":2,"nturn":3,"blind":false,"tchips":1500,"chips":200,"pack":false,)"
        R"("side_show":false,"isSideShowProcess":true,"isSideShowAccepted":false,)"
        R"("nextUserFlags":{"chips":400,"blind":false,"chal":true,"show":false,"side_show":true}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->currentTurn, 2);
    EXPECT_EQ(e->nextTurn, 3);
    EXPECT_EQ(e->blind, false);
    EXPECT_EQ(e->potChips, 1500);
    EXPECT_EQ(e->amount, 200);
    EXPECT_TRUE(e->sideShowProcess);
    EXPECT_EQ(e->sideShowAccepted, false);
    // The nested object is optional, so its presence is asserted before its fields are read.
    ASSERT_TRUE(e->next);
    EXPECT_EQ(e->next->stake, 400);
    EXPECT_FALSE(e->next->blind);
    EXPECT_TRUE(e->next->chal);
    EXPECT_FALSE(e->next->show);
    EXPECT_TRUE(e->next->sideShow);
}

TEST(TurnEvent, AbsentFieldsAreNoneOrZero) {
    const std::optional<TurnEvent> e = read(R"({"nturn":1,"side_show":false})");
    ASSERT_TRUE(e);
    // On an optional, EXPECT_FALSE checks that it holds no value; a turn of 0 would fail here. The
    // amount is different and falls back to 0.
    EXPECT_FALSE(e->currentTurn);
    EXPECT_EQ(e->nextTurn, 1);
    EXPECT_FALSE(e->blind);
    EXPECT_FALSE(e->potChips);
    EXPECT_EQ(e->amount, 0);
    EXPECT_FALSE(e->sideShowAccepted);
    EXPECT_FALSE(e->next);
}

// Seat numbers 0 to 5 are good, with 0 meaning no seat. With cturn 6 and nturn 2 only the first is
// lost; with 6 and 7 nothing good is left and there is no event. A message without any seat number
// is still read, and a number sent as text counts as not sent.
TEST(TurnEvent, SeatNumbersOutsideTheTableAreDroppedOneByOne) {
    const struct {
        const char* json;
        bool read;
        int current;  // -1: left out
        int next;
    } kCases[] = {
        {R"({"cturn":0,"nturn":0})", true, 0, 0},  // the round is over
        {R"({"cturn":5,"nturn":1})", true, 5, 1},
        {R"({"cturn":6,"nturn":2})", true, -1, 2},
        {R"({"cturn":3,"nturn":-1})", true, 3, -1},
        {R"({"cturn":0,"nturn":9})", true, 0, -1},  // cturn 0 is a good "none"
        {R"({"cturn":6,"nturn":7})", false, 0, 0},
        {R"({"cturn":-4})", false, 0, 0},
        {R"({"nturn":2147483647})", false, 0, 0},
        {R"({"cturn":"2","nturn":2})", true, -1, 2},  // text is no number
        {R"({"side_show":false})", true, -1, -1},
    };
    for (const auto& c : kCases) {
        const std::optional<TurnEvent> e = read(c.json);
        ASSERT_EQ(e.has_value(), c.read) << c.json;
        // For a refused event, the expected numbers in the row are fillers and must not be
        // compared.
        if (!e) continue;
        EXPECT_EQ(e->currentTurn.value_or(-1), c.current) << c.json;
        EXPECT_EQ(e->nextTurn.value_or(-1), c.next) << c.json;
    }
}

TEST(TurnEvent, NotAnObjectIsNoEvent) {
    EXPECT_FALSE(read("[1,2]"));
    EXPECT_FALSE(read("null"));
}

}  // namespace
