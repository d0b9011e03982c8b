/*
 * Runs a small world on a headless host, with content files written into a temporary folder.
 * Components note their hooks in a shared diary, and a test steps whole frames and then compares
 * the diary, which shows both what ran and in which order. In this way it covers templates and
 * their errors, assets, routines, drawing between physics steps, pools, injection, scene loads,
 * quitting and input.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/inject/Installer.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "support/LeaseHolder.h"

namespace ossmark {
namespace {

// Taking the text also empties it, so each expectation sees what was noted since the last one.
struct Diary {
    std::string Take() { return std::exchange(text, ""); }
    std::string text;
};

// Declared ahead, because `Probe` refers to it while it derives from `Probe`.
class Mover;

struct Tint {
    static void Describe(Type<Tint>& type) { type.Field("shade", &Tint::shade).Field("glow", &Tint::glow); }
    float shade = 0;
    float glow = 0;
};

// Notes its hooks as the object's name and a word, such as "A.enable". `Describe` lists the fields
// and the operation that content may name, so a new field needs an entry there before a template
// can set it.
struct Probe : Component, IPoolable {
    static void Describe(Type<Probe>& type) {
        type.Field("speed", &Probe::speed)
            .Field("other", &Probe::other)
            .Field("opens", &Probe::opens)
            .Field("rung", &Probe::rung)
            .Field("tint", &Probe::tint)
            .Operation("Note", &Probe::Note);
    }

    // Must have run before the first hook, as `Note` writes through this pointer without a check.
    void Construct(Diary& shared) { diary = &shared; }
    void Note(const std::string& word) { diary->text += GetObject().name + "." + word + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Notes nothing, so a spawn shows in the diary through the enabling alone.
    void OnSpawn() override {}
    void OnDespawn() override { Note("despawn"); }
    void OnApplicationQuit() override { Note("quit"); }

    // A routine of its own, so that `Tick` also covers waiting for another routine.
    Routine Wait() { co_await Seconds{0.5f}; }
    Routine Tick() {
        for (;;) {
            Note("tick");
            co_await Wait();
        }
    }

    Diary* diary = nullptr;
    float speed = 0;
    Ref<Probe> other;
    AssetRefTo<Mover> opens;
    BoundEvent<std::string> rung;
    Asset<Tint> tint;
};

// Counts as a `Probe` in lookups, and moves along world right by `speed` for each second of
// physics.
class Mover final : public Probe {
    void OnPhysicsStep(float seconds) override {
        GetObject().SetPosition(GetObject().Position() + worldRight * speed * seconds);
    }
};

class CoreTest : public testing::Test {
protected:
    CoreTest() {
        Write("Layers.yaml", "[Default]");
        // Parent and child refer to each other, which shows whether a copy is linked to its own
        // objects. `rung` first notes on the child and then switches it off.
        Write("Pair.prefab", R"yaml(
components: {Probe: {speed: 1, other: "@/Child", rung: ["@/Child.Note", "@/Child.SetActive(false)"]}}
children: [{name: Child, components: {Mover: {other: "@.."}}}])yaml");
        // The types and the diary have to be known before a test makes its first object, as
        // templates name the types and each `Probe` needs the diary.
        AddEngineTypes(types);
        types.Add<Probe, Mover>();
        world.emplace(host, types, folder.path);
        world->EngineServices().BindInstance(diary);
        world->AddSystem<Input>();
    }

    void Write(const std::string& address, std::string_view text) { ReplaceFile(folder.path / address, AsBytes(text)); }
    SceneObject& Make(const std::string& text) { return world->Instantiate(world->GetContent().AddTemplate(text)); }
    void Step(int frames = 1) {
        while (frames-- > 0) world->RunFrame();
    }

    // The order matters: the host needs the folder's path, and the world, declared last, is
    // destroyed first, while the diary that `OnDestroy` writes to still exists.
    TemporaryFolder folder;
    HeadlessHost host{folder.path};
    TypeRegistry types;
    Diary diary;
    std::optional<World> world;
};

TEST_F(CoreTest, HooksRunInOrderAndDestructionWaitsForTheFramesEnd) {
    // The child's component is disabled, so for it the diary shows its creation and destruction,
    // but no enabling, first frame or disabling.
    const Ref<SceneObject> object = &Make("{name: A, base: Pair.prefab, set: {Child/Mover: {enabled: false}}}");
    EXPECT_EQ(diary.Take(), "A.create A.enable Child.create ");
    object->Destroy();
    // The reference holds until the frame ends, and the object still gets its first frame before
    // it goes.
    EXPECT_TRUE(object);
    Step();
    EXPECT_EQ(diary.Take(), "A.first A.disable A.destroy Child.destroy ");
    EXPECT_FALSE(object);
}

TEST_F(CoreTest, ACopyRefersToItsOwnObjectsAndADerivedTemplateLeavesItsBaseAlone) {
    auto& derived = Make("{name: A, base: Pair.prefab, components: {Probe: {speed: 2}}}").Require<Probe>();
    auto& plain = Make("base: Pair.prefab").Require<Probe>();
    EXPECT_EQ(derived.speed, 2);
    EXPECT_EQ(plain.speed, 1);
    // Goes to the child and back. A link that still led to the template would end at another
    // object.
    EXPECT_EQ(derived.other->other, &derived);
    diary.Take();
    derived.rung.Raise("hello");
    // The handlers run in the order listed, so the child notes the word before it is switched off.
    EXPECT_EQ(diary.Take(), "Child.hello Child.disable ");
    EXPECT_TRUE(plain.other->IsActiveAndEnabled());
}

TEST_F(CoreTest, ContentErrorsNameFileAndLine) {
    // Brackets nested a thousand deep, which the reader must refuse with an error.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    std::string manyKeys = "set: {";
    for (int key = 0; key < 100'000; ++key) manyKeys += fmt::format("K{}, ", key);
    // Repeats a key from near the start, so that duplicates have to be found in a very large map
    // too.
    manyKeys += "K5}";
    // Ten times as many values at each of nine steps.
    std::string aliases = "set: {A0: &A0 [x, x, x, x, x, x, x, x, x, x]";
    // By the last step a short text stands for a thousand million values, so the limit has to act
    // before they are unfolded.
    for (int step = 1; step < 9; ++step) {
        const std::string before = fmt::format("*A{}", step - 1);
        aliases += fmt::format(", A{0}: &A{0} [{1}]", step, fmt::join(std::vector(10, before), ", "));
    }
    aliases += "}";
    // A list of ten children, each of them empty or made from `base`.
    const auto tenfold = [](const std::string& base) {
        return fmt::format("[{}]", fmt::join(std::vector(10, base.empty() ? "{}" : "{base: " + base + "}"), ", "));
    };
    const std::pair<std::string, const char*> cases[] = {
        {"components: {Prob: {}}", "unknown component type \"Prob\""},
        {"components: {Probe: {sped: 1}}", "Probe has no field \"sped\""},
        {"components: {Probe: {speed: fast}}", "expected a number"},
        {"components: {Probe: {other: \"@/Nobody\"}}", "has no child or component \"Nobody\""},
        {"components: {Probe: {rung: \"@/Probe.Jump\"}}", "no operation \"Jump\""},
        {"name: Twice", "\"name\" is given twice"},
        {"layer: Sky", "there is no layer \"Sky\""},
        {"base: Missing.prefab", "there is no file \"Missing.prefab\""},
        {"base: Huge.prefab", "Huge.prefab, as it holds more than 1048576 bytes"},
        {"base: Bad.prefab", "itself needs this file"},
        {"components: {Probe: {opens: Pair.prefab}}", "there is no Mover on the root of \"Pair.prefab\""},
        {"components: {Probe: {opens: Parked.prefab}}", "there is no Mover on the root of \"Parked.prefab\""},
        {"components: " + deep, "it nests values too deeply"},
        {manyKeys, "\"K5\" is given twice"},
        {aliases, "its aliases repeat too much"},
        {"children: " + tenfold("Fan1.prefab"), "its template makes more than 20000 objects"},
    };
    Write("Moving.prefab", "components: {Mover: }");
    // Each file holds ten of the next: ten objects, then a hundred, and so on.
    Write("Fan4.prefab", "children: " + tenfold(""));
    // With the ten that the case itself lists, the levels come to 10, 100, 1000, 10,000 and
    // 100,000 objects, well over the limit of 20,000.
    for (int step = 3; step > 0; --step) {
        Write(fmt::format("Fan{}.prefab", step), "children: " + tenfold(fmt::format("Fan{}.prefab", step + 1)));
    }
    // The filler is a YAML comment as long as the limit, and the name before it takes the file
    // over. The size is thus the one thing wrong with it.
    Write("Huge.prefab", "name: Huge\n" + std::string(maxContentFileSize, '#'));
    // Takes away the `Mover` that its base has, so a check that looked at the base alone would
    // wrongly accept it.
    Write("Parked.prefab", "{base: Moving.prefab, remove: [Mover]}");
    for (const auto& [line, problem] : cases) {
        // The fault is on the second line, which is why each message must begin with
        // "Bad.prefab:2: ". The name on the first line makes "name: Twice" a duplicate.
        Write("Bad.prefab", "name: Bad\n" + line);
        try {
            world->GetContent().LoadTemplate("Bad.prefab");
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string_view text = error.what();
            EXPECT_TRUE(text.starts_with("Bad.prefab:2: ") && text.find(problem) != text.npos) << text;
        }
    }
}

TEST_F(CoreTest, ANumberedComponentIsTheOneAtThatPlaceAmongItsType) {
    Write("Two.prefab", "components: {Probe: {speed: 1}, Mover: {speed: 9}, Probe#2: {speed: 2}}");
    // "Probe#2" changes the second `Probe`, not counting the `Mover` between them. "Probe#4" goes
    // beyond what there is and adds one at the end.
    const SceneObject& object = Make("{base: Two.prefab, components: {Probe#2: {speed: 3}, Probe#4: {speed: 4}}}");
    std::vector<float> speeds;
    for (const Probe* probe : object.GetComponents<Probe>()) speeds.push_back(probe->speed);
    // The 9 is the `Mover`, which the lookup by base type includes.
    EXPECT_EQ(speeds, (std::vector<float>{1, 9, 3, 4}));
}

TEST_F(CoreTest, AnAssetTakesWhatItsBasesSetAndWhatItSetsItself) {
    Write("Pale.tint", "{shade: 2, glow: 1}");
    Write("Same.tint", "base: Pale.tint");
    // Sets the shade itself and gets its glow of 1 through two bases, the nearer of which sets
    // nothing.
    Write("Deep.tint", "{base: Same.tint, shade: 3}");
    const std::tuple<const char*, float, float> cases[] = {
        {"Pale.tint", 2, 1}, {"Same.tint", 2, 1}, {"Deep.tint", 3, 1}};
    for (const auto& [file, shade, glow] : cases) {
        const Asset<Tint> tint = Make(fmt::format("components: {{Probe: {{tint: {}}}}}", file)).Require<Probe>().tint;
        EXPECT_EQ(tint->shade, shade) << file;
        EXPECT_EQ(tint->glow, glow) << file;
    }
}

TEST_F(CoreTest, AnAssetWhoseBasesLeadBackToItIsAContentError) {
    // One file that is its own base, and below it two that lead to each other.
    Write("Loop.tint", "base: Loop.tint");
    Write("Ping.tint", "{base: Pong.tint, shade: 1}");
    Write("Pong.tint", "base: Ping.tint");
    for (const char* file : {"Loop.tint", "Ping.tint"}) {
        try {
            Make(fmt::format("components: {{Probe: {{tint: {}}}}}", file));
            ADD_FAILURE() << file;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find("itself needs this file"), std::string_view::npos);
        }
    }
}

TEST_F(CoreTest, WhatAnAddressOpensIsCheckedThroughItsBasesWithoutLoadingIt) {
    // The two files need each other: this one opens "Later.prefab", whose `Mover` comes from this
    // one as its base. Loading the opened file in order to check it would go round in a circle.
    Write("Moving.prefab", "components: {Mover: {opens: Later.prefab}}");
    // Only loading finds this fault.
    Write("Later.prefab", "{base: Moving.prefab, components: {Mover: {speed: fast}}}");
    EXPECT_EQ(world->GetContent().LoadTemplate("Moving.prefab").Require<Probe>().opens.address, "Later.prefab");
    EXPECT_THROW(world->GetContent().LoadTemplate("Later.prefab"), ContentError);
}

TEST_F(CoreTest, RoutinesFollowGameTimeAndActivationWhileDelaysFollowNeither) {
    auto& probe = Make("{name: A, components: {Probe: }}").Require<Probe>();
    Step();
    diary.Take();
    probe.StartRoutine(probe.Tick());
    // Thirty frames give two ticks: one at the start and one after the wait of half a second.
    Step(30);
    EXPECT_EQ(diary.Take(), "A.tick A.tick ");
    world->GetTime().scale = 0;
    probe.Delay(1, [&] { probe.Note("late"); });
    // Game time stands still for these 40 frames, and the object is inactive for the next 40, so
    // no tick comes in either. The delay of one second runs on through both, and its note comes
    // after the disabling.
    Step(40);
    probe.GetObject().SetActive(false);
    world->GetTime().scale = 1;
    Step(40);
    EXPECT_EQ(diary.Take(), "A.disable A.late ");
}

TEST_F(CoreTest, WhatPhysicsMovesIsDrawnEvenlyAtAnyFrameRate) {
    const SceneObject& object = Make("components: {Mover: {speed: 10}}");
    for (const float rate : {144.0f, 45.0f, 60.0f}) {
        host.frameSeconds = 1 / rate;
        // Sixty frames pass at each new rate before the measuring starts.
        Step(60);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = object.DrawnPose().position.x;
            Step();
            // Each frame must show its own share of the way, about 0.069 at 144 frames a second
            // and 0.222 at 45, however the physics steps fall.
            EXPECT_NEAR(object.DrawnPose().position.x - before, 10 / rate, 1e-3) << rate;
        }
    }
}

TEST_F(CoreTest, APoolRecyclesItsOldestAndIgnoresStaleReturns) {
    SceneObject& prefab = world->GetContent().AddTemplate("{name: A, components: {Probe: }}");
    ObjectPool& pool = ObjectPool::Create(world->SceneRoot(), prefab, 1, 2);
    SceneObject* first = pool.Spawn({});
    SceneObject* second = pool.Spawn({});
    // This return is due later, but the next spawn gives the object a new life before then. Twenty
    // frames on, the old return must not have ended that life.
    pool.Despawn(*first, 0.1f);
    EXPECT_EQ(pool.Spawn({}), first);
    Step(20);
    EXPECT_TRUE(first->IsActive());
    diary.Take();
    pool.Despawn(*second);
    // The second return finds the object already back, and must not run the hooks again.
    pool.Despawn(*second);
    EXPECT_EQ(diary.Take(), "A.despawn A.disable ");
    EXPECT_EQ(pool.Total(), 2);
}

struct Hen;
struct Egg {
    // Gets the hen after it has been constructed, which breaks the circle: the hen needs a
    // finished egg in its constructor.
    void Construct(Hen& laidBy) { hen = &laidBy; }
    Hen* hen = nullptr;
};
struct Hen {
    explicit Hen(Egg& egg) : egg(egg) {}
    Egg& egg;
};

TEST_F(CoreTest, TwoServicesCanNeedEachOtherInEitherOrder) {
    for (const bool henFirst : {true, false}) {
        Container container(*world);
        if (henFirst) container.Bind<Hen>();
        container.Bind<Egg>();
        if (!henFirst) container.Bind<Hen>();
        container.Build();
        EXPECT_EQ(container.Resolve<Hen>().egg.hen, &container.Resolve<Hen>());
    }
}

TEST_F(CoreTest, ASceneLoadReplacesTheSceneAndEndsItsBindings) {
    Write("Next.scene", "{name: Next, components: {Probe: }}");
    // Binds a component of the old scene in the project's container, where the binding must end
    // together with that component.
    world->ProjectContainer().BindInstance(Make("{name: Old, components: {Probe: }}").Require<Probe>());
    const auto load = world->LoadScene("Next");
    Step();
    // Drops the notes of the old scene's creation and first frame.
    diary.Take();
    EXPECT_FALSE(load->done);
    Step(2);
    EXPECT_EQ(diary.Take(), "Old.disable Old.destroy Next.create Next.enable Next.first ");
    // A binding that remained would give out a destroyed component.
    EXPECT_EQ(world->ProjectContainer().TryResolve<Probe>(), nullptr);
}

TEST_F(CoreTest, AQuitThatEndsTheWaitOfASceneLoadEndsOnlyThatFrameAndThatLoadAndTheApplicationQuitsAsEver) {
    Write("Next.scene", "{name: Next, components: {Probe: }}");
    Make("{name: Old, components: {Probe: }}");
    // The lease on the scene's file keeps the load waiting, so that the quit comes in the middle
    // of it.
    const LeaseHolder lease(folder.path / "Next.scene", std::nullopt);
    const auto load = world->LoadScene("Next");
    Step();
    diary.Take();
    Quitting::Begin();
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(world->IsQuitting());
    // The old scene hears of the quit once. It is not taken down, the next one is not created, and
    // a further frame adds nothing.
    EXPECT_EQ(diary.Take(), "Old.quit ");
    Step();
    EXPECT_FALSE(load->done);
    EXPECT_EQ(diary.Take(), "");
}

TEST_F(CoreTest, AnActionOnReleaseIsNotPerformedByLosingFocus) {
    auto& actions = Make(
                        "components: {InputActions: {asset: {actions: "
                        "[{name: Fire, controls: [Keyboard/Space], performOnRelease: true}]}}}")
                        .Require<InputActions>();
    std::string phases;
    const Subscription heard = actions.Find("Fire")->changed.Subscribe(
        [&](const InputContext& context) { phases += "SPC"[static_cast<int>(context.phase)]; });
    for (const float press : {1, 0, 1}) host.Send(ControlEvent{"Keyboard/Space", {press, 0}});
    host.Send(FocusEvent{false});
    Step();
    // Press and release give S, P and C. The second press gives S, and losing the focus then ends
    // it with C but no P.
    EXPECT_EQ(phases, "SPCSC");
}

TEST(MathTest, TurnsAreClockwiseFromAboveAndAnglesRoundTrip) {
    EXPECT_LT(distance(Euler(0, 90, 0) * worldForward, worldRight), 1e-5);
    EXPECT_NEAR(SignedAngle(worldForward, worldRight, worldUp), 90, 1e-3);
    // Angles above 180 have to come back as they were, and not as negative ones.
    EXPECT_LT(distance(EulerAngles(Euler(20, 250, 340)), Vec3(20, 250, 340)), 1e-2);
    // The direction leads to the right and down in equal parts, so the turn is 90 and a positive
    // tilt of 45 points down.
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-2);
}

}  // namespace
}  // namespace ossmark
