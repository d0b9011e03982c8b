/*
 * Assembles a World from a host, a shared type registry and the content folder beside the
 * executable, then drives it until it quits. The constructor adds the engine's systems,
 * OpenProject opens the project's prefab, and Run opens the boot scene and loops over frames, so
 * they are used in that order.
 */
#include "app/Game.h"

#include "app/AppTypes.h"
#include "engine/audio/SoundEngine.h"
#include "engine/content/TypeRegistry.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/notifications/NotificationCenter.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "foundation/save/SaveManager.h"

namespace ossmark {
namespace {

const TypeRegistry& AllTypes() {
    // Built on the first call and kept until the process ends, so the reference outlives the Game
    // that Play makes.
    static const TypeRegistry all = [] {
        TypeRegistry types;
        AddAppTypes(types);
        return types;
    }();
    return all;
}

void AddSystems(World& world) {
    world.AddSystem<Input>();
    world.AddSystem<Physics>(world);
    world.AddSystem<Navigation>();
    world.AddSystem<RenderSystem>(world.GetHost());
    world.AddSystem<UISystem>(world);
    world.AddSystem<SoundEngine>(world);
    Host& host = world.GetHost();
    world.AddSystem<NotificationCenter>(host.GetClock(), host.IsHeadless() ? nullptr : &ShowOnDesktop);
}

}  // namespace

Game::Game(Host& host, BuildSettings buildSettings)
    : settings(std::move(buildSettings)), world(host, AllTypes(), ExecutableFolder() / "content") {
    // Binds the member, since the argument has been moved from by now. It is declared before world
    // and so is destroyed after it.
    world.EngineServices().BindInstance(settings);
    AddSystems(world);
}

void Game::OpenProject() {
    world.OpenProject("Project.prefab");
}

bool Game::Run() {
    world.OpenScene("Boot");
    while (!world.IsQuitting()) world.RunFrame();
    const SaveManager* save = world.ProjectContainer().TryResolve<SaveManager>();
    // Without a SaveManager there is no progress to lose, which counts as success.
    return !save || !save->HasUnsavedProgress();
}

}  // namespace ossmark
