/*
 * Checks that handlers placed in the engine's listener members through `ListenerSlots` live no
 * longer than their owner. Releasing or destroying the owner must empty its slot and silence
 * copies of the handler, yet leave alone a slot that a newer owner has filled since. The engine is
 * a singleton destroyed after each test, so no handler carries over.
 */
#include <memory>

#include <gtest/gtest.h>

#include "net/ListenerSlots.h"

namespace {

// Two screens of one kind take a slot with the very same handler type, as a screen rebuilt
// over itself does.
struct Screen {
    ListenerSlots slots;
    int calls = 0;
    void listen() {
        // The handler holds the address of this screen, so a screen must stay where it is once it
        // listens.
        slots.take(&SEngineIO::internetOffListener, [this](int) { ++calls; });
    }
};

class ListenerSlotsTest : public ::testing::Test {
  protected:
    void TearDown() override { SEngineIO::destroyInstance(); }
    SEngineIO::StatusListener& slot() { return SEngineIO::getInstance()->internetOffListener; }
};

TEST_F(ListenerSlotsTest, HandlerRunsUntilItsOwnerGoesThenTheSlotIsEmpty) {
    auto screen = std::make_unique<Screen>();
    screen->listen();
    slot()(0);
    EXPECT_EQ(screen->calls, 1);
    screen.reset();
    EXPECT_FALSE(slot());
}

TEST_F(ListenerSlotsTest, ReleaseLeavesASlotThatANewerOwnerFilled) {
    Screen old, fresh;
    old.listen();
    fresh.listen();
    // Both handlers come from the same lambda and have the same type, so the type can't show whose
    // handler is in the slot; ownership must be told some other way.
    old.slots.release();
    ASSERT_TRUE(slot());
    slot()(0);
    EXPECT_EQ(fresh.calls, 1);
    EXPECT_EQ(old.calls, 0);
}

TEST_F(ListenerSlotsTest, ACopyHeldPastReleaseDoesNotRun) {
    Screen screen;
    screen.listen();
    // Emptying the slot can't reach this copy, so the handler itself has to notice that its owner
    // let go.
    SEngineIO::StatusListener held = slot();
    screen.slots.release();
    EXPECT_FALSE(slot());
    held(0);
    EXPECT_EQ(screen.calls, 0);
}

TEST_F(ListenerSlotsTest, SlotsTakenAfterAReleaseWorkAndAreReleasedAgain) {
    Screen screen;
    screen.listen();
    screen.slots.release();
    screen.listen();
    slot()(0);
    EXPECT_EQ(screen.calls, 1);
    screen.slots.release();
    EXPECT_FALSE(slot());
}

TEST_F(ListenerSlotsTest, OwnerOutlivingTheNetworkEngineReleasesQuietly) {
    auto screen = std::make_unique<Screen>();
    screen->listen();
    SEngineIO::destroyInstance();
    screen.reset();  // must not bring the engine back or touch the old one
    // Read from the static member because `getInstance()` would create a new engine.
    EXPECT_EQ(SEngineIO::engineInstance, nullptr);
}

}  // namespace
