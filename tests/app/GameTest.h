#pragma once

#include <gtest/gtest.h>

#include "harness/HeadlessGame.h"
#include "support/LogCapture.h"

namespace ossmark {

/// A fresh game for each test. An error that is logged fails the test, unless the test takes it from `log`.
class GameTest : public testing::Test {
protected:
    explicit GameTest(HeadlessOptions options = {}) : game(std::move(options)) {}

    void TearDown() override {
        for (const std::string& line : log.Take(LogLevel::Error)) ADD_FAILURE() << "Logged: " << line;
    }

    LogCapture log;
    HeadlessGame game;
    World& world = game.world;
};

}  // namespace ossmark
