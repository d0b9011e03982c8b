#pragma once

#include <array>

#include "base/Enum.h"
#include "foundation/utilities/LazySceneSingleton.h"
#include "foundation/utilities/PoolObjects.h"

namespace ossmark {

class ParticleSystem;
class VFXPoolObject;

/// The scene's pools of explosions.
class VFXManager final : public LazySceneSingleton<VFXManager> {
public:
    enum class VFXType { TinyExplosion, Explosion, BigExplosion, COUNT };

    static void Describe(Type<VFXManager>& type);

    /// It returns to its pool by itself.
    SceneObject& Activate(VFXType type, const Vec3& position);
    SceneObject& Get(VFXType type) { return Pool(type).GetPooled(); }
    void Release(const VFXPoolObject& effect);

private:
    void OnCreate() override;
    PoolObjects& Pool(VFXType type) { return VFXPools.at(static_cast<size_t>(type)); }

    std::array<PoolObjects, static_cast<size_t>(VFXType::COUNT)> VFXPools;
};

OSSMARK_ENUM(VFXManager::VFXType, TinyExplosion, Explosion, BigExplosion)

/// Added by the manager to each of its effects.
class VFXPoolObject final : public Component {
public:
    Ref<VFXManager> manager;
    VFXManager::VFXType vfxType{};
    Ref<ParticleSystem> ps;

private:
    void OnFrame(float seconds) override;
};

/// Lets an event in content set off an explosion at its object.
class VFXPlayer final : public Component {
public:
    static void Describe(Type<VFXPlayer>& described);

    void Play();

    VFXManager::VFXType type{};
};

}  // namespace ossmark
