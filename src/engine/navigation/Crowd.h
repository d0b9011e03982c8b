#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <memory>
#include <optional>

#include "engine/math/Math.h"

namespace ossmark {

/// A baked mesh and the walkers on it, each known by its index.
class Crowd {
public:
    struct Gait {
        float radius;
        float speed;
        float acceleration;
    };

    explicit Crowd(std::unique_ptr<dtNavMesh> mesh);

    [[nodiscard]] std::optional<Vec3> Sample(const Vec3& point, float maxDistance) const;
    [[nodiscard]] bool IsReachable(const Vec3& from, const Vec3& to) const;

    /// On the ground nearest to `position`. None when there is no ground near, or no room in the crowd.
    std::optional<int> Add(const Vec3& position);
    void Remove(int walker) { crowd.removeAgent(walker); }
    void SetGait(int walker, const Gait& gait);

    /// Searches a new path.
    void Plan(int walker, const Vec3& destination);

    /// Bends the end of the present path, which is much cheaper. False when that does not get there.
    bool Adjust(int walker, const Vec3& destination);
    void Cancel(int walker) { crowd.resetMoveTarget(walker); }
    void SetVelocity(int walker, const Vec3& velocity);

    /// Whether the search for its path is still going on.
    [[nodiscard]] bool IsPlanning(int walker);
    [[nodiscard]] Vec3 Position(int walker);
    [[nodiscard]] Vec3 Velocity(int walker);

    void Update(float seconds) { crowd.update(seconds, nullptr); }

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    /// Its polygon is 0 when there is no ground in the box.
    [[nodiscard]] Place Nearest(const Vec3& point, float reach) const;

    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
};

}  // namespace ossmark
