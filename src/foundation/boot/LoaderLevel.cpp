/*
 * Runs a list of loaders and shows their mean progress on a slider. OnCreate fills the list, the
 * routine then awaits the loaders in order, and OnFrame polls them meanwhile.
 */
#include "foundation/boot/LoaderLevel.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"

namespace ossmark {

float AddresableSceneLoader::Progress() const {
    // A loader that has not begun counts as 0.
    return asyncOperation ? asyncOperation->progress : 0;
}

Routine AddresableSceneLoader::Load() {
    asyncOperation = world.LoadScene("Garage");
    while (!asyncOperation->done) co_await NextFrame{};
}

void LoaderLevel::Describe(Type<LoaderLevel>& type) {
    type.Field("progressBar", &LoaderLevel::progressBar);
}

void LoaderLevel::OnFrame(float) {
    progressBar->SetValue(GetProgress());
}

void LoaderLevel::OnCreate() {
    loaders.push_back(std::make_unique<AddresableSceneLoader>(GetWorld()));
}

float LoaderLevel::GetProgress() const {
    float sum = 0;
    for (const auto& loader : loaders) sum += loader->Progress();
    // An empty list counts as done, which also avoids dividing by zero. One finished loader of two
    // gives 0.5.
    return loaders.empty() ? 1 : sum / static_cast<float>(loaders.size());
}

Routine LoaderLevel::Load() {
    for (const auto& loader : loaders) co_await loader->Load();
}

}  // namespace ossmark
