// A fixture that gives the player-data registry an in-memory store and a fixed date, and builds
// it afresh for every test.
#pragma once

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "platform/store/FixedClock.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace to {

class RegistryFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameData::ResetForTests();
        GameData::Configure(store, clock);
    }
    void TearDown() override { GameData::ResetForTests(); }

    // Drops the registry and builds the next one over the same store, like a restart.
    void Restart() {
        GameData::ResetForTests();
        GameData::Configure(store, clock);
        GameData::Start();
    }

    MemoryKeyValueStore store;
    FixedClock clock{LocalDateTime{2026, 3, 15, 12, 0, 0}};
    static constexpr const char* Today = "03/15/2026";
};

}  // namespace to
