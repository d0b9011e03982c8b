/*
 * Runs the charge, the button press and the aim indicator that special attacks share. Enemy hits
 * raise currentFill, while the two input handlers keep the state of the press in isStarted,
 * isAiming and wasAiming. A launch calls the virtual PerformSpecialAttack, and OnFrame updates the
 * indicator before it calls UpdateInternal, so derived attacks put their work into those two. Each
 * press that starts must finish in EndPress, which gives back the Aim action.
 */
#include "vehicle/specials/SpecialAttackBase.h"

#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "foundation/input/InputProvider.h"
#include "foundation/profile/Preferences.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/weapons/AimHelpers.h"

namespace ossmark {

void SpecialAttackBase::Describe(Type<SpecialAttackBase>& type) {
    type.Field("OnLaunch", &SpecialAttackBase::OnLaunch)
        .Field("aimType", &SpecialAttackBase::aimType)
        .Field("aimSpread", &SpecialAttackBase::aimSpread)
        .Field("aimDistance", &SpecialAttackBase::aimDistance)
        .Field("aimHelper", &SpecialAttackBase::aimHelper)
        .Field("hasAim", &SpecialAttackBase::hasAim)
        .Field("hasAutoFire", &SpecialAttackBase::hasAutoFire)
        .Field("fillPower", &SpecialAttackBase::fillPower);
}

void SpecialAttackBase::Construct(InputProvider& input, EnemyContainer& enemies, CarProvider& cars,
                                  Preferences& playerPreferences) {
    inputProvider = &input;
    enemyContainer = &enemies;
    carProvider = &cars;
    preferences = &playerPreferences;
}

void SpecialAttackBase::SpecialAttack(const InputContext& context) {
    if (context.phase == InputPhase::Started) {
        isStarted = true;
        wasAiming = false;
        inputProvider->DisableAction(ActionTypes::Aim);
    } else if (context.phase == InputPhase::Canceled) {
        // Canceled ends the press without a launch and keeps the charge. Any phase other than
        // Started and Canceled reaches the launch test below.
        EndPress();
    } else if (IsReady() && (wasAiming || HasAutoFire()) && GetTime().scale > 0) {
        PerformSpecialAttack();
        // Surplus charge is not carried over: with a fillPower of 100, a launch at 130 points
        // still leaves 0.
        currentFill = 0;
        EndPress();
    }
}

void SpecialAttackBase::AimSpecial(const InputContext& context) {
    if (aimType == AimType::Radius || !isStarted) return;
    isAiming = context.phase != InputPhase::Canceled && SqrLength(context.value) > 0;
    // A centred stick keeps the last direction and wasAiming, so the attack can still launch that
    // way, and a zero vector is never normalized.
    if (!isAiming) return;
    wasAiming = true;
    aimDirection = Normalized(context.value);
    // The stick's y becomes the world's z: (0, 1) gives (0, 0, 1).
    aimDirection3D = {aimDirection.x, 0, aimDirection.y};
}

bool SpecialAttackBase::HasAutoFire() const {
    return hasAutoFire && preferences->CurrentScheme() != ControlScheme::Manual;
}

void SpecialAttackBase::OnCreate() {
    Listen(EnemyController::OnEnemyHit, [this](const EnemyController&, float, DamageType type) {
        // Each hit counts as one point whatever its damage. Special attacks are left out so that
        // they do not charge the next one.
        if (!DamageDealer::IsSpecialAttackDamage(type)) ++currentFill;
    });
}

float SpecialAttackBase::ModifyDamage(float damage) const {
    // Needs a current car that has a BuffContainer. The buffs are those at the moment of the call.
    return carProvider->GetCurrentCar()->Require<BuffContainer>().ModifyDamage(damage);
}

// The actions outlive the car, and the release of a button that is held now will not reach it.
void SpecialAttackBase::OnDisable() {
    if (isStarted) EndPress();
}

void SpecialAttackBase::OnFirstFrame() {
    aimHelper->SetActive(false);
    if (aimType == AimType::Directional) {
        auto& line = aimHelper->Require<AimHelperDirectional>();
        line.SetRange(aimDistance);
        line.SetWidth(aimSpread);
    } else if (aimType == AimType::AngleSpread) {
        auto& cone = aimHelper->Require<AimHelperSpread>();
        cone.SetRange(aimDistance);
        cone.SetAngleSpread(aimSpread);
    } else {
        aimHelper->Require<AimHelperRadius>().SetRadius(aimDistance);
    }
}

void SpecialAttackBase::OnFrame(float seconds) {
    // A radius has no direction to wait for, so its indicator shows for the whole press.
    const bool shown = isStarted && (isAiming || aimType == AimType::Radius);
    aimHelper->SetActive(shown);
    if (shown) aimHelper->SetRotation(AimRotation());
    UpdateInternal(seconds);
}

void SpecialAttackBase::EndPress() {
    // wasAiming stays set, and is cleared only when the next press starts.
    isStarted = isAiming = false;
    inputProvider->EnableAction(ActionTypes::Aim);
}

}  // namespace ossmark
