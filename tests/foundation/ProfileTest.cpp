/*
 * Runs a headless game on a temporary folder and checks what becomes of the player's progress when
 * it is saved, restarted, damaged or spent. Start opens a game on the folder as it is, StartFrom
 * first replaces the save with given chunks, and Stored reads back what is on disk. Ending a game
 * also writes its marked changes, so the place of a reset decides what a test finds in the store.
 * The log capture lasts through all starts of a test, and Take removes the lines it returns, so a
 * check sees only what was logged since the one before.
 */
#include <nlohmann/json.hpp>

#include <functional>

#include "app/GameTest.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/Preferences.h"
#include "foundation/profile/TutorialSave.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveText.h"
#include "harness/Hand.h"
#include "meta/SavedTime.h"
#include "meta/gift/TimeGiftManager.h"
#include "online/telemetry/GameEvents.h"
#include "online/telemetry/TrackingManager.h"
#include "support/RefusedCalls.h"
#include "support/SealedSave.h"

namespace ossmark {
namespace {

using enum CARS_CARS::ID;
using enum CAREER_MISSIONS::ID;

/// A JSON array of `count` copies of `element`.
std::string Repeated(std::string_view element, int count) {
    // The views share the characters of `element`, so no text is copied before the join. A count
    // of 0 gives an empty array.
    std::vector<std::string_view> copies(count, element);
    return fmt::format("[{}]", fmt::join(copies, ","));
}

class ProfileTest : public testing::Test {
protected:
    // The running game has to end before the next one opens the folder, as its end writes the last
    // changes that the next is to read.
    void Start() {
        game.reset();
        game.emplace(HeadlessOptions{.dataFolder = folder.path});
    }

    // Takes a JSON object whose keys are chunk names. The old game is ended before the save is
    // deleted; the other way round, its closing save would put the old progress back.
    void StartFrom(std::string_view chunks) {
        game.reset();
        SaveStore::Delete(folder.path / "save");
        SaveStore store = Stored();
        const SaveObject parsed = SaveObject::parse(chunks);
        for (const auto& [key, object] : parsed.items()) store.Write(key, object);
        store.Commit();
        Start();
    }

    // Opens a new store at each call, so the answer is what is on disk at that moment and not what
    // the running game holds.
    [[nodiscard]] SaveStore Stored() const { return {folder.path / "save", BuildSettings::Load().savePassword}; }
    // Needs a save that has an INVENTORY chunk, since the result of TryRead is used unchecked. The
    // number is copied out before the temporary store ends.
    [[nodiscard]] int StoredCoins() const { return Stored().TryRead("INVENTORY")->at("SCAmount"); }

    template <class T>
    T& Get() {
        return game->Resolve<T>();
    }

    // The order matters at the end of a test: the game is destroyed first and may still log and
    // save, so the log and the folder must outlive it.
    LogCapture log;
    TemporaryFolder folder;
    std::optional<HeadlessGame> game;
};

TEST_F(ProfileTest, EverythingSurvivesARestart) {
    // The odd 1250 milliseconds show whether the fraction of a second survives the save.
    const DateTime claim = SimulatedClock::defaultStart + std::chrono::milliseconds(1250);
    Start();
    Get<Inventory>().currencies.SetCoins(1234);
    EXPECT_TRUE(Get<Inventory>().cars.UnlockCar(CAR_HEAVY_1));
    Get<Inventory>().cars.SetCarCards(CAR_LIGHT_1, 7);
    // Two stars and the second of the two extra goals: stored as true, true, false for the stars
    // and false, true for the goals.
    Get<Inventory>().stars.OnMissionEnd(S_01_M_02, 2, false, true);
    Get<Garage>().SetCurrentCarId(CAR_HEAVY_1);
    Get<Career>().GetCurrentSeasonState().currentNodeId = S_01_M_02;
    Get<Career>().GetCurrentSeasonState().GetNodeState(S_01_R_01) = {S_01_R_01, CareerNodeState::Claimed, claim};
    Get<Preferences>().SetAllowNotifications(false);
    Get<UserProfile>().AgeGateAccept(31, tracking::UserGender::Female);
    Get<TutorialSave>().tutorialData.isPerkTutorialShown = true;
    Start();
    // The level is the only thing changed between these two starts, so it reaches the disk only if
    // setting a level marks the inventory by itself.
    EXPECT_TRUE(Get<Inventory>().cars.SetCarLevel(CAR_HEAVY_1, 4));
    Start();

    Inventory& inventory = Get<Inventory>();
    EXPECT_EQ(inventory.currencies.Coins(), 1234);
    EXPECT_TRUE(inventory.cars.IsUnlocked(CAR_HEAVY_1));
    // Cards were set for this car above, and holding cards must not unlock it.
    EXPECT_FALSE(inventory.cars.IsUnlocked(CAR_LIGHT_1));
    EXPECT_EQ(inventory.cars.GetCarLevel(CAR_HEAVY_1), 4) << "a level that is set on its own";
    EXPECT_EQ(inventory.cars.GetCarCards(CAR_LIGHT_1), 7);
    EXPECT_EQ(inventory.stars.GetResult(S_01_M_02).result, (std::array{true, true, false, false, true}));
    EXPECT_EQ(Get<Garage>().CurrentCarId(), CAR_HEAVY_1);
    SeasonState& season = Get<Career>().GetCurrentSeasonState();
    EXPECT_EQ(season.currentNodeId, S_01_M_02);
    EXPECT_EQ(season.GetNodeState(S_01_R_01).state, CareerNodeState::Claimed);
    EXPECT_EQ(season.GetNodeState(S_01_R_01).nextClaimTime, claim);
    EXPECT_FALSE(Get<Preferences>().AllowNotifications());
    EXPECT_EQ(Get<UserProfile>().data.gender, tracking::UserGender::Female);
    EXPECT_TRUE(Get<UserProfile>().data.ageGateAccepted);
    EXPECT_TRUE(Get<TutorialSave>().tutorialData.isPerkTutorialShown);

    const SaveStore store = Stored();
    EXPECT_EQ(store.TryRead("HEADER")->dump(), R"({"Version":4})");
    // The results are one string of JSON text inside the chunk, not a nested array, so the exact
    // text is compared.
    EXPECT_EQ(store.TryRead("INVENTORY")->at("Stars"), R"([{"ID":65696302,"RESULT":[true,true,false,false,true]}])");
    // The career is JSON text as well, and it lies under the key GARAGE inside its own chunk
    // CAREER.
    EXPECT_TRUE(store.TryRead("CAREER")->at("GARAGE").is_string());
}

TEST_F(ProfileTest, AMarkWaitsForAForcedSaveOrAPause) {
    Start();
    game->Step();
    EXPECT_FALSE(Stored().TryRead("HEADER")) << "the first save has only the marked chunks";
    const int initial = StoredCoins();

    // Setting coins only marks the inventory, so the step that follows leaves the old number on
    // disk.
    Get<Inventory>().currencies.SetCoins(initial + 1);
    game->Step();
    EXPECT_EQ(StoredCoins(), initial);
    // Changing this preference forces a save, and that save takes along the other marked chunks,
    // here the coins.
    Get<Preferences>().SetShowDebugOverlay(true);
    game->Step();
    EXPECT_EQ(StoredCoins(), initial + 1);

    Get<Inventory>().currencies.SetCoins(initial + 2);
    // A pause writes the marked chunks without a forced save.
    game->host.Send(PauseEvent{true});
    game->Step();
    EXPECT_EQ(StoredCoins(), initial + 2);
}

TEST_F(ProfileTest, ASaveThatFailsIsLoggedAndMadeGoodByTheNext) {
    Start();
    game->Step();
    const int initial = StoredCoins();
    Get<Inventory>().currencies.SetCoins(777);

    // The save is asked for directly, so the failure falls within the time the disk is full.
    WithTheDiskFull([&] { Get<SaveManager>().DoSave(); });
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
    // The chunk stays marked after the failure, which is what lets a later save write it again.
    EXPECT_TRUE(Get<SaveManager>().ShouldSave(Chunks::INVENTORY));
    // The failed save must leave the earlier one readable.
    EXPECT_EQ(StoredCoins(), initial);

    // The end of the game is the next save, and the disk has room again.
    game.reset();
    EXPECT_EQ(StoredCoins(), 777);
}

TEST_F(ProfileTest, WhatASaveHoldsUnreadGivesWayWhereItKeepsTheSaveFromBeingWrittenAgain) {
    // Each number is written again as 1000000000000000.0, which makes the save too large to be read.
    const std::string numbers = Repeated("1e15", 45'000);
    // The record as JSON text. It is wrapped in a SaveObject and dumped once more where it is
    // used, which quotes it as a string.
    const std::string career = SaveObject{{"seasonStates", {{{"currentNodeId", S_01_M_02}}}}}.dump();
    // Repeated gives a whole array, and substr(1) removes its opening bracket so that it continues
    // the one begun here. That makes 20,000 seasons, of which the first is known and 19,999 are
    // reported.
    const std::string manySeasons = fmt::format(R"({{"seasonStates": [{{"currentNodeId": {}}}, {}}})",
                                                static_cast<int>(S_01_M_02), Repeated("{}", 19'999).substr(1));
    const std::string chunks = R"("HEADER": {"Version": 4}, "INVENTORY": {"SCAmount": 100})";
    // Dumped twice: the inner call makes the record's text, the outer one turns that text into a
    // quoted JSON string.
    const std::string tutorial = SaveObject(SaveObject{{"isPerkTutorialShown", true}}.dump()).dump();
    struct Case {
        std::string name, text, told;  // the one warning, if any
        bool isKept;
    };
    // The first two cases hold the bulky numbers beside the known chunks and inside one of them,
    // the third holds a small extra that must stay, and the last grows through seasons instead of
    // numbers.
    const Case cases[] = {
        {"a key of no chunk",
         fmt::format(R"({{{}, "CAREER": {{"GARAGE": {}}}, "TUTORIAL_SAVE": {{"TUTORIAL_SAVE": {}}}, "LEFT": {}}})",
                     chunks, SaveObject(career).dump(), tutorial, numbers),
         "What the save holds unread is dropped (LEFT), as the save would not be read: it holds more than", false},
        {"a member that a chunk does not read",
         fmt::format(R"({{{}, "CAREER": {{"GARAGE": {}}}, "TUTORIAL_SAVE": {{"TUTORIAL_SAVE": {}, "LEFT": {}}}}})",
                     chunks, SaveObject(career).dump(), tutorial, numbers),
         "What the save holds unread is dropped, as the save would not be read: it holds more than", false},
        {"a key of no chunk that fits",
         fmt::format(
             R"({{{}, "CAREER": {{"GARAGE": {}}}, "TUTORIAL_SAVE": {{"TUTORIAL_SAVE": {}}}, "LEFT": {{"kept": 1e15}}}})",
             chunks, SaveObject(career).dump(), tutorial),
         "", true},
        {"seasons that the game lacks, each written larger than it was read",
         fmt::format(R"({{{}, "CAREER": {{"GARAGE": {}}}, "TUTORIAL_SAVE": {{"TUTORIAL_SAVE": {}}}}})", chunks,
                     SaveObject(manySeasons).dump(), tutorial),
         R"(The save's "seasonStates" is not valid and is ignored: the game has no such season (19999 times))", false},
    };
    for (const Case& each : cases) {
        game.reset();
        SaveStore::Delete(folder.path / "save");
        // The text goes in as it stands. StartFrom would parse it first, and the short form 1e15
        // that keeps it small would be lost.
        WriteSealedSave(folder.path / "save", BuildSettings::Load().savePassword, each.text);
        // The size is that of the text as read. The 45,000 numbers take 225,001 characters here,
        // but 855,001 once each is written with its 18 characters.
        ASSERT_LE(each.text.size(), maxSaveSize) << each.name;
        Start();
        // Coins and career are both marked, so the inventory and the career records are written
        // anew rather than left as they were.
        Get<Inventory>().currencies.SetCoins(4321);
        Get<Career>().MarkToSave();
        game->Step(2);
        game.reset();

        const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
        // Every line starts with an empty `told`, so for the case without a warning this counts
        // all of them and the expected 0 means that there were none.
        const auto says = [&](const std::string& line) { return line.starts_with(each.told); };
        EXPECT_EQ(std::ranges::count_if(warnings, says), each.told.empty() ? 0 : 1)
            << each.name << "\n"
            << fmt::format("{}", fmt::join(warnings, "\n"));
        EXPECT_TRUE(log.Take(LogLevel::Error).empty()) << each.name;
        EXPECT_EQ(StoredCoins(), 4321) << each.name;
        const SaveStore store = Stored();
        EXPECT_EQ(store.TryRead("LEFT") != nullptr, each.isKept) << each.name;
        EXPECT_FALSE(store.TryRead("TUTORIAL_SAVE")->contains("LEFT")) << each.name;
        // Only another start proves that the save just written can be read, and that the known
        // chunks came through the dropping of the rest.
        Start();
        EXPECT_TRUE(Get<TutorialSave>().tutorialData.isPerkTutorialShown) << each.name;
        EXPECT_EQ(Get<Career>().GetCurrentSeasonState().currentNodeId, S_01_M_02) << each.name;
        EXPECT_EQ(Get<Inventory>().currencies.Coins(), 4321) << each.name;
    }
}

TEST_F(ProfileTest, WhatASaveHoldsUnreadStaysWhereTheCommitThatWouldDropItFails) {
    // A chunk that is registered only after the game has run for a while. Until then its stored
    // data counts as unread, just like LEFT.
    struct Late final : ISaveable {
        [[nodiscard]] Chunks Type() const override { return Chunks::CURRENCIES; }
        void Write(SaveObject& writer) const override { writer["read"] = read; }
        void Read(const SaveObject& reader, int) override { read = reader.at("read"); }
        void FirstLaunch() override { read = 0; }
        int read = 0;
    };
    static Late chunk;  // It must outlive the game, even one that a failure leaves behind.
    WriteSealedSave(folder.path / "save", BuildSettings::Load().savePassword,
                    fmt::format(R"({{"HEADER": {{"Version": 4}}, "CURRENCIES": {{"read": 7}}, "LEFT": {}}})",
                                Repeated("1e15", 45'000)));
    // Gathers the drop warnings, each cut after its first closing bracket, so that the names stay
    // and the explanation behind them does not. Taking the lines empties the log, so a second call
    // tells only of later drops.
    const auto drops = [this] {
        std::string told;
        for (const std::string& line : log.Take(LogLevel::Warning)) {
            if (line.starts_with("What the save holds unread is dropped")) told += line.substr(0, line.find(')') + 1);
        }
        return told;
    };
    Start();
    // Both steps run with the disk full, so the save that would have dropped the unread data
    // cannot be committed.
    WithTheDiskFull([&] { game->Step(2); });
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
    EXPECT_EQ(drops(), "");
    // The 7 can come only from the data held unread, so the failed commit must not have discarded
    // it.
    Get<SaveManager>().RegisterChunk(chunk);
    EXPECT_EQ(chunk.read, 7);

    // Now the disk has room and CURRENCIES belongs to a chunk, so LEFT alone is dropped and named.
    Get<SaveManager>().DoSave();
    EXPECT_EQ(drops(), "What the save holds unread is dropped (LEFT)");
    EXPECT_EQ(Stored().TryRead("CURRENCIES")->at("read"), 7);
    EXPECT_FALSE(Stored().TryRead("LEFT"));
}

TEST_F(ProfileTest, AChunkThatCannotBeWrittenHoldsBackNeitherTheGameNorTheOtherChunks) {
    struct NotUtf8 final : ISaveable {
        [[nodiscard]] Chunks Type() const override { return Chunks::CURRENCIES; }
        // The byte 0xff occurs in no valid UTF-8, so the JSON library throws when it turns this
        // string into text.
        void Write(SaveObject& writer) const override { writer["name"] = "\xff"; }
        void Read(const SaveObject&, int) override {}
        void FirstLaunch() override {}
    };
    static NotUtf8 chunk;  // It must outlive the game, even one that a failure leaves behind.
    Start();
    // Lets the first save pass before the faulty chunk joins.
    game->Step();
    Get<SaveManager>().RegisterChunk(chunk);

    // Two rounds, as the faulty chunk stays marked and is tried again: the second save must get
    // the other chunks through as well.
    for (const int coins : {777, 778}) {
        // Forces the save that SetCoins alone would not bring about.
        Get<SaveManager>().MarkToSave(Chunks::CURRENCIES, true);
        Get<Inventory>().currencies.SetCoins(coins);
        game->Step();
        const std::vector<std::string> errors = log.Take(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("The save's CURRENCIES was not written")) << errors[0];
        // The chunk remains marked because it was never written, although the rest of the save
        // succeeded.
        EXPECT_TRUE(Get<SaveManager>().ShouldSave(Chunks::CURRENCIES));
        EXPECT_EQ(StoredCoins(), coins);
        EXPECT_FALSE(Stored().TryRead("CURRENCIES"));
    }
}

TEST_F(ProfileTest, OnlyVersionsFromTwoOnAreRead) {
    // A version that is no whole number from 0 on is read as a missing header.
    for (const auto& [header, isRead] : {std::pair{R"({"Version":1})", false},
                                         {R"({"Version":0})", false},
                                         {R"({"Version":3})", true},
                                         {"null", true},
                                         {R"({"Version":"x"})", true},
                                         {R"({"Version":"1"})", true},
                                         {R"({"Version":1.5})", true},
                                         {R"({"Version":1e20})", true},
                                         {R"({"Version":4294967297})", true},
                                         {R"({"Version":-1})", true}}) {
        // A header that counts as missing still lets the inventory be read. 4294967297 is 2^32 +
        // 1: cut down to 32 bits it would turn into the rejected version 1, so this case shows
        // that the range is checked first.
        StartFrom(fmt::format(R"({{"HEADER":{},"INVENTORY":{{"SCAmount":9999}}}})", header));
        EXPECT_EQ(Get<Inventory>().currencies.Coins() == 9999, isRead) << header;
    }
}

TEST_F(ProfileTest, NothingOfASaveOfARejectedVersionComesBack) {
    // AUDIO is a chunk that the game knows and OLD_CHUNK one that it does not. Neither may slip
    // through once the version is rejected.
    StartFrom(R"({"HEADER": {"Version": 1}, "AUDIO": {"sfx": false, "music": false}, "INVENTORY": {"SCAmount": 9999},
                  "OLD_CHUNK": {}})");
    const auto expectANewGame = [&](std::string_view start) {
        EXPECT_TRUE(Get<AudioManager>().EnableSFX()) << start;
        EXPECT_TRUE(Get<AudioManager>().EnableMusic()) << start;
        EXPECT_NE(Get<Inventory>().currencies.Coins(), 9999) << start;
    };
    expectANewGame("the first start");
    // Saves the new game, so that the second start reads from a store that has been written since
    // the rejection.
    game->Step(2);
    Start();
    expectANewGame("the second start");

    const SaveStore store = Stored();
    EXPECT_EQ(store.TryRead("HEADER")->dump(), R"({"Version":4})");
    // The chunks are looked for on disk too, since leftovers there would be read at a later start
    // under the new, accepted version.
    EXPECT_FALSE(store.TryRead("AUDIO"));
    EXPECT_FALSE(store.TryRead("OLD_CHUNK"));
}

TEST_F(ProfileTest, ValuesOfTheWrongTypeOrRangeGiveWayAloneToTheirDefaults) {
    // Good and bad values lie side by side, so that a value thrown out with its neighbour would
    // show. 18446744073709551615 is 2^64 - 1 and fits no int.
    StartFrom(R"({
        "INVENTORY": {"SCAmount": 321, "CarCards": {"CAR_LIGHT_1": "many", "CAR_HEAVY_1": 5, "CAR_MEDIUM_1": 18446744073709551615, "VAN": 1}, "Stars": "[{",
                      "CarStates": {"CAR_LIGHT_1": {"carLevel": 99}, "CAR_HEAVY_1": {"carLevel": -3}, "CAR_MEDIUM_1": 7}},
        "GARAGE": {"GARAGE": "{\"currentCarId\": 12}"},
        "CAREER": {"GARAGE": "{\"currentSeasonIdx\": 5, \"seasonStates\": [{\"currentNodeId\": 65696302, \"nodeStates\": [3, {\"id\": 48918683, \"state\": 9}]}]}"},
        "USER_PROFILE": {"USER_PROFILE": 4}, "TUTORIAL_SAVE": [], "PREFERENCES": {}})");

    Inventory& inventory = Get<Inventory>();
    EXPECT_EQ(inventory.currencies.Coins(), 321);
    EXPECT_EQ(inventory.cars.GetCarCards(CAR_LIGHT_1), 0);
    EXPECT_EQ(inventory.cars.GetCarCards(CAR_HEAVY_1), 5);
    EXPECT_EQ(inventory.cars.GetCarCards(CAR_MEDIUM_1), 0);
    // A level out of range moves to the nearest end instead of being ignored: 99 becomes 9 and -3
    // becomes 0.
    EXPECT_EQ(inventory.cars.GetCarLevel(CAR_LIGHT_1), 9);
    EXPECT_EQ(inventory.cars.GetCarLevel(CAR_HEAVY_1), 0);
    // The stored state is a number where an object belongs, and the car stays unlocked regardless.
    EXPECT_TRUE(inventory.cars.IsUnlocked(CAR_MEDIUM_1));
    EXPECT_EQ(inventory.stars.GetStars(), 0);
    EXPECT_EQ(Get<Garage>().CurrentCarId(), CAR_MEDIUM_1);
    SeasonState& season = Get<Career>().GetCurrentSeasonState();
    // The node of the first season is kept although the season index 5 beside it is refused.
    EXPECT_EQ(season.currentNodeId, S_01_M_02);
    EXPECT_EQ(season.GetNodeState(S_01_M_01).state, CareerNodeState::Unreachable);
    EXPECT_FALSE(Get<UserProfile>().data.ageGateAccepted);
    EXPECT_FALSE(Get<Preferences>().AllowNotifications()) << "a missing switch reads as off";
}

TEST_F(ProfileTest, ACareerThatNamesASeasonTheGameLacksFallsBackToTheFirstAndIsPlayed) {
    const auto season = [](int id) {
        return SaveObject{{"ID", id}, {"isUnlocked", true}, {"currentNodeId", 0}, {"nodeStates", SaveObject::array()}};
    };
    // The index is free of the list's length, so a case can point past the end or before the
    // start.
    const auto careerOf = [](SaveObject seasons, int index) {
        return SaveObject{{"seasonStates", std::move(seasons)}, {"currentSeasonIdx", index}};
    };
    const std::string noSuchSeason = "is not valid and is ignored: the game has no such season";
    // Indices 1 and -1 lie on either side of the one valid index. An ID equal to ContentSeasons()
    // is the first past the last season, and of three stored seasons two are too many, hence the
    // count of 2.
    const std::pair<SaveObject, std::string> cases[] = {
        {careerOf({season(0), season(0)}, 1), "\"currentSeasonIdx\" " + noSuchSeason},
        {careerOf({season(0)}, 1), "\"currentSeasonIdx\" " + noSuchSeason},
        {careerOf({season(0)}, -1), "\"currentSeasonIdx\" " + noSuchSeason},
        {careerOf({season(ContentSeasons())}, 0), "\"ID\" " + noSuchSeason},
        {careerOf({season(0), season(0), season(0)}, 0), "\"seasonStates\" " + noSuchSeason + " (2 times)"},
    };
    for (const auto& [career, warning] : cases) {
        const SaveObject profile = {{"age", 30}, {"gender", 212301}, {"ageGateAccepted", true}};
        StartFrom(
            SaveObject{{"CAREER", {{"GARAGE", career.dump()}}}, {"USER_PROFILE", {{"USER_PROFILE", profile.dump()}}}}
                .dump());
        const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
        // The warning is looked for anywhere in the line, since the expected text leaves out how
        // the line begins.
        const auto says = [&](const std::string& line) { return line.find(warning) != line.npos; };
        EXPECT_EQ(std::ranges::count_if(warnings, says), 1) << career << "\n"
                                                            << fmt::format("{}", fmt::join(warnings, "\n"));

        // The career is also opened through the menu, because a bad index might do harm only when
        // the screen uses it.
        game->world.OpenScene("Garage");
        Hand hand(*game);
        hand.Click("Buttons/Play");
        EXPECT_TRUE(hand.Shows("ScreenCareer")) << career;
        EXPECT_EQ(Get<Career>().careerState.currentSeasonIdx, 0) << career;
        // The list has the game's own number of seasons again, whether the save held too many or a
        // wrong one.
        EXPECT_EQ(Get<Career>().careerState.seasonStates.size(), size_t(ContentSeasons())) << career;
        EXPECT_EQ(Get<Career>().GetCurrentSeasonState().ID, 0) << career;
        EXPECT_TRUE(log.Take(LogLevel::Error).empty()) << career;
    }
}

TEST_F(ProfileTest, ADueTimeFarAheadIsReadAsNoLaterThanItsOwnDelayFromNowAndSavedSo) {
    // As a clock once far ahead, and then set right, leaves them.
    const SaveObject allStars = {true, true, true, true, true};
    const SaveObject results = {{{"ID", S_01_M_01}, {"RESULT", allStars}}, {{"ID", S_01_M_02}, {"RESULT", allStars}}};
    // The latest time there is, far beyond any delay that the reward could have set itself.
    const SaveObject reward = {{"id", S_01_R_01}, {"state", 3}, {"nextClaimTime", ToIsoText(maxDateTime)}};
    const SaveObject season = {{"ID", 0}, {"currentNodeId", 0}, {"nodeStates", {reward}}};
    const SaveObject profile = {{"age", 30}, {"gender", 212301}, {"ageGateAccepted", true}};
    StartFrom(
        SaveObject{{"HEADER", {{"Version", 4}}},
                   {"INVENTORY", {{"SCAmount", 100}, {"Stars", results.dump()}}},
                   {"TIME_GIFT", {{"awardTime", "2099-01-01T00:00:00+00:00"}, {"isClaimed", false}}},
                   {"CAREER", {{"GARAGE", SaveObject{{"seasonStates", {season}}, {"currentSeasonIdx", 0}}.dump()}}},
                   {"USER_PROFILE", {{"USER_PROFILE", profile.dump()}}}}
            .dump());
    SimulatedClock& clock = game->host.GetClock();
    // A copy of the time, which stays usable after the reset below. The reference `clock` does
    // not, as it belongs to the game.
    const DateTime start = clock.UtcNow();
    // The gift stored for 2099 is brought back to its own delay of 24 hours, counted from the
    // start.
    EXPECT_EQ(Get<TimeGiftManager>().AwardTimeLeft(), std::chrono::hours(24));
    game->world.OpenScene("Garage");
    Hand hand(*game);
    hand.Click("Buttons/Play");
    ASSERT_TRUE(hand.Shows("Nodes/Reward1/Claimed"));
    // Ends the game, so that the corrected times are written and can be compared on disk.
    game.reset();

    const SaveStore store = Stored();
    // The corrected time itself must be stored. If the old one were, each start would count
    // another 24 hours from its own beginning.
    EXPECT_EQ(FromSavedTime(store.TryRead("TIME_GIFT")->at("awardTime")), start + std::chrono::hours(24));
    const SaveObject career = SaveObject::parse(store.TryRead("CAREER")->at("GARAGE").get<std::string>());
    const SaveObject& stored = career.at("seasonStates").at(0).at("nodeStates");
    // The node is found by its id, so the test does not depend on where in the list it is written.
    const auto node =
        std::ranges::find(stored, SaveObject(S_01_R_01), [](const SaveObject& each) { return each.at("id"); });
    ASSERT_NE(node, stored.end());
    // The map opens a little after the start.
    const DateTime due = ParseIsoText(node->at("nextClaimTime").get<std::string>()).value();
    // The reward's own delay is 300 seconds. It is counted from when the map opened, so up to 10
    // seconds are allowed for the way there.
    EXPECT_GE(due, start + std::chrono::seconds(300));
    EXPECT_LE(due, start + std::chrono::seconds(310));

    Start();
    // The new game has its own clock, set to the stored due time: from then on the reward shows
    // Progress instead of Claimed.
    game->host.GetClock().SetUtcNow(due);
    game->world.OpenScene("Garage");
    Hand again(*game);
    again.Click("Buttons/Play");
    EXPECT_TRUE(again.Shows("Nodes/Reward1/Progress"));
}

TEST_F(ProfileTest, AnIdOfNothingThatTheGameHoldsIsIgnoredAndNamed) {
    const SaveObject allStars = {true, true, true, true, true};
    const auto starsOf = [](SaveObject results) { return SaveObject{{"SCAmount", 9999}, {"Stars", results.dump()}}; };
    const auto careerOf = [](SaveObject nodes) {
        const SaveObject season = {{"ID", 0}, {"currentNodeId", 0}, {"nodeStates", std::move(nodes)}};
        return SaveObject{{"GARAGE", SaveObject{{"seasonStates", {season}}, {"currentSeasonIdx", 0}}.dump()}};
    };
    struct Case {
        std::string name;
        SaveObject chunks;
        std::string warning;
        // Runs after StartFrom, so its Get calls reach the game of that case and not the one
        // before.
        std::function<bool()> fellBack;
    };
    // The doubled result must count once, for 5 stars and not 10. The other two cases use the id
    // 0, which names neither a mission nor a node.
    const Case cases[] = {
        {"a result of no mission",
         {{"INVENTORY", starsOf({{{"ID", 0}, {"RESULT", allStars}}})}},
         R"("ID" is not valid and is ignored)",
         [&] { return Get<Inventory>().stars.GetStars() == 0; }},
        {"a mission's result twice",
         {{"INVENTORY",
           starsOf({{{"ID", S_01_M_02}, {"RESULT", allStars}}, {{"ID", S_01_M_02}, {"RESULT", allStars}}})}},
         R"("ID" is not valid and is ignored: the mission's result is stored twice)",
         [&] { return Get<Inventory>().stars.GetStars() == 5; }},
        {"a state of no node",
         {{"CAREER", careerOf({{{"id", 0}, {"state", 3}}})}},
         R"("id" is not valid and is ignored)",
         [&] { return !Get<Career>().GetCurrentSeasonState().FindNodeState({}); }},
    };
    for (const Case& each : cases) {
        StartFrom(each.chunks.dump());
        const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
        const auto says = [&](const std::string& line) { return line.find(each.warning) != line.npos; };
        // Exactly one warning, so the doubled result is reported for its second entry and not for
        // both.
        EXPECT_EQ(std::ranges::count_if(warnings, says), 1) << each.name << "\n"
                                                            << fmt::format("{}", fmt::join(warnings, "\n"));
        EXPECT_TRUE(each.fellBack()) << each.name;
    }
}

/// A number inside `depth` arrays, as text.
std::string Nested(int depth) {
    // Nested(2) is [[0]].
    return std::string(depth, '[') + "0" + std::string(depth, ']');
}

/// `, "m1": 0, "m2": 0` and so on, that many members.
std::string Members(int count) {
    std::string members;
    // Each member begins with its comma, so the text can follow a first member. A caller that has
    // none drops the comma with substr(1).
    for (int member = 1; member <= count; ++member) members += fmt::format(R"(, "m{}": 0)", member);
    return members;
}

TEST_F(ProfileTest, ARecordNestedTooDeepOrOfAnotherKindGivesWayAloneAndIsNamed) {
    const auto refused = [](std::string_view name) { return fmt::format("\"{}\" is not valid and is ignored", name); };
    // The record's own object is one level of the depth. Around Nested(maxSaveDepth) it makes one
    // too many and the whole record is refused; with one array fewer it just fits, and only the
    // value of the wrong type is refused.
    const auto tooDeep = [&](std::string_view name) {
        return refused(name) + fmt::format(": it nests values more than {} deep", maxSaveDepth);
    };
    // Used for numbers such as 1e400, which exceed the range of a double and make the parser give
    // up on the whole record.
    const auto unreadable = [&](std::string_view name) { return refused(name) + ": it cannot be read"; };
    // The limit counts the members of one object. "age" with maxSaveMembers - 1 others just fits,
    // and one more refuses the record.
    const auto tooWide = [&](std::string_view name) {
        return refused(name) + fmt::format(": an object in it has more than {} members", maxSaveMembers);
    };
    struct Case {
        std::string chunk, record, text, warning;
    };
    // Far past the limit, so a reader that recursed once per level without counting would risk
    // running out of stack.
    const std::string deep = Nested(100'000);
    // The last case puts more brackets and colons than either limit allows inside a string,
    // between an escaped quote and an escaped backslash. They are plain characters there, so only
    // "age" is refused; a count that lost track of the string's end would refuse the record.
    const Case cases[] = {
        {"USER_PROFILE", "USER_PROFILE", R"({"age": )" + deep + R"(, "gender": 212301})", tooDeep("USER_PROFILE")},
        {"CAREER", "GARAGE", R"({"seasonStates": )" + deep + R"(, "currentSeasonIdx": 0})", tooDeep("GARAGE")},
        {"INVENTORY", "Stars", R"([{"ID": )" + deep + R"(, "RESULT": [true]}])", tooDeep("Stars")},
        {"GARAGE", "GARAGE", R"({"currentCarId": )" + deep + "}", tooDeep("GARAGE")},
        {"TUTORIAL_SAVE", "TUTORIAL_SAVE", R"({"isPerkTutorialShown": )" + deep + "}", tooDeep("TUTORIAL_SAVE")},
        {"USER_PROFILE", "USER_PROFILE", R"({"age": )" + Nested(maxSaveDepth) + "}", tooDeep("USER_PROFILE")},
        {"USER_PROFILE", "USER_PROFILE", R"({"age": )" + Nested(maxSaveDepth - 1) + "}", refused("age")},
        {"USER_PROFILE", "USER_PROFILE", "[16, 2, true]", refused("USER_PROFILE")},
        {"CAREER", "GARAGE", R"({"seasonStates": {"ID": 1}})", refused("seasonStates")},
        {"INVENTORY", "Stars", R"({"ID": 65696302})", refused("Stars")},
        {"INVENTORY", "Stars", "[1e400]", unreadable("Stars")},
        {"INVENTORY", "Stars", R"([{"ID": -1e400, "RESULT": [true]}])", unreadable("Stars")},
        {"USER_PROFILE", "USER_PROFILE", R"({"age": 1e400, "gender": 212301})", unreadable("USER_PROFILE")},
        {"USER_PROFILE", "USER_PROFILE", R"({"age": -1e400})", unreadable("USER_PROFILE")},
        {"CAREER", "GARAGE", R"({"seasonStates": [], "currentSeasonIdx": 1e400})", unreadable("GARAGE")},
        {"CAREER", "GARAGE", R"({"currentSeasonIdx": -1e400})", unreadable("GARAGE")},
        {"USER_PROFILE", "USER_PROFILE", R"({"age": "x")" + Members(maxSaveMembers - 1) + "}", refused("age")},
        {"USER_PROFILE", "USER_PROFILE", R"({"age": "x")" + Members(maxSaveMembers) + "}", tooWide("USER_PROFILE")},
        {"INVENTORY", "Stars", "[{" + Members(maxSaveMembers + 1).substr(1) + "}]", tooWide("Stars")},
        {"USER_PROFILE", "USER_PROFILE",
         R"({"age": "\")" + std::string(maxSaveDepth + 1, '[') + std::string(maxSaveMembers + 1, ':') + R"(\\"})",
         refused("age")},
    };
    for (const Case& each : cases) {
        SaveObject chunks = {{"INVENTORY", {{"SCAmount", 9999}}}};
        // The record is stored as a string, so the outer JSON stays shallow and valid whatever the
        // text holds. A chunk not there yet is created, and INVENTORY keeps its coins beside the
        // record.
        chunks[each.chunk][each.record] = each.text;
        StartFrom(chunks.dump());
        game->Step(2);

        // Some of the texts are over 100,000 characters long, so a failure shows only their
        // beginning.
        const std::string shown = each.text.substr(0, 48);
        EXPECT_EQ(Get<Inventory>().currencies.Coins(), 9999) << shown;
        const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
        const auto says = [&](const std::string& line) { return line.find(each.warning) != line.npos; };
        // One match is enough here, since other warnings may stand beside it.
        EXPECT_TRUE(std::ranges::any_of(warnings, says)) << shown << "\n"
                                                         << fmt::format("{}", fmt::join(warnings, "\n"));
        game.reset();
        // The refused record must not keep the rest of the save from being written either.
        EXPECT_EQ(StoredCoins(), 9999) << shown;
    }
}

TEST_F(ProfileTest, AnEntryOfAListThatIsIgnoredOverAndOverIsToldInOneLineWithACount) {
    constexpr int count = 1000;
    struct Case {
        std::string chunk, record, text;
        // An entry may be ignored for two things at once, such as a bad ID and a bad RESULT, and
        // each of these gets its own line and count.
        std::vector<std::pair<std::string, std::string>> ignored;  // names and reasons
    };
    // Where good and bad types alternate, as with the IDs "x" and 7, the counts go by name and
    // reason together: 1000 for each of the two lines, although no two neighbours are alike.
    const Case cases[] = {
        {"INVENTORY", "Stars", Repeated("1", count), {{"Stars", ""}}},
        {"INVENTORY", "Stars", Repeated(R"({"ID": "x", "RESULT": 1})", count), {{"RESULT", ""}, {"ID", ""}}},
        {"CAREER", "GARAGE", R"({"seasonStates": )" + Repeated("1", count) + "}", {{"seasonStates", ""}}},
        {"CAREER", "GARAGE", R"({"seasonStates": )" + Repeated(R"({"ID": "x"})", count) + "}", {{"ID", ""}}},
        {"CAREER",
         "GARAGE",
         R"({"seasonStates": )" + Repeated(R"({"ID": "x"}, {"ID": 7})", count) + "}",
         {{"ID", ""}, {"ID", "the game has no such season"}}},
        {"CAREER",
         "GARAGE",
         R"({"seasonStates": [{"nodeStates": )" + Repeated("3", count) + "}]}",
         {{"nodeStates", ""}}},
        {"CAREER",
         "GARAGE",
         R"({"seasonStates": [{"nodeStates": )" + Repeated(R"({"id": 48918683, "state": 9})", count) + "}]}",
         {{"state", ""}}},
    };
    for (const Case& each : cases) {
        SaveObject chunks = {{"INVENTORY", {{"SCAmount", 9999}}}};
        chunks[each.chunk][each.record] = each.text;
        StartFrom(chunks.dump());

        const std::string shown = each.text.substr(0, 48);
        EXPECT_EQ(Get<Inventory>().currencies.Coins(), 9999) << shown;
        const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
        // A line for each entry would make at least 1000.
        EXPECT_LT(warnings.size(), 10u) << shown;
        for (const auto& [name, reason] : each.ignored) {
            const std::string told = fmt::format("The save's \"{}\" is not valid and is ignored{}{} ({} times)", name,
                                                 reason.empty() ? "" : ": ", reason, count);
            // The full line is compared, so the name, the reason and the count must all be right.
            EXPECT_EQ(std::ranges::count(warnings, told), 1) << shown << "\n" << told;
        }
    }
}

TEST_F(ProfileTest, ADeletedSaveIsNotWrittenAgainAtQuit) {
    Start();
    // Makes sure that there is a save to delete.
    game->Step(2);
    Get<SaveManager>().DeleteSaveAndQuit();
    EXPECT_TRUE(game->world.IsQuitting());
    // The end of a game writes its marked chunks as a rule. After the deletion it must not, or the
    // progress would be back at the next start.
    game.reset();
    EXPECT_FALSE(Stored().TryRead("INVENTORY"));
}

TEST_F(ProfileTest, AQuitTellsOfProgressThatNoSaveWroteAndOfNoneOnceTheSaveIsDeleted) {
    struct Case {
        std::string name;
        bool deletesTheSave, isTheDiskFull, isProgressLost;
    };
    const Case cases[] = {
        {"a quit", false, false, false},
        {"a quit whose save fails", false, true, true},
        {"delete save and quit", true, false, false},
        {"delete save and quit on a full disk", true, true, false},
    };
    // Start ends the game of the case before, at a time when the disk has room again.
    for (const Case& each : cases) {
        Start();
        game->Step(2);
        // Progress that is not yet on disk, so that a failed save at quit has something to lose.
        Get<Inventory>().currencies.SetCoins(777);
        if (each.deletesTheSave) {
            Get<SaveManager>().DeleteSaveAndQuit();
        } else {
            game->host.Send(QuitEvent{});
        }
        if (each.isTheDiskFull) {
            // The disk is full only for the step that handles the quit.
            WithTheDiskFull([&] { game->Step(); });
        } else {
            game->Step();
        }
        EXPECT_TRUE(game->world.IsQuitting()) << each.name;
        // After a deletion nothing counts as lost, even on a full disk, because the player gave
        // the progress up.
        EXPECT_EQ(Get<SaveManager>().HasUnsavedProgress(), each.isProgressLost) << each.name;
    }
}

TEST_F(ProfileTest, TrackingHearsOfChangesAndOnlyOfStarsThatAreNew) {
    Start();
    // Incomes, spendings and car levels go into one list, so their order is checked as well.
    // Spendings are entered as negative amounts.
    std::vector<std::pair<ItemName, int>> changes;
    // The subscription is held in a variable, as listening lasts only as long as it does.
    const Subscription listening = Get<TrackingManager>().eventPushed.Subscribe([&](const tracking::UserEvent& event) {
        if (const auto* income = dynamic_cast<const Currency_ItemsIncomes*>(&event)) {
            changes.emplace_back(income->item01Name, income->item01Amount);
            EXPECT_EQ(income->incomeCriteria, IncomeCriteria::S01M02);
        } else if (const auto* spent = dynamic_cast<const Currency_ItemsSpent*>(&event)) {
            changes.emplace_back(spent->item01Name, -spent->item01Amount);
        } else if (const auto* progress = dynamic_cast<const CarsProgress*>(&event)) {
            changes.emplace_back(progress->carId, progress->carLevel);
        }
    });

    Inventory& inventory = Get<Inventory>();
    // Only goals not reached before are told. One star gives 1; three stars with an extra goal
    // make 4, of which 3 are new; two stars afterwards add nothing. The total stays at 4.
    inventory.stars.OnMissionEnd(S_01_M_02, 1, false, false);
    inventory.stars.OnMissionEnd(S_01_M_02, 3, true, false);
    inventory.stars.OnMissionEnd(S_01_M_02, 2, false, false);
    inventory.cars.AddCarCards(CAR_LIGHT_1, 10, IncomeSource::Mission, IncomeCriteria::S01M02);
    EXPECT_TRUE(inventory.cars.ConsumeCards(CAR_LIGHT_1, 4, SpendAction::Upgrade, ItemName::CarHornet));
    EXPECT_TRUE(inventory.cars.UpgradeCar(CAR_MEDIUM_1));
    EXPECT_TRUE(inventory.currencies.ConsumeCoins(30, SpendAction::Upgrade, ItemName::CarHornet));
    // Setting cards or coins outright is neither income nor spending, so these two calls add
    // nothing to the list.
    inventory.cars.SetCarCards(CAR_MEDIUM_1, 5);
    inventory.currencies.SetCoins(50);
    // One upgrade reports three changes: first the new level 2, then the 5 cards, then the 20
    // coins, which leaves 30 of the 50.
    EXPECT_TRUE(inventory.UpgradeCar(CAR_MEDIUM_1, {.cards = 5, .coins = 20}));

    using enum ItemName;
    EXPECT_EQ(changes, (std::vector<std::pair<ItemName, int>>{{Star, 1},
                                                              {Star, 3},
                                                              {CardHornet, 10},
                                                              {CardHornet, -4},
                                                              {CarProto1, 1},
                                                              {Coin, -30},
                                                              {CarProto1, 2},
                                                              {CardProto1, -5},
                                                              {Coin, -20}}));
    EXPECT_EQ(inventory.stars.GetStars(), 4);
    EXPECT_EQ(inventory.cars.GetCarCards(CAR_LIGHT_1), 6);
    EXPECT_EQ(inventory.currencies.Coins(), 30);
}

TEST_F(ProfileTest, ASpendingOrAChangeThatTheInventoryDoesNotAllowIsRefusedAndChangesNothing) {
    Start();
    Inventory& inventory = Get<Inventory>();
    Cars& cars = inventory.cars;
    // Sets up the limits that the cases go just beyond: 10 coins, one car at the top level 9 with
    // 3 cards, one at level 4 with 2 cards, and CAR_HEAVY_1 still locked.
    inventory.currencies.SetCoins(10);
    cars.SetCarCards(CAR_MEDIUM_1, 3);
    EXPECT_TRUE(cars.SetCarLevel(CAR_MEDIUM_1, 9));
    EXPECT_TRUE(cars.UnlockCar(CAR_LIGHT_1));
    EXPECT_TRUE(cars.SetCarLevel(CAR_LIGHT_1, 4));
    cars.SetCarCards(CAR_LIGHT_1, 2);
    // Counting starts after the setup, so any event at all comes from a refused call.
    int events = 0;
    const Subscription counting = Get<TrackingManager>().eventPushed.Subscribe([&](const auto&) { ++events; });
    // Puts the coins, cards and levels into one text, so a single comparison catches a change in
    // any of them and a failure shows which.
    const auto holdings = [&] {
        return fmt::format("{} coins, {} and {} cards, levels {} {} {}, {}", inventory.currencies.Coins(),
                           cars.GetCarCards(CAR_MEDIUM_1), cars.GetCarCards(CAR_LIGHT_1),
                           cars.GetCarLevel(CAR_MEDIUM_1), cars.GetCarLevel(CAR_LIGHT_1), cars.GetCarLevel(CAR_HEAVY_1),
                           cars.IsUnlocked(CAR_LIGHT_1));
    };
    const std::string before = holdings();

    // The amounts miss by one: 11 of 10 coins, 4 of 3 cards. An upgrade short of one thing has
    // enough of the other, so a part taken before the refusal would show in the holdings.
    const std::pair<const char*, std::function<bool()>> refused[] = {
        {"more coins than there are", [&] { return inventory.currencies.ConsumeCoins(11, SpendAction::Upgrade, {}); }},
        {"fewer coins than none", [&] { return inventory.currencies.ConsumeCoins(-1, SpendAction::Upgrade, {}); }},
        {"more cards than there are", [&] { return cars.ConsumeCards(CAR_MEDIUM_1, 4, SpendAction::Upgrade, {}); }},
        {"fewer cards than none", [&] { return cars.ConsumeCards(CAR_MEDIUM_1, -1, SpendAction::Upgrade, {}); }},
        {"an upgrade at the top level", [&] { return cars.UpgradeCar(CAR_MEDIUM_1); }},
        {"a level past the top", [&] { return cars.SetCarLevel(CAR_LIGHT_1, 10); }},
        {"a level below the first", [&] { return cars.SetCarLevel(CAR_LIGHT_1, -1); }},
        {"the unlock of an unlocked car", [&] { return cars.UnlockCar(CAR_LIGHT_1); }},
        {"an upgrade short of coins", [&] { return inventory.UpgradeCar(CAR_LIGHT_1, {.cards = 2, .coins = 11}); }},
        {"an upgrade short of cards", [&] { return inventory.UpgradeCar(CAR_LIGHT_1, {.cards = 3, .coins = 10}); }},
        {"an upgrade at a price below nothing",
         [&] { return inventory.UpgradeCar(CAR_LIGHT_1, {.cards = -1, .coins = 10}); }},
        {"an upgrade paid for at the top level",
         [&] { return inventory.UpgradeCar(CAR_MEDIUM_1, {.cards = 3, .coins = 10}); }},
        {"an upgrade of a locked car", [&] { return inventory.UpgradeCar(CAR_HEAVY_1, {.cards = 0, .coins = 0}); }},
    };
    for (const auto& [change, make] : refused) {
        EXPECT_FALSE(make()) << change;
        EXPECT_EQ(holdings(), before) << change;
    }
    EXPECT_EQ(events, 0);

    // The same changes succeed exactly at the limit: 10 of 10 coins and 3 of 3 cards may be spent,
    // down to zero.
    EXPECT_TRUE(inventory.currencies.ConsumeCoins(10, SpendAction::Upgrade, {}));
    EXPECT_TRUE(cars.ConsumeCards(CAR_MEDIUM_1, 3, SpendAction::Upgrade, {}));
    // Called on the cars directly, the upgrade has no price: the level goes from 4 to 5 and the 2
    // cards stay.
    EXPECT_TRUE(cars.UpgradeCar(CAR_LIGHT_1));
    EXPECT_EQ(holdings(), "0 coins, 0 and 2 cards, levels 9 5 0, true");
}

}  // namespace
}  // namespace ossmark
