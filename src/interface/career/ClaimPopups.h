/*
 * Declares the two popups that follow a claim on the career map, both placed on the popup layer,
 * where showing one hides those already there.
 */
#pragma once

#include "foundation/sheets/Sheets.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Text;
class VisualDatabase;

struct CarImageData {
    static void Describe(Type<CarImageData>& type);

    CARS_CARS::ID carId{};
    Ref<SceneObject> carImage;
};

/// Presents a car that the player has just won.
class PopupCarClaim final : public UILayerComponent {
public:
    static void Describe(Type<PopupCarClaim>& type);
    // Has to run before Setup, which looks up the car's card here.
    void Construct(const VisualDatabase& catalogue) { visualDatabase = &catalogue; }

    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }
    PopupCarClaim& Setup(CARS_CARS::ID carId);

private:
    std::vector<CarImageData> carImages;
    Ref<Text> carNameTxt;
    const VisualDatabase* visualDatabase = nullptr;
};

// Has nothing to fill in: UIFactory finds its template by the type's name.
class PopupFinishClaim final : public UILayerComponent {
public:
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }
};

}  // namespace ossmark
