// The stored form of every chunk of the profile. A value of the wrong type or out of range gives way to its default,
// so that it does not take its neighbours with it.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/Preferences.h"
#include "foundation/profile/TutorialSave.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/save/SaveText.h"
#include "foundation/save/SavedNumbers.h"

namespace ossmark {
namespace {

/// Null when `object` is none or lacks the key.
const SaveObject& Member(const SaveObject& object, std::string_view key) {
    static const SaveObject null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

template <class T>
std::optional<T> Convert(const SaveObject& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (value.is_string()) return ParseIsoText(value.get<std::string>());
    } else if constexpr (std::is_enum_v<T>) {
        const std::optional<int> number = Convert<int>(value);
        if (number && (*number == 0 || !EnumName(static_cast<T>(*number)).empty())) return static_cast<T>(*number);
    } else {
        if (const std::optional<int> number = AsInt(value)) return *number;
    }
    return std::nullopt;
}

constexpr auto anObject = SaveObject::value_t::object;
constexpr auto anArray = SaveObject::value_t::array;

constexpr std::string_view noSuchSeason = "the game has no such season";

/// The reading of one chunk. What it ignores is told when it ends, once for each name and reason with a count, so that
/// a long list of bad entries makes one line.
class Reading {
public:
    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading();

    /// Leaves `field` as it is, and answers false, unless the key holds a value that fits it.
    template <class T>
    bool Take(const SaveObject& object, std::string_view key, T& field);

    /// As Take, for the id of a thing that the game holds, which the none value 0 is not.
    template <class T>
    bool TakeId(const SaveObject& object, std::string_view key, T& field);

    /// As Take, for the index of a season of the game: one below `seasons`.
    bool TakeSeason(const SaveObject& object, std::string_view key, int& field, int seasons);

    /// Whether `value` is of the kind asked: a warning that names it when not.
    bool Is(const SaveObject& value, SaveObject::value_t kind, std::string_view name);

    /// The member under `key` when it is of the kind asked, and null otherwise: logged unless the key is missing.
    const SaveObject& Part(const SaveObject& object, std::string_view key, SaveObject::value_t kind);

    /// A record that is stored as JSON text, of the kind asked. Null when it is missing, and also, with a warning, when
    /// it is no such text or goes beyond a bound of a save.
    SaveObject Record(const SaveObject& chunk, std::string_view key, SaveObject::value_t kind);

    /// Counts a value under `name` that was ignored, for `reason` when one is given.
    void Ignore(std::string_view name, std::string_view reason = {});

private:
    struct Ignored {
        std::string name, reason;
        size_t count = 0;
    };

    /// Few: the names are the readers' own.
    std::vector<Ignored> ignored;
};

Reading::~Reading() {
    for (const auto& [name, reason, count] : ignored) {
        LogWarning("The save's \"{}\" is not valid and is ignored{}{}{}", name, reason.empty() ? "" : ": ", reason,
                   count > 1 ? fmt::format(" ({} times)", count) : "");
    }
}

void Reading::Ignore(std::string_view name, std::string_view reason) {
    const auto same = [&](const Ignored& each) { return each.name == name && each.reason == reason; };
    if (const auto found = std::ranges::find_if(ignored, same); found != ignored.end()) {
        ++found->count;
    } else {
        ignored.push_back({std::string(name), std::string(reason), 1});
    }
}

template <class T>
bool Reading::Take(const SaveObject& object, std::string_view key, T& field) {
    const SaveObject& stored = Member(object, key);
    const std::optional<T> value = Convert<T>(stored);
    if (value) field = *value;
    if (!value && !stored.is_null()) Ignore(key);
    return value.has_value();
}

template <class T>
bool Reading::TakeId(const SaveObject& object, std::string_view key, T& field) {
    T id{};
    if (!Take(object, key, id)) return false;
    if (id == T{}) {
        Ignore(key);
        return false;
    }
    field = id;
    return true;
}

bool Reading::TakeSeason(const SaveObject& object, std::string_view key, int& field, int seasons) {
    int season = 0;
    if (!Take(object, key, season)) return false;
    if (season < 0 || season >= seasons) {
        Ignore(key, noSuchSeason);
        return false;
    }
    field = season;
    return true;
}

bool Reading::Is(const SaveObject& value, SaveObject::value_t kind, std::string_view name) {
    if (value.type() == kind) return true;
    Ignore(name);
    return false;
}

const SaveObject& Reading::Part(const SaveObject& object, std::string_view key, SaveObject::value_t kind) {
    static const SaveObject null;
    const SaveObject& stored = Member(object, key);
    return stored.is_null() || !Is(stored, kind, key) ? null : stored;
}

SaveObject Reading::Record(const SaveObject& chunk, std::string_view key, SaveObject::value_t kind) {
    const SaveObject& stored = Member(chunk, key);
    if (stored.is_null() || stored == "") return {};
    try {
        if (!stored.is_string()) throw std::runtime_error("it is not text");
        SaveObject record = ParseSaveText(stored.get_ref<const std::string&>());
        if (Is(record, kind, key)) return record;
    } catch (const std::runtime_error& error) {
        Ignore(key, error.what());
    }
    return {};
}

SaveObject ToJson(const SeasonState& season) {
    SaveObject nodes = SaveObject::array();
    for (const NodeState& node : season.nodeStates) {
        nodes.push_back({{"id", node.id}, {"state", node.state}, {"nextClaimTime", ToIsoText(node.nextClaimTime)}});
    }
    return {{"ID", season.ID},
            {"isUnlocked", season.isUnlocked},
            {"currentNodeId", season.currentNodeId},
            {"nodeStates", std::move(nodes)}};
}

SeasonState ReadSeason(Reading& reading, const SaveObject& stored) {
    SeasonState season;
    reading.TakeSeason(stored, "ID", season.ID, ContentSeasons());
    reading.Take(stored, "isUnlocked", season.isUnlocked);
    reading.Take(stored, "currentNodeId", season.currentNodeId);
    for (const SaveObject& storedNode : reading.Part(stored, "nodeStates", anArray)) {
        CAREER_MISSIONS::ID id{};
        if (!reading.Is(storedNode, anObject, "nodeStates") || !reading.TakeId(storedNode, "id", id)) continue;
        NodeState& node = season.GetNodeState(id);
        reading.Take(storedNode, "state", node.state);
        reading.Take(storedNode, "nextClaimTime", node.nextClaimTime);
    }
    return season;
}

}  // namespace

void Currencies::Write(SaveObject& writer) const {
    writer["SCAmount"] = coins;
}

void Currencies::Read(const SaveObject& reader, int) {
    Reading reading;
    if (!reading.Take(reader, "SCAmount", coins)) FirstLaunch();
}

void Cars::Write(SaveObject& writer) const {
    SaveObject storedCards;
    SaveObject storedStates;
    for (const CARS_CARS::ID id : EnumValues<CARS_CARS::ID>()) {
        const std::string name(EnumName(id));
        const CarState& state = carStates.at(id);
        storedCards[name] = GetCarCards(id);
        storedStates[name] = {{"id", id}, {"carLevel", state.carLevel}, {"isUnlocked", state.isUnlocked}};
    }
    writer["CarCards"] = std::move(storedCards);
    writer["CarStates"] = std::move(storedStates);
}

void Cars::Read(const SaveObject& reader, int) {
    Reading reading;
    FirstLaunch();
    const SaveObject& storedCards = reading.Part(reader, "CarCards", anObject);
    const SaveObject& storedStates = reading.Part(reader, "CarStates", anObject);
    for (auto& [id, state] : carStates) {
        reading.Take(storedCards, EnumName(id), cards[id]);
        const SaveObject& stored = reading.Part(storedStates, EnumName(id), anObject);
        reading.Take(stored, "carLevel", state.carLevel);
        reading.Take(stored, "isUnlocked", state.isUnlocked);
        state.carLevel = std::max(0, std::min(state.carLevel, Cell(id, CARS_CARS::Params::LEVELS) - 1));
    }
    if (std::ranges::none_of(carStates, [](const auto& entry) { return entry.second.isUnlocked; })) {
        carStates[startingCar].isUnlocked = true;
    }
}

void Stars::Write(SaveObject& writer) const {
    SaveObject list = SaveObject::array();
    for (const MissionResult& mission : results) list.push_back({{"ID", mission.id}, {"RESULT", mission.result}});
    writer["Stars"] = list.dump();
}

void Stars::Read(const SaveObject& reader, int) {
    Reading reading;
    const SaveObject list = reading.Record(reader, "Stars", anArray);
    if (list.is_null()) return;
    results.clear();
    for (const SaveObject& stored : list) {
        MissionResult mission;
        if (!reading.Is(stored, anObject, "Stars")) continue;
        const SaveObject& flags = reading.Part(stored, "RESULT", anArray);
        if (!reading.TakeId(stored, "ID", mission.id) || flags.is_null()) continue;
        if (std::ranges::find(results, mission.id, &MissionResult::id) != results.end()) {
            reading.Ignore("ID", "the mission's result is stored twice");
            continue;
        }
        for (size_t i = 0; i < std::min(flags.size(), mission.result.size()); ++i) mission.result[i] = flags[i] == true;
        results.push_back(mission);
    }
}

// Saves hold the career under the inner key "GARAGE".
void Career::Write(SaveObject& writer) const {
    SaveObject seasons = SaveObject::array();
    for (const SeasonState& season : careerState.seasonStates) seasons.push_back(ToJson(season));
    writer["GARAGE"] =
        SaveObject{{"seasonStates", std::move(seasons)}, {"currentSeasonIdx", careerState.currentSeasonIdx}}.dump();
}

void Career::Read(const SaveObject& reader, int) {
    Reading reading;
    const SaveObject record = reading.Record(reader, "GARAGE", anObject);
    careerState = {};
    for (const SaveObject& stored : reading.Part(record, "seasonStates", anArray)) {
        if (!reading.Is(stored, anObject, "seasonStates")) continue;
        SeasonState season = ReadSeason(reading, stored);
        // Only the game's seasons are kept, so that what is read can always be written again.
        if (std::ssize(careerState.seasonStates) < ContentSeasons()) {
            careerState.seasonStates.push_back(std::move(season));
        } else {
            reading.Ignore("seasonStates", noSuchSeason);
        }
    }
    if (careerState.seasonStates.empty()) return FirstLaunch();
    const int seasons = static_cast<int>(careerState.seasonStates.size());
    reading.TakeSeason(record, "currentSeasonIdx", careerState.currentSeasonIdx, seasons);
}

void Garage::Write(SaveObject& writer) const {
    writer["GARAGE"] = SaveObject{{"currentCarId", garageState.currentCarId}}.dump();
}

void Garage::Read(const SaveObject& reader, int) {
    Reading reading;
    const bool stored =
        reading.Take(reading.Record(reader, "GARAGE", anObject), "currentCarId", garageState.currentCarId);
    if (!stored || garageState.currentCarId == CARS_CARS::ID{}) FirstLaunch();
}

void Preferences::Write(SaveObject& writer) const {
    writer["ShowFPSCounter"] = showFPSCounter;
    writer["ShowDebugOverlay"] = showDebugOverlay;
    writer["AllowNotifications"] = allowNotifications;
}

void Preferences::Read(const SaveObject& reader, int) {
    showDebugOverlay = Member(reader, "ShowDebugOverlay") == true;
    SetAllowNotifications(Member(reader, "AllowNotifications") == true);
    SetShowFPSCounter(Member(reader, "ShowFPSCounter") == true);
}

void UserProfile::Write(SaveObject& writer) const {
    writer["USER_PROFILE"] =
        SaveObject{{"age", data.age}, {"gender", data.gender}, {"ageGateAccepted", data.ageGateAccepted}}.dump();
}

void UserProfile::Read(const SaveObject& reader, int) {
    Reading reading;
    const SaveObject record = reading.Record(reader, "USER_PROFILE", anObject);
    if (record.is_null()) return FirstLaunch();
    reading.Take(record, "age", data.age);
    reading.Take(record, "gender", data.gender);
    reading.Take(record, "ageGateAccepted", data.ageGateAccepted);
}

void TutorialSave::Write(SaveObject& writer) const {
    writer["TUTORIAL_SAVE"] = SaveObject{{"isPerkTutorialShown", tutorialData.isPerkTutorialShown}}.dump();
}

void TutorialSave::Read(const SaveObject& reader, int) {
    Reading reading;
    if (!reading.Take(reading.Record(reader, "TUTORIAL_SAVE", anObject), "isPerkTutorialShown",
                      tutorialData.isPerkTutorialShown))
        FirstLaunch();
}

}  // namespace ossmark
