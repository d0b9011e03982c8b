/*
 * Registers the car's components with the TypeRegistry in a single function. The component headers
 * are included here, while the function's own header just names TypeRegistry, so callers do not
 * depend on the vehicle code.
 */
#include "vehicle/CarTypes.h"

#include "engine/content/TypeRegistry.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/driving/Car.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/driving/CarForceRotator.h"
#include "vehicle/driving/DirectionalController.h"
#include "vehicle/driving/Wheel.h"
#include "vehicle/effects/AutoDestroyable.h"
#include "vehicle/effects/CarEffects.h"
#include "vehicle/effects/HitEffects.h"
#include "vehicle/effects/PooledObjectList.h"
#include "vehicle/effects/ResetOnEnable.h"
#include "vehicle/effects/VFXManager.h"
#include "vehicle/garage/CarUpgradeFX.h"
#include "vehicle/garage/GarageCar.h"
#include "vehicle/garage/GarageCarNode.h"
#include "vehicle/ramming/BumpableObject.h"
#include "vehicle/ramming/CarAutoRespawner.h"
#include "vehicle/ramming/CarBumpController.h"
#include "vehicle/ramming/CarJumpController.h"
#include "vehicle/ramming/Destructible.h"
#include "vehicle/ramming/Respawner.h"

namespace ossmark {

// Nothing is created here; the calls pass types, not objects. A new component of these groups
// needs its header above and its name in one of the lists.
void AddCarTypes(TypeRegistry& types) {
    types.Add<Car, CarEngine, CarForceRotator, DirectionalController, Wheel>();
    // The ramming group, with what brings cars and objects back.
    types.Add<BumpableObject, CarAutoRespawner, CarBumpController, CarJumpController, CarSpawner, Destructible,
              Respawner>();
    types.Add<CameraController, CarUpgradeFX, GarageCar, GarageCarNode>();
    // The effects group, which includes the helpers for pooling and for resetting.
    types.Add<AutoDestroyable, CarLandingVfx, CarVFXCrash, HitBlink, HitPlayVFX, PooledObjectList, ResetOnEnable,
              VFXManager, VFXPlayer>();
}

}  // namespace ossmark
