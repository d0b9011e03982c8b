/*
 * Gives the meta tests a simulated clock, the inventory and short cuts for saving, opening the
 * menu and reading text on screen.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/UserProfile.h"
#include "interface/InterfaceTest.h"

namespace ossmark {

using namespace std::chrono_literals;

class MetaTest : public InterfaceTest {
protected:
    using InterfaceTest::InterfaceTest;

    /// By the wall clock, counted from the midnight that starts the date.
    static DateTime Local(std::chrono::year_month_day date, TimeSpan time) {
        // The time may exceed a day or be negative: 33h is nine the next morning.
        return ToUtc(std::chrono::local_days(date) + time);
    }

    static SaveObject Saved(const ISaveable& chunk) {
        SaveObject object;
        chunk.Write(object);
        return object;
    }

    // Accepts the age gate before the scene opens, then runs half a second.
    void OpenMainMenu() {
        game.Resolve<UserProfile>().data.ageGateAccepted = true;
        world.OpenScene("Garage");
        game.Run(0.5f);
    }

    std::string TextAt(std::string_view path) { return At<Text>(path).GetText(); }

    SimulatedClock& clock = game.host.GetClock();
    Inventory& inventory = game.Resolve<Inventory>();
};

}  // namespace ossmark
