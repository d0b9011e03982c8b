#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace ossmark {

class World;

/// Where a car fits in the open location, as a grid, and the ways across it.
class DrivingMap {
public:
    explicit DrivingMap(World& world);

    /// Finds the shortest ways from here to everywhere; the questions below are about those.
    void SetStart(const Vec3& position);

    /// Infinite for a place that cannot be driven to.
    [[nodiscard]] float WayLength(const Vec3& goal) const;

    /// The point to steer at, `lookAhead` metres along the way.
    [[nodiscard]] Vec3 NextPoint(const Vec3& goal, float lookAhead) const;

    /// Whether there is room to spare there.
    [[nodiscard]] bool IsOpen(const Vec3& position) const;

private:
    struct Cell {
        float height = 0;

        /// What a metre costs: more close to walls, infinite inside them.
        float toll = 1;
        float wayLength = 0;
        int cameFrom = -1;
    };

    [[nodiscard]] int NearestReached(const Vec3& position) const;
    void Relax(int from, int x, int z);

    std::vector<Cell> cells;
    std::vector<std::pair<float, int>> frontier;
};

}  // namespace ossmark
