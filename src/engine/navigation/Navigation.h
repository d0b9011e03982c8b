#pragma once

#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace ossmark {

class Crowd;
class NavMeshAgent;
class NavMeshSurface;

/// The walkable ground of the open scene, and the agents on it. Without a NavMeshSurface there is no such ground.
class Navigation final : public System {
public:
    Navigation();
    ~Navigation() override;

    /// The nearest walkable point, if there is one within `maxDistance`.
    [[nodiscard]] std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance);

    /// Whether an agent could walk from the one point to the other.
    [[nodiscard]] bool IsReachable(const Vec3& from, const Vec3& to);

private:
    friend NavMeshAgent;
    friend NavMeshSurface;

    void OnAnimate(float seconds) override;

    /// Bakes the surface when it is first needed, by when the whole scene is there. None without a surface.
    Crowd* GetCrowd();
    void SetSurface(NavMeshSurface* newSurface);

    NavMeshSurface* surface = nullptr;
    std::unique_ptr<Crowd> crowd;
    std::vector<NavMeshAgent*> agents;
};

}  // namespace ossmark
