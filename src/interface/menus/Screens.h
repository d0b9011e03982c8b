#pragma once

#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Career;
class ConditionsPreviewContainer;
class LevelData;
class Slider;
class Text;
class VisualDatabase;
struct SceneLoad;

class ScreenMainMenu final : public UILayerComponent {
public:
    [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }
    [[nodiscard]] LayerMusic Music() const override { return LayerMusic::Menu; }
};

/// Covers a change of scene, and then closes itself unless the new scene has put its own screen up.
class LoadingScreen : public UILayerComponent {
public:
    [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }

    /// From 0 to 1.
    [[nodiscard]] float Progress() const;

protected:
    /// The load itself is over in a blink; `leadSeconds` before it leave the time to read the screen.
    void Load(const std::string& scene, float leadSeconds = 0);

private:
    Routine LoadAfter(std::string scene, float leadSeconds);

    float leadShare = 0;
    std::shared_ptr<SceneLoad> load;
};

/// Shows the chosen mission's goals while its location loads.
class ScreenLoading final : public LoadingScreen {
public:
    static void Describe(Type<ScreenLoading>& type);
    void Construct(VisualDatabase& catalogue, Career& career);

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    void LoadLevel();

    Ref<ConditionsPreviewContainer> conditions;
    Ref<Text> progress;
    Ref<Text> missionName;
    Ref<Slider> progressBar;
    const LevelData* levelData = nullptr;
    const VisualDatabase* visualDatabase = nullptr;
    Career* careerProgress = nullptr;
};

class ScreenLoadingMainMenu final : public LoadingScreen {
public:
    static void Describe(Type<ScreenLoadingMainMenu>& type);

private:
    void OnFirstFrame() override { Load("Garage"); }
    void OnFrame(float seconds) override;

    Ref<Slider> progressBar;
};

}  // namespace ossmark
