#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/sheets/Sheets.h"
#include "harness/HeadlessGame.h"

// The playtest tool's runs. Each fills the report that is the tool's last line.
namespace ossmark {

using Report = nlohmann::ordered_json;

struct PlaytestOptions {
    uint64_t seed = 1;

    /// No pictures when empty.
    Path shots;
    glm::ivec2 size{1280, 720};

    CAREER_MISSIONS::ID mission = CAREER_MISSIONS::ID::S_01_M_01;
    CARS_CARS::ID car = CARS_CARS::ID::CAR_MEDIUM_1;

    /// From 1.
    int carLevel = 1;
    bool idle = false;

    int enemies = 50;
    bool render = false;

    int frames = 20000;
};

void RunMission(const PlaytestOptions& options, Report& report);
void RunCareer(const PlaytestOptions& options, Report& report);
void RunBattle(const PlaytestOptions& options, Report& report);
void RunMonkey(const PlaytestOptions& options, Report& report);
void RunTour(const PlaytestOptions& options, Report& report);

}  // namespace ossmark
