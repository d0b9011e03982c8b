/*
 * Plays the menus outside a mission: how popups stack, how screens replace each other, and what
 * the age gate, the options and the support link do to the player's data. The tests open layers
 * through the factory or the Garage scene, press controls by path, and then read the profile,
 * audio, preferences or the addresses the host was asked to open. SupportTest differs in its
 * settings, which must be fixed before the game is built.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/Preferences.h"
#include "foundation/profile/UserProfile.h"
#include "interface/InterfaceTest.h"
#include "interface/menus/PopupOptions.h"
#include "interface/menus/Popups.h"
#include "interface/menus/Screens.h"

namespace ossmark {
namespace {

using MenusTest = InterfaceTest;

TEST_F(MenusTest, PopupsStackAndScreensReplaceEachOther) {
    std::string story;
    // Each handler keeps its own sign but writes to the shared story, which is declared before the
    // subscriptions and so outlives them.
    const auto note = [&](const char* sign) {
        return [&story, sign](UILayerComponent& layer) { story += sign + std::string(layer.GetType().name) + " "; };
    };
    const Subscription shown = UILayerComponent::OnUILayerShown.Subscribe(note("+"));
    const Subscription hidden = UILayerComponent::OnUILayerHide.Subscribe(note("-"));

    // A Ref turns false once its object is gone, which shows below that the second main menu
    // destroyed the first.
    const Ref<ScreenMainMenu> first = &factory.Open<ScreenMainMenu>();
    factory.Open<PopupOptions>();
    factory.Open<PopupCredits>().Close();
    factory.Open<ScreenMainMenu>();
    game.Step();
    // Opening the credits hides the options, and closing them shows the options again. The second
    // main menu then replaces the first without touching the popup.
    EXPECT_EQ(story,
              "+ScreenMainMenu +PopupOptions -PopupOptions +PopupCredits -PopupCredits -PopupOptions +PopupOptions "
              "-ScreenMainMenu +ScreenMainMenu ");
    EXPECT_FALSE(first);
    EXPECT_TRUE(Shows("PopupOptions"));
    EXPECT_EQ(factory.Create(AssetRef{"Screens/Nothing.prefab"}), nullptr);
}

TEST_F(MenusTest, EscapeClosesOnlyTheTopPopup) {
    factory.Open<PopupOptions>();
    factory.Open<PopupCredits>();
    game.TapKey("Escape");
    EXPECT_TRUE(Shows("PopupOptions"));
    game.TapKey("Escape");
    EXPECT_FALSE(Shows("PopupOptions"));
}

TEST_F(MenusTest, TheTopBarOutlivesItsScreenAndKeepsCounting) {
    factory.Open<ScreenMainMenu>();
    game.Step();
    At<ScreenMainMenu>("ScreenMainMenu").Close();
    game.Step();
    // The coins change while no main menu is open, so the next one must show the new amount at
    // once.
    game.Resolve<Inventory>().currencies.SetCoins(1234);
    factory.Open<ScreenMainMenu>();
    EXPECT_EQ(At<Text>("Coins/Amount").GetText(), "1234");
}

TEST_F(MenusTest, TheAgeGateTakesOnlyAnAgeFromThirteenAndLeadsToTheTutorial) {
    world.OpenScene("Garage");
    const auto& profile = game.Resolve<UserProfile>().data;
    // The age gate lies over the scene, so the play button has no point that a click could reach.
    EXPECT_FALSE(ui.ClickPoint(At("Buttons/Play")));

    // The field drops the x and the leading zero, which leaves 12, one year short of the limit.
    Send(TextEvent{"0x12"});
    EXPECT_EQ(At<TextInput>("Age").GetText(), "12");
    EXPECT_TRUE(Shows("Warning"));
    Click("Accept");
    game.TapKey("Return");
    EXPECT_FALSE(profile.ageGateAccepted);
    game.Run(3.1f);
    EXPECT_FALSE(Shows("Warning"));

    // Erase turns 12 into 1 and Key3 makes it 13. Of the two genders pressed, the later one
    // stands.
    for (const char* control : {"Erase", "Key3", "Male", "Female", "Accept"}) Click(control);
    EXPECT_TRUE(profile.ageGateAccepted);
    EXPECT_EQ(profile.age, 13);
    EXPECT_EQ(profile.gender, tracking::UserGender::Female);
    Click("PopupTutorialFirstTime/Window/Ok");
    EXPECT_TRUE(ui.ClickPoint(At("Buttons/Play")));
    EXPECT_FALSE(Shows("Tools/Support"));
}

TEST_F(MenusTest, OptionsShowAndChangeThePreferences) {
    AudioManager& audio = game.Resolve<AudioManager>();
    audio.SetEnableMusic(false);
    factory.Open<ScreenMainMenu>();
    Click("Tools/Options");
    EXPECT_TRUE(Shows("Music/No/On"));
    // Pressing the same No twice must leave the sound off, so the button sets a value and does not
    // toggle it.
    for (const char* control : {"Music/Yes", "Sound/No", "Sound/No", "Notifications/Switch"}) Click(control);
    EXPECT_TRUE(audio.EnableMusic());
    EXPECT_FALSE(audio.EnableSFX());
    EXPECT_FALSE(game.Resolve<Preferences>().AllowNotifications());
}

class SupportTest : public InterfaceTest {
protected:
    SupportTest() : InterfaceTest(WithEndpoint()) {}

    // Static, because it runs before the base it feeds has been constructed.
    static HeadlessOptions WithEndpoint() {
        HeadlessOptions options;
        options.settings.customerCareEndpoint = "https://care.example";
        return options;
    }
};

TEST_F(SupportTest, TheLinkNamesThePlayerAndOnlyWebAddressesAreOpened) {
    factory.Open<ScreenMainMenu>();
    Click("Tools/Support");
    game.Resolve<UserProfile>().AgeGateAccept(25, tracking::UserGender::Female);
    Click("Tools/Support");
    game.Resolve<BuildSettings>().customerCareEndpoint = "file:///etc";
    // Three clicks give two addresses: one with age 0 before the gate, one with age 25 after it,
    // and none for the file address.
    Click("Tools/Support");
    EXPECT_THAT(game.host.openedAddresses,
                testing::ElementsAre(
                    testing::HasSubstr("&user_age=0&os="),
                    testing::MatchesRegex("https://care.example/redir/\\?from=vordrake&op=IPHO&country=.*&game_ver=.+"
                                          "&anonymous=.+&clientid=vordrake:.+&user_age=25&gender=female&os=ios&lg=EN"
                                          "&ctg=SUPPORT&extra_4=.+&extra_13=.+&extra_17=.*")));
}

}  // namespace
}  // namespace ossmark
