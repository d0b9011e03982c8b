#pragma once

#include "engine/input/InputActions.h"

// A component of the current car that implements one of these hears every phase of the action of that name.
namespace ossmark {

class IInputMove {
public:
    virtual void Move(const InputContext& context) = 0;

protected:
    ~IInputMove() = default;
};

class IInputAim {
public:
    virtual void Aim(const InputContext& context) = 0;

protected:
    ~IInputAim() = default;
};

class IInputShoot {
public:
    virtual void Shoot(const InputContext& context) = 0;

protected:
    ~IInputShoot() = default;
};

class IInputSpecialAttack {
public:
    virtual void SpecialAttack(const InputContext& context) = 0;

protected:
    ~IInputSpecialAttack() = default;
};

class IInputAimSpecial {
public:
    virtual void AimSpecial(const InputContext& context) = 0;

protected:
    ~IInputAimSpecial() = default;
};

}  // namespace ossmark
