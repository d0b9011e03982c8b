#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "foundation/profile/Career.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/save/SaveStore.h"
#include "foundation/save/SaveText.h"
#include "harness/HeadlessGame.h"

// The reading of a save's text: one that the game wrote at the end of a career, the largest ones that the bounds of a
// save accept in the two shapes that cost the most, and one wider than they accept.
namespace ossmark {
namespace {

/// Every car unlocked at its top level, every mission won with all its stars, every node claimed.
void FinishCareer(HeadlessGame& game) {
    Inventory& inventory = game.Resolve<Inventory>();
    inventory.currencies.SetCoins(987'654);
    for (const CARS_CARS::ID car : EnumValues<CARS_CARS::ID>()) {
        const bool unlocked = inventory.cars.IsUnlocked(car) || inventory.cars.UnlockCar(car);
        if (!unlocked || !inventory.cars.SetCarLevel(car, 9)) throw std::runtime_error("A car has no level 10");
        inventory.cars.SetCarCards(car, 4321);
    }
    Career& career = game.Resolve<Career>();
    SeasonState& season = career.GetCurrentSeasonState();
    for (const CAREER_MISSIONS::ID mission : EnumValues<CAREER_MISSIONS::ID>()) {
        inventory.stars.OnCheatMissionEnd(mission);
        season.GetNodeState(mission) = {mission, CareerNodeState::Claimed, SimulatedClock::defaultStart};
    }
    career.MarkToSave();
    game.Resolve<UserProfile>().AgeGateAccept(31, tracking::UserGender::Female);
}

/// The text that the game enciphers into its save file.
std::string GameSave() {
    const TemporaryFolder folder;
    const BuildSettings settings = BuildSettings::Load();
    {
        HeadlessGame game({.dataFolder = folder.path, .settings = settings});
        game.Step();
        FinishCareer(game);
        game.Step();
    }
    const SaveStore store(folder.path / "save", settings.savePassword);
    SaveObject text = SaveObject::object();
    for (const Chunks chunk : EnumValues<Chunks>()) {
        if (const SaveObject* stored = store.TryRead(EnumName(chunk))) text[std::string(EnumName(chunk))] = *stored;
    }
    return text.dump();
}

/// Distinct keys, as short as they can be.
std::string Key(int number) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string key;
    for (; number >= 0; number = number / std::ssize(letters) - 1) key += letters[number % letters.size()];
    return key;
}

/// An array of as many copies of `element` as the size bound holds.
std::string Filled(const std::string& element) {
    std::string text = "[" + element;
    while (text.size() + element.size() + 2 <= maxSaveSize) text += "," + element;
    return text + "]";
}

/// An object of distinct members, which ordered_json finds by a linear search.
std::string Wide(int members) {
    std::string object = "{";
    for (int member = 0; member < members; ++member) object += (member ? ",\"" : "\"") + Key(member) + "\":0";
    return object + "}";
}

/// The shape of a mission's stars.
constexpr std::string_view missionStars = R"({"ID":65696302,"RESULT":[true,true,true,true,true]})";

void Read(benchmark::State& state, const std::string& text) {
    for ([[maybe_unused]] auto round : state) {
        try {
            benchmark::DoNotOptimize(ParseSaveText(text));
        } catch (const std::runtime_error&) {
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void ReadGameSave(benchmark::State& state) {
    Read(state, GameSave());
}
BENCHMARK(ReadGameSave)->Unit(benchmark::kMicrosecond);

void ReadWidestObjects(benchmark::State& state) {
    Read(state, Filled(Wide(maxSaveMembers)));
}
BENCHMARK(ReadWidestObjects)->Unit(benchmark::kMillisecond);

void ReadManyObjects(benchmark::State& state) {
    Read(state, Filled(std::string(missionStars)));
}
BENCHMARK(ReadManyObjects)->Unit(benchmark::kMillisecond);

/// Refused: more members than an object may have, though within the size bound.
void ReadWideObject(benchmark::State& state) {
    Read(state, Wide(20'000));
}
BENCHMARK(ReadWideObject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ossmark
