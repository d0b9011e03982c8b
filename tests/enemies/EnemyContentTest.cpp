/*
 * Checks the content that enemies are built from, written as text and instantiated in the running
 * game. Broken state graphs and animators must fail with an error that names the fault, a working
 * animator is followed through a blend and an event, and a small scene shows where the navigation
 * allows walking.
 */
#include "app/GameTest.h"
#include "engine/animation/Animator.h"
#include "engine/content/Node.h"
#include "engine/navigation/Navigation.h"

namespace ossmark {
namespace {

using EnemyContentTest = GameTest;

TEST_F(EnemyContentTest, AFaultInAGraphOrAnAnimatorIsNamed) {
    // The smallest graph, with one event and one state, so that "Tock" and "B" are unknown in it.
    const auto graph = [](const std::string& state) {
        return "StateMachine: {graph: {events: Tick, states: {A: {" + state + "}}}}";
    };
    // The clip has a length of 1, so an event at 2 lies past its end.
    const auto animator = [](const std::string& state) {
        return "Animator: {controller: {states: {A: {length: 1, " + state + "}}}}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {graph("Tock: {to: A}"), "unknown event \"Tock\""},
        {graph("Tick: {to: B}"), "unknown state \"B\""},
        {graph("enter: Legs.Run"), "unknown component type \"Legs\""},
        {graph("enter: EnemyMove.Fly"), "unknown operation \"EnemyMove.Fly\""},
        {graph("Tick: {if: EnemyMove.Stand}"), "does not give"},
        {graph("Tick: {if: EnemyController.IsTargetInDistance}"), "takes an argument"},
        {graph("enter: EnemyMove.Stand"), "has no EnemyMove"},
        {animator("next: {hungry: A}"), "unknown parameter \"hungry\""},
        {animator("pose: {Tail: {wag: 1}}"), "a channel is"},
        {animator("pose: {Tail: {yaw: 1}}"), "no bone \"Tail\""},
        {animator("events: {2: Late}"), "the times must rise"},
        {animator("events: {1: Bark}"), "event \"Bark\""},
    };
    for (const auto& [component, problem] : cases) {
        try {
            game.InstantiateText("components: {" + component + "}");
            // Reached when the fault went unnoticed. It records a failure, and the loop goes on
            // with the next case.
            ADD_FAILURE() << component;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(EnemyContentTest, AnAnimatorBlendsIntoAClipRaisesItsEventAndGoesOn) {
    SceneObject& figure = game.InstantiateText(R"yaml(
        children: [{name: Arm, position: [0, 1, 0]}, {name: Flag, active: false}]
        components:
          Animator:
            events: {Top: "@/Flag.SetActive(true)"}
            controller:
              parameters: {wave: trigger}
              states:
                Rest: {length: 1, loop: true, blend: 1, next: {wave: Wave}}
                Wave: {length: 1, pose: {Arm: {y: [0, 2]}}, events: {0.9: Top}, next: {end: Rest}})yaml");
    const SceneObject &arm = *figure.Find("Arm"), &flag = *figure.Find("Flag");
    figure.Require<Animator>().SetTrigger("wave");
    // Halfway through the wave the arm is raised by 1 above its rest at 1. The event at 0.9 is
    // still to come.
    game.Run(0.5f);
    EXPECT_NEAR(arm.Position().y, 2, 0.1f);
    EXPECT_FALSE(flag.IsActive());
    // The wave ended at 1, so the blend back into "Rest" is half done: the raise of 2 has sunk to
    // 1, and the arm is at 2 again.
    game.Run(1);
    EXPECT_TRUE(flag.IsActive());
    EXPECT_EQ(figure.Require<Animator>().StateName(), "Rest");
    EXPECT_NEAR(arm.Position().y, 2, 0.1f);
    game.Run(1);
    EXPECT_EQ(arm.Position().y, 1);
}

TEST_F(EnemyContentTest, NothingWalksInsideASolidOrThroughAWall) {
    game.InstantiateText(R"(
        components: {NavMeshSurface: {size: [60, 12, 60]}}
        children:
          - {layer: Environment, components: {BoxCollider: {center: [0, -1, 0], size: [60, 2, 60]}}}
          - {layer: Environment, rotation: 30, components: {BoxCollider: {center: [0, 2, 0], size: [14, 8, 14]}}}
          - {layer: Environment, components: {BoxCollider: {center: [20, 1, 0], size: [1, 2, 60]}}})");
    auto& navigation = world.Get<Navigation>();
    // The floor runs on beneath the turned block, but the middle of a solid 14 wide has no
    // walkable place within 3.
    EXPECT_FALSE(navigation.SamplePosition({0, 0, 0}, 3));
    EXPECT_NEAR(navigation.SamplePosition({-20, 1, 0}, 3).value().y, 0, 0.1f);
    EXPECT_TRUE(navigation.IsReachable({-20, 0, 0}, {15, 0, 0}));
    // The wall at x = 20 is as long as the whole surface, so there is no way round it, unlike the
    // block in the middle.
    EXPECT_FALSE(navigation.IsReachable({-20, 0, 0}, {25, 0, 0}));
}

}  // namespace
}  // namespace ossmark
