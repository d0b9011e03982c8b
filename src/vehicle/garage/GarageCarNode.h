#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class CarProvider;
class Container;
class VisualDatabase;

/// The garage's stand: holds every car's display model, and shows the selected one.
class GarageCarNode final : public Component {
public:
    void Construct(Container& container, VisualDatabase& visuals, CarProvider& provider);

private:
    void OnCreate() override;

    Container* diContainer = nullptr;
    const VisualDatabase* visualDB = nullptr;
    CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
