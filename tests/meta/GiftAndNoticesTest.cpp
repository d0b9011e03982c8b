/*
 * Tests the timed gift and the notices sent while the player is away, from the choice of a firing
 * time down to the desktop program that shows them. The gift runs a 24-hour countdown against a
 * simulated clock. Pausing the game schedules notices from the state of the gift and the career,
 * and resuming clears them, so a test sets the state first, pauses, and then looks at what is
 * pending. The last two tests work without a game, on the notification code alone.
 */
#include <future>

#include "engine/notifications/NotificationCenter.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Preferences.h"
#include "meta/MetaTest.h"
#include "meta/gift/TimeGiftManager.h"
#include "support/FileLimit.h"

namespace ossmark {
namespace {

constexpr auto today = 2026y / 3 / 2;

class TimeGiftTest : public MetaTest {
protected:
    TimeGiftManager& gift = game.Resolve<TimeGiftManager>();
};

TEST_F(TimeGiftTest, TheButtonCountsDownAndThenGivesTheCardsOnce) {
    OpenMainMenu();
    Click("Corner/Gift");
    EXPECT_TRUE(Shows("Gift/Tooltip"));
    EXPECT_FALSE(Shows("PopupTimeRewardClaim"));
    game.Run(4.1f);
    EXPECT_FALSE(Shows("Gift/Tooltip"));

    // Two seconds before the award, 1.1 seconds of play leave the timer at 0.9. Two more pass the
    // moment, and the button changes to open.
    clock.SetUtcNow(gift.AwardTimeStamp() - 2s);
    game.Run(1.1f);
    EXPECT_TRUE(Shows("Gift/Timer"));
    game.Run(2);
    EXPECT_TRUE(Shows("Gift/Open"));

    using enum CARS_CARS::ID;
    ASSERT_EQ(TimeGiftManager::GetGiftCards(), (std::vector{CAR_HEAVY_1, CAR_LIGHT_1, CAR_MEDIUM_1}));
    Click("Corner/Gift");
    Click("Window/Accept");
    for (const auto car : TimeGiftManager::GetGiftCards()) EXPECT_EQ(inventory.cars.GetCarCards(car), 500);
    // Leaves the menu and comes back, which shows that the claimed gift's button stays away.
    Click("Buttons/Tasks");
    Click("Header/Back");
    game.Step();
    EXPECT_FALSE(Shows("Corner/Gift"));
}

TEST_F(TimeGiftTest, OnlyASaveOlderThanFormat4StartsTheCountdownAgain) {
    const SaveObject saved{{"awardTime", "2026-01-05T10:00:00+02:00"}, {"isClaimed", true}};
    gift.Read(saved, 4);
    // Reads back what the gift has just written, so writing and reading must agree. 10:00 at
    // +02:00 is 08:00 UTC.
    gift.Read(Saved(gift), 4);
    EXPECT_EQ(ToIsoText(gift.AwardTimeStamp()), "2026-01-05T08:00:00Z");
    EXPECT_TRUE(gift.IsClaimed());
    // The same data marked as format 3 loses both its time and its claim, and a full 24 hours
    // begin.
    gift.Read(saved, 3);
    EXPECT_EQ(gift.AwardTimeLeft(), 24h);
    EXPECT_FALSE(gift.IsClaimed());
}

class NoticesTest : public TimeGiftTest {
protected:
    // The first four bytes of each identifier's MD5 digest.
    static constexpr int32_t giftId = 1973478751;
    static constexpr int32_t careerId = 1958228595;
    static constexpr int32_t secondAwayId = 1369324127;

    // Resumes first so that a repeated call really is a new pause, and moves the clock before
    // pausing because the notices are scheduled from that moment.
    void PauseAt(TimeSpan time) {
        Send(PauseEvent{false});
        clock.SetUtcNow(Local(today, time));
        Send(PauseEvent{true});
    }

    // The countdown lasts 24 hours, so it starts a day before the wanted time. The clock is left
    // on that earlier day.
    void SetGiftDue(TimeSpan time) {
        clock.SetUtcNow(Local(today, time - 24h));
        gift.StartCountdownFromNow();
    }

    NotificationCenter& center = world.Get<NotificationCenter>();
};

TEST_F(NoticesTest, TheGiftsNoticeKeepsOutOfTheQuietHours) {
    struct Case {
        TimeSpan pause, due, fires;
    };
    // Hours past 24 run into the next day, so 33h is nine the next morning. 22:00 already counts
    // as quiet and 21:59 does not. A gift that fell due at 3h, before a pause at 6h, is still
    // announced at 9h.
    for (const Case& c :
         {Case{20h, 23h + 30min, 33h}, {20h, 22h, 33h}, {6h, 7h, 9h}, {6h, 3h, 9h}, {12h, 21h + 59min, 21h + 59min}}) {
        SetGiftDue(c.due);
        PauseAt(c.pause);
        EXPECT_EQ(center.Pending().at(giftId).fireTime, Local(today, c.fires));
    }

    // Already due at a permitted hour before the pause, so there is nothing left to announce.
    SetGiftDue(11h);
    PauseAt(12h);
    EXPECT_FALSE(center.Pending().contains(giftId));

    SetGiftDue(3h);
    clock.SetUtcNow(Local(today, 3h));
    ASSERT_TRUE(gift.ClaimReward());
    PauseAt(6h);
    EXPECT_FALSE(center.Pending().contains(giftId));
}

TEST_F(NoticesTest, APauseSchedulesTheEarliestRewardAndTheRemindersUntilTheyAreUnwanted) {
    using enum CAREER_MISSIONS::ID;
    // The expected 12:05 is the earliest time among the Claimed nodes; the Unlocked one at 12:03
    // does not count.
    game.Resolve<Career>().GetCurrentSeasonState().nodeStates = {
        {S_01_R_01, CareerNodeState::Claimed, Local(today, 12h + 6min)},
        {S_01_R_02, CareerNodeState::Claimed, Local(today, 12h + 5min)},
        {S_01_R_03, CareerNodeState::Unlocked, Local(today, 12h + 3min)}};
    PauseAt(12h + 2min);
    EXPECT_EQ(center.Pending().size(), 5);
    EXPECT_EQ(center.Pending().at(careerId).fireTime, Local(today, 12h + 5min));
    Send(PauseEvent{false});
    EXPECT_TRUE(center.Pending().empty());

    // Three days after a pause at 5h would be 5h again, which the quiet hours move to 9h.
    PauseAt(5h);
    EXPECT_EQ(center.Pending().at(secondAwayId).fireTime, Local(2026y / 3 / 5, 9h));
    game.Resolve<Preferences>().SetAllowNotifications(false);
    EXPECT_TRUE(center.Pending().empty());
    PauseAt(12h);
    EXPECT_TRUE(center.Pending().empty());
}

TEST(NotificationCenterTest, ShowsWhatFallsDueInTheBackground) {
    SimulatedClock clock;
    // Declared before the center, so it is destroyed after it. A promise accepts one value, so a
    // second notice could not be shown unnoticed.
    std::promise<std::string> shown;
    NotificationCenter center(clock, [&](const auto&, const Notification& notice) { shown.set_value(notice.text); });
    center.RegisterChannel({.id = "game"});
    center.Send({.text = "soon", .fireTime = clock.UtcNow() + 1min}, "game");
    center.Send({.text = "later", .fireTime = clock.UtcNow() + 1h}, "game");
    center.OnHostEvent(PauseEvent{true});
    // Advancing must wait until the center is waiting on the clock. The second wait shows that it
    // has dealt with the first notice before Pending is read.
    ASSERT_TRUE(clock.AwaitWaiter(1s));
    clock.Advance(2min);
    ASSERT_TRUE(clock.AwaitWaiter(1s));
    ASSERT_EQ(center.Pending().size(), 1);
    EXPECT_EQ(shown.get_future().get(), "soon");
}

TEST(NotificationCenterTest, TheDesktopGetsTheTextsAsPlainArguments) {
    const TemporaryFolder folder;
    const Path program = folder.path / "notify-send";
    ReplaceFile(program, AsBytes(std::string_view("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n")));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // Copied into a string because setenv may invalidate what getenv returned.
    const std::string searched = getenv("PATH");
    setenv("PATH", folder.path.c_str(), 1);
    ShowOnDesktop({.name = "Ossmark"}, {.text = "-u $(reboot); x"});
    setenv("PATH", searched.c_str(), 1);
    // The double dash ends the options, so a text starting with -u is not read as one, and
    // $(reboot) arrives unexpanded.
    EXPECT_EQ(ReadTextFile(folder.path / "notify-send.out", testFileLimit),
              "--app-name=Ossmark|--urgency=normal|--|Ossmark|-u $(reboot); x|");
}

}  // namespace
}  // namespace ossmark
