#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/MainThread.h"
#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace ossmark {

class Content;
class Host;
class Scheduler;
class StepLists;
class TypeRegistry;

/// A scene on its way in.
struct SceneLoad {
    std::string address;

    /// From 0 to 1.
    float progress = 0;
    bool done = false;

    /// Raised once the new scene is initialised, when the old one's objects are gone.
    Event<> completed;
};

/// Owns the systems, the project's objects and the one open scene, and runs their frames. The World, the Host, its
/// Clock, the Content, the Localization, the MainThread, Time, Random and every system can be injected.
class World {
public:
    World(Host& host, const TypeRegistry& types, const std::string& contentFolder);
    ~World();

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        engineServices.BindInstance(*system);
        return static_cast<T&>(*systems.emplace_back(std::move(system)));
    }

    /// A system, or anything else bound to EngineServices(). A hash look-up: keep the result if it is needed often.
    template <class T>
    T& Get() {
        return engineServices.Resolve<T>();
    }

    /// The parent of the project container.
    Container& EngineServices() { return engineServices; }
    Container& ProjectContainer() { return *project.container; }
    Container& SceneContainer() { return *scene.container; }

    [[nodiscard]] Host& GetHost() const { return host; }
    [[nodiscard]] Content& GetContent() const { return *content; }
    Time& GetTime() { return time; }
    Random& GetRandom() { return random; }

    /// Builds the project container from the installers of a template whose copy then outlives every scene.
    void OpenProject(const std::string& address);

    /// Replaces the open scene at once; not from inside a frame. A scene's address has no extension.
    void OpenScene(const std::string& address);

    /// Replaces the open scene a few frames from now. A second request takes the place of the first.
    std::shared_ptr<SceneLoad> LoadScene(const std::string& address);
    [[nodiscard]] bool IsLoadingScene() const { return loading != nullptr; }
    [[nodiscard]] const std::string& SceneAddress() const { return sceneAddress; }

    /// The parent of both the project's objects and the scene's.
    [[nodiscard]] SceneObject& Root() const { return *root; }
    [[nodiscard]] SceneObject& SceneRoot() const { return *scene.object; }

    /// A copy of a template or an object, injected through the scene's container and then active if the source is.
    /// With no parent it goes into the scene.
    SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);

    /// Copies the object of `source` and returns the copy's component.
    template <std::derived_from<Component> T>
    T& Instantiate(const T& source, SceneObject* parent = nullptr) {
        return Instantiate(source.GetObject(), parent).template Require<T>();
    }

    /// A copy that is switched off and not injected.
    SceneObject& Copy(const SceneObject& source, SceneObject* parent = nullptr);

    /// The first on an active object. Walks the whole tree.
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        return root->GetComponentInChildren<T>();
    }
    [[nodiscard]] std::vector<SceneObject*> FindWithTag(std::string_view tag) const;

    /// Component::Delay for services, which derive from Tracked to use it.
    void Delay(Tracked& owner, float realSeconds, std::function<void()> action);

    void RunFrame();

    /// Ends the application after this frame.
    void Quit() { quitting = true; }
    [[nodiscard]] bool IsQuitting() const { return quitting; }
    [[nodiscard]] bool IsPaused() const { return paused; }

    /// Raised after the components' hooks of the same name.
    Event<bool> applicationPause;
    Event<bool> applicationFocus;
    Event<> applicationQuit;

private:
    friend class Component;
    friend class SceneObject;

    /// A tree of objects with the container that serves it.
    struct Context {
        SceneObject* object = nullptr;
        std::unique_ptr<Container> container;
    };

    void Open(Context& context, const SceneObject& source, Container& parent);
    void Close(Context& context);
    void RunFrameWork();
    void AdvanceSceneLoad();
    void AdvanceTime();
    void Handle(const HostEvent& event);
    void RunPhysicsSteps();
    void RunFrameSteps();
    void Draw();
    void DestroyDoomed();
    void TellComponents(const std::function<void(Component&)>& tell);

    Host& host;
    Time time;
    Random random;
    MainThread mainThread;
    Container engineServices;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Content> content;
    std::unique_ptr<StepLists> steps;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneObject> root;
    Context project;
    Context scene;
    std::string sceneAddress;
    std::shared_ptr<SceneLoad> loading;

    std::vector<HostEvent> hostEvents;
    std::vector<Component*> refreshing;
    std::vector<Ref<SceneObject>> doomedObjects;

    /// How far the physics has run ahead of game time, in steps.
    double physicsLead = 0;
    bool paused = false;
    bool quitting = false;
    bool quitAnnounced = false;
};

}  // namespace ossmark
