/*
 * Fills the popup for a won car: it shows the matching picture and name, and returns itself so
 * that the caller can chain Show.
 */
#include "interface/career/ClaimPopups.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/VisualDatabase.h"

namespace ossmark {

void CarImageData::Describe(Type<CarImageData>& type) {
    type.Field("carId", &CarImageData::carId).Field("carImage", &CarImageData::carImage);
}

void PopupCarClaim::Describe(Type<PopupCarClaim>& type) {
    type.Base<UILayerComponent>()
        .Field("carImages", &PopupCarClaim::carImages)
        .Field("carNameTxt", &PopupCarClaim::carNameTxt);
}

PopupCarClaim& PopupCarClaim::Setup(CARS_CARS::ID carId) {
    // An id that no entry carries turns the pictures off altogether.
    for (const CarImageData& image : carImages) image.carImage->SetActive(image.carId == carId);
    // A car without a card leaves the name text as it was.
    if (const CarCardVisual* card = visualDatabase->FindCarCard(carId)) carNameTxt->SetText(card->carName.text);
    return *this;
}

}  // namespace ossmark
