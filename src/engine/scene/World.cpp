/*
 * Builds the object trees of the project and the scene, each with its own container, and drives
 * them frame by frame. A frame advances the clocks and a pending scene load, then handles host
 * events; unless paused, it goes on to posted work, delays, physics steps, frame steps and
 * drawing. Objects doomed on the way are freed at its end, when no hook is running. Engine
 * services are the parent of the project's container, which is the parent of the scene's, so trees
 * open in that order and close in reverse.
 */
#include "engine/scene/World.h"

#include "base/Log.h"
#include "base/Quitting.h"
#include "engine/content/Content.h"
#include "engine/content/TemplateLoader.h"
#include "engine/host/Host.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StepLists.h"

namespace ossmark {
namespace {

// Limits both the game time of a frame and its physics steps. At 60 steps a second this is about
// 67 ms; beyond that the game runs slower than real time instead of falling ever further behind.
constexpr int mostStepsPerFrame = 4;

/// A frame time this close to one physics step counts as exactly one, so that each frame shows a new state.
constexpr float snapSeconds = 0.002f;

void CollectTagged(SceneObject& object, std::string_view tag, std::vector<SceneObject*>& found) {
    // An inactive object hides its whole subtree, even children that are switched on themselves.
    if (!object.IsActive()) return;
    if (object.tag == tag) found.push_back(&object);
    for (const auto& child : object.Children()) CollectTagged(*child, tag, found);
}

}  // namespace

World::World(Host& host, const TypeRegistry& types, const std::string& contentFolder)
    : host(host),
      random(host.RandomSeed()),
      engineServices(*this),
      content(std::make_unique<Content>(*this, types, contentFolder)),
      steps(std::make_unique<StepLists>()),
      scheduler(std::make_unique<Scheduler>(time)),
      root(std::make_unique<SceneObject>(*this, "")) {
    root->active = true;
    engineServices.BindInstance(*this);
    engineServices.BindInstance(host);
    engineServices.BindInstance(host.GetClock());
    engineServices.BindInstance(*content);
    engineServices.BindInstance(content->GetLocalization());
    engineServices.BindInstance(mainThread);
    engineServices.BindInstance(time);
    engineServices.BindInstance(random);
    Open(project, SceneObject(*this, "Project"), engineServices);
    Open(scene, SceneObject(*this, "Scene"), *project.container);
}

// The application ends, however it quits: a worker that a lease holds up would hold up its end.
World::~World() {
    Quitting::Begin();
    // The systems go last and the newest first, so that hooks which run during the closing can
    // still reach them.
    Close(scene);
    Close(project);
    scheduler.reset();
    root.reset();
    content.reset();
    while (!systems.empty()) systems.pop_back();
}

void World::OpenProject(const std::string& address) {
    // Loaded before anything is closed: if this throws, the open project and scene stay as they
    // are.
    const SceneObject& source = content->LoadTemplate(address);
    Close(scene);
    Close(project);
    Open(project, source, engineServices);
    Open(scene, SceneObject(*this, "Scene"), *project.container);
}

void World::OpenScene(const std::string& address) {
    const SceneObject& source = content->LoadTemplate(address + ".scene");
    Close(scene);
    // When the same scene is opened again its template has to stay, because `source` refers to it.
    if (sceneAddress != address) TemplateLoader(*content).Unload(sceneAddress + ".scene");
    sceneAddress = address;
    Open(scene, source, *project.container);
}

void World::Open(Context& context, const SceneObject& source, Container& parent) {
    // The copy arrives switched off and is switched on only after injection, so that components
    // wake up with their dependencies in place.
    context.object = &Copy(source, root.get());
    context.container = std::make_unique<Container>(*this, &parent);
    Container& container = *context.container;

    // What the installers add is theirs to inject.
    const std::vector<Component*> placed = context.object->GetComponentsInChildren<Component>(true);
    // Installers come first, since the container can be built only once they have added their
    // bindings. Each is itself injected just before it runs.
    for (Installer* installer : context.object->GetComponentsInChildren<Installer>(true)) {
        container.Inject(*installer);
        installer->InstallBindings(container);
    }
    container.Build();
    for (Component* component : placed) container.Inject(*component);
    context.object->SetActive(true);
    container.Initialize();
}

void World::Close(Context& context) {
    // A context that is not open is left alone, so closing twice does no harm.
    if (!context.object) return;
    // The order matters: the objects end while their container still exists, the ended routines
    // are freed while the objects they may refer to still exist, and only then do the objects and
    // the container go.
    context.object->End();
    scheduler->Sweep();
    std::exchange(context.object, nullptr)->Detach();
    context.container.reset();
}

std::shared_ptr<SceneLoad> World::LoadScene(const std::string& address) {
    // The load moves only in RunFrame. A request that is replaced here never becomes done and
    // never raises `completed`.
    loading = std::make_shared<SceneLoad>(address);
    return loading;
}

/// One stage a frame, so that a loading screen is seen, and seen to move, before the longest stage blocks.
void World::AdvanceSceneLoad() {
    if (!loading) return;
    // The progress doubles as the stage: the first frame goes from 0 to 0.3, the second loads the
    // template and sets 0.9, the third opens the scene and sets 1.
    if (loading->progress == 0) {
        loading->progress = 0.3f;
    } else if (loading->progress < 0.9f) {
        content->LoadTemplate(loading->address + ".scene");
        loading->progress = 0.9f;
    } else {
        // Cleared before the scene opens, so that a component of the new scene can request another
        // load without having it wiped out here.
        const std::shared_ptr<SceneLoad> load = std::exchange(loading, nullptr);
        OpenScene(load->address);
        load->progress = 1;
        load->done = true;
        load->completed.Raise();
    }
}

SceneObject& World::Copy(const SceneObject& source, SceneObject* parent) {
    std::unique_ptr<SceneObject> clone = source.Clone();
    // Switched off before it is adopted, so that joining an active parent wakes nothing up.
    clone->activeSelf = false;
    return (parent ? *parent : SceneRoot()).Adopt(std::move(clone));
}

SceneObject& World::Instantiate(const SceneObject& source, SceneObject* parent) {
    // While no scene is open, as when the project's own components wake up, the project's
    // container does the work.
    return (scene.container ? scene : project).container->Instantiate(source, parent);
}

SceneObject& World::Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
    SceneObject& copy = Copy(source, parent);
    // Placed before it is injected and switched on, so that its first hooks already see the final
    // position.
    copy.SetPositionAndRotation(position, rotation);
    SceneContainer().Inject(copy);
    copy.SetActive(source.IsActiveSelf());
    return copy;
}

std::vector<SceneObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    CollectTagged(*root, tag, found);
    return found;
}

void World::Delay(Tracked& owner, float realSeconds, std::function<void()> action) {
    scheduler->Delay(owner, realSeconds, std::move(action));
}

// A wait that the quit ended ends the frame, and the load that waited; the application then quits as it does at any
// other moment, and writes its save.
void World::RunFrame() {
    try {
        RunFrameWork();
    } catch (const QuitEndedWait& ended) {
        LogInfo("The frame ends early: {}", ended.what());
        loading = nullptr;
        Quit();
    }
    // Also reached after a frame that ended early. The second flag keeps the announcement to one,
    // even if further frames are run.
    if (quitting && !std::exchange(quitAnnounced, true)) {
        TellComponents([](Component& component) { component.OnApplicationQuit(); });
        applicationQuit.Raise();
    }
}

void World::RunFrameWork() {
    AdvanceTime();
    AdvanceSceneLoad();
    hostEvents.clear();
    host.PollEvents(hostEvents);
    for (const HostEvent& event : hostEvents) Handle(event);
    // A paused world still advances its clocks, loads scenes and handles events, or it could never
    // learn that the pause is over.
    if (!paused) {
        mainThread.RunPosted();
        scheduler->RunDueDelays();
        RunPhysicsSteps();
        RunFrameSteps();
        Draw();
    }
    // Outside the branch, because pause and focus hooks may doom objects too.
    DestroyDoomed();
}

void World::AdvanceTime() {
    const float seconds = host.AwaitFrame();
    ++time.frame;
    time.realDelta = seconds;
    time.realNow += seconds;

    // A frame of 15 ms is 1.7 ms off a step and counts as a full 16.7 ms; one of 13 ms is taken as
    // it is. The real clocks keep the measured time.
    const bool snapped = std::abs(seconds - Time::physicsStep) < snapSeconds;
    const float length = snapped ? Time::physicsStep : std::min(seconds, mostStepsPerFrame * Time::physicsStep);
    time.delta = paused ? 0 : length * time.scale;
    time.now += time.delta;
    // While frames and steps keep pace, the drawn state eases up to the newest.
    if (snapped && time.delta > 0) physicsLead = std::max(0.0, physicsLead - 0.02);
}

void World::Handle(const HostEvent& event) {
    for (const auto& system : systems) system->OnHostEvent(event);
    if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        // A repeated event with the same state is not passed on to the components.
        if (std::exchange(paused, pause->paused) == pause->paused) return;
        TellComponents([&](Component& component) { component.OnApplicationPause(paused); });
        applicationPause.Raise(paused);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        TellComponents([&](Component& component) { component.OnApplicationFocus(focus->focused); });
        applicationFocus.Raise(focus->focused);
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    }
}

void World::TellComponents(const std::function<void(Component&)>& tell) {
    // The list is complete before the first call, so components that a hook adds are not told.
    for (Component* component : root->GetComponentsInChildren<Component>()) {
        if (component->state.created) tell(*component);
    }
}

void World::RunPhysicsSteps() {
    // Hooks that read `time.delta` during a step get the step's length; the frame's own is put
    // back at the end.
    const float frameDelta = std::exchange(time.delta, Time::physicsStep);
    // With frames of half a step, the lead goes from 0 to -0.5, one step brings it to 0.5 and the
    // blend is 0.5. The next frame uses up that lead without a step and the blend is 1.
    physicsLead -= frameDelta / Time::physicsStep;
    // The small tolerance keeps rounding errors from causing an extra step.
    for (int count = 0; physicsLead < -1e-4 && count < mostStepsPerFrame && time.scale > 0; ++count, ++physicsLead) {
        steps->RunFirstFrames();
        ++time.step;
        time.inPhysicsStep = true;
        steps->Run(Step::Physics, Time::physicsStep);
        for (const auto& system : systems) system->OnPhysicsStep(Time::physicsStep);
        scheduler->Resume(RoutineWait::Phase::PhysicsStep);
        time.inPhysicsStep = false;
    }
    // Steps still owed after the limit are dropped. At a scale of 2, a frame capped at four steps
    // asks for eight; four run and the rest are forgotten.
    physicsLead = std::max(0.0, physicsLead);
    time.stepBlend = static_cast<float>(1 - physicsLead);
    time.delta = frameDelta;
}

void World::RunFrameSteps() {
    steps->RunFirstFrames();
    steps->Run(Step::Frame, time.delta);
    scheduler->Resume(RoutineWait::Phase::Frame);
    for (const auto& system : systems) system->OnAnimate(time.delta);
    // Frame hooks, routines and systems may have created components, and Run passes over those
    // without a first frame. Hence the repeated calls, the last one for what the late hooks
    // created.
    steps->RunFirstFrames();
    steps->Run(Step::LateFrame, time.delta);
    steps->RunFirstFrames();
    for (const auto& system : systems) system->OnLateFrame(time.delta);
}

void World::Draw() {
    if (host.BeginDrawing()) {
        for (const auto& system : systems) system->OnDraw();
        host.Present();
    }
    // Also when nothing was drawn, or routines waiting for the end of the frame would hang.
    scheduler->Resume(RoutineWait::Phase::EndOfFrame);
}

void World::DestroyDoomed() {
    // Every hook runs before anything is freed; hooks may doom more.
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        if (SceneObject* object = doomedObjects[i].Get()) object->End();
    }
    // Between the two loops, so that ended routines are freed while the objects still exist.
    scheduler->Sweep();
    for (const Ref<SceneObject>& object : doomedObjects) {
        // Checked again, because detaching a parent may already have freed a doomed child.
        if (object) object->Detach();
    }
    doomedObjects.clear();
}

}  // namespace ossmark
