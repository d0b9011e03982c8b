#pragma once

#include "engine/inject/Container.h"

namespace ossmark {

/// Fills the container of its scene, or of the project, while all of its objects are still inactive.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace ossmark
