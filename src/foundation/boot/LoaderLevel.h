#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace ossmark {

class Slider;
struct SceneLoad;

class ILoader {
public:
    virtual ~ILoader() = default;

    /// From 0 to 1.
    [[nodiscard]] virtual float Progress() const = 0;
    virtual Routine Load() = 0;
};

/// Loads the garage.
class AddresableSceneLoader final : public ILoader {
public:
    explicit AddresableSceneLoader(World& world) : world(world) {}

    [[nodiscard]] float Progress() const override;
    Routine Load() override;

private:
    World& world;
    std::shared_ptr<SceneLoad> asyncOperation;
};

/// The boot scene: runs its loaders one after another and shows their progress.
class LoaderLevel final : public Component {
public:
    static void Describe(Type<LoaderLevel>& type);

    [[nodiscard]] float GetProgress() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Load()); }
    void OnFrame(float seconds) override;
    Routine Load();

    Ref<Slider> progressBar;
    std::vector<std::unique_ptr<ILoader>> loaders;
};

}  // namespace ossmark
