#pragma once

namespace ossmark {

class TypeRegistry;

/// Driving, ramming, the camera, effects and the garage's stand.
void AddCarTypes(TypeRegistry& types);

}  // namespace ossmark
