#pragma once

#include "playtest/Playtest.h"

namespace ossmark {

struct MissionOutcome {
    bool won = false;
    int stars = 0;
    int kills = 0;
    double seconds = 0;

    /// The share of the car's hit points that is left.
    float health = 0;

    /// "KILL_ENEMIES 14/20", for each goal.
    std::vector<std::string> goals;
};

/// Gives the profile the options' car and opens their mission, past the menus.
void OpenMission(HeadlessGame& game, const PlaytestOptions& options);

/// Plays the open mission until its result shows, with a picture every ten seconds if there is a folder for them.
MissionOutcome PlayMission(HeadlessGame& game, const PlaytestOptions& options);

/// Writes the next frame, at the best quality, as `name`.png if pictures are asked for.
void TakeShot(HeadlessGame& game, const PlaytestOptions& options, const std::string& name);

}  // namespace ossmark
