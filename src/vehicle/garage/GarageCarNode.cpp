/*
 * At creation each car in the visual database gets a model under this object, which is registered
 * with the CarProvider while inactive.
 */
#include "vehicle/garage/GarageCarNode.h"

#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "vehicle/driving/Car.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void GarageCarNode::Construct(Container& container, VisualDatabase& visuals, CarProvider& provider) {
    diContainer = &container;
    visualDB = &visuals;
    carProvider = &provider;
}

void GarageCarNode::OnCreate() {
    // The provider comes from outside and may hold cars already; they are dropped before this set
    // is added.
    carProvider->Clear();
    for (const CarVisualData& entry : visualDB->allCars) {
        SceneObject& model =
            diContainer->Instantiate(GetWorld().GetContent().LoadTemplate(entry.garageCarRef), &GetObject());
        model.SetActive(false);
        carProvider->AddCar(model.Require<Car>());
    }
    // Comes last, since the selected car has to be among those added.
    carProvider->EnableSelectedCar();
}

}  // namespace ossmark
