/*
 * Probes the scenery once into a grid of heights and tolls, then answers questions about ways from
 * a shortest-way search over it. SetStart has to run before WayLength, NextPoint or IsOpen,
 * because it writes the lengths they read. Each reached cell links back towards the start, so one
 * search serves any number of goals.
 */
#include "playtest/DrivingMap.h"

#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

// Cell centres run from -72 to 70 metres on both axes.
constexpr int side = 72;
constexpr float cellSize = 2;
constexpr float blocked = std::numeric_limits<float>::infinity();

/// Steeper than any ramp; a car may drop further than it climbs.
constexpr float steepestClimb = 0.45f;
constexpr float carHalfWidth = 1.4f;
constexpr float roomToSpare = 3;

// Clamping gives every position a valid cell: what lies outside the grid counts as its border.
int IndexOf(int x, int z) {
    return std::clamp(z, 0, side - 1) * side + std::clamp(x, 0, side - 1);
}

int IndexOf(const Vec3& position) {
    // For example x = 6.4 and z = -8.6 give column 39 and row 32, so index 2343, whose centre is
    // back at x = 6 and z = -8.
    return IndexOf(RoundToInt(position.x / cellSize) + side / 2, RoundToInt(position.z / cellSize) + side / 2);
}

Vec3 CenterOf(int index) {
    return Vec3(index % side - side / 2, 0, index / side - side / 2) * cellSize;
}

}  // namespace

DrivingMap::DrivingMap(World& world) : cells(side * side) {
    Physics& physics = world.Get<Physics>();
    const LayerMask scenery = world.GetContent().LayerNamed("Environment");
    const auto touches = [&](const Vec3& ground, float radius) {
        // The sphere hangs 0.15 of its radius above the ground, so that level ground does not
        // count as a touch: 0.21 metres for the car's width, 0.45 for the wider one.
        return physics.CheckSphere(ground + worldUp * (radius * 1.15f), radius, scenery);
    };
    for (int index = 0; index < side * side; ++index) {
        // The ray covers heights from 6 down to -2; a cell with no ground in that span is blocked.
        const auto ground = physics.Raycast(CenterOf(index) + worldUp * 6.0f, -worldUp, 8, scenery);
        Cell& cell = cells[index];
        cell.height = ground ? ground->point.y : 0;
        if (!ground || touches(ground->point, carHalfWidth)) {
            cell.toll = blocked;
        } else if (touches(ground->point, roomToSpare)) {
            cell.toll = 2.5f;
        }
    }
    // Low walls slip under the wider sphere, so whatever lies beside a blocked cell is tight as well.
    for (int index = 0; index < side * side; ++index) {
        for (const int step : {-1, 1, -side, side}) {
            const Cell& next = cells[std::clamp(index + step, 0, side * side - 1)];
            // Taking the maximum keeps blocked cells infinite. No toll becomes infinite here, so
            // raising them in place does not spread to further cells.
            if (next.toll == blocked) cells[index].toll = std::max(cells[index].toll, 3.0f);
        }
    }
}

void DrivingMap::SetStart(const Vec3& position) {
    // Infinite means not reached. Old cameFrom links may stay, as they are not followed from a
    // cell that is not reached.
    for (Cell& cell : cells) cell.wayLength = blocked;
    const int start = IndexOf(position);
    cells[start].wayLength = 0;
    cells[start].cameFrom = -1;
    frontier = {{0.0f, start}};
    while (!frontier.empty()) {
        std::ranges::pop_heap(frontier, std::greater());
        const auto [length, from] = frontier.back();
        frontier.pop_back();
        // A cell is queued again whenever a shorter way to it turns up, so the longer, outdated
        // entries are dropped here.
        if (length > cells[from].wayLength) continue;
        for (int z = -1; z <= 1; ++z) {
            for (int x = -1; x <= 1; ++x) Relax(from, x, z);
        }
    }
}

void DrivingMap::Relax(int from, int x, int z) {
    const int to = IndexOf(from % side + x, from / side + z);
    const float metres = x != 0 && z != 0 ? cellSize * 1.414f : cellSize;
    Cell& cell = cells[to];
    // The toll is that of the cell entered: a diagonal step into toll 2.5 adds 2.828 * 2.5 = 7.07.
    // An infinite toll fails the next test, so blocked cells are not entered.
    const float length = cells[from].wayLength + metres * cell.toll;
    // A straight step may climb 0.9 metres, a diagonal one about 1.27; a drop passes whatever its
    // depth.
    if (length >= cell.wayLength || cell.height - cells[from].height > steepestClimb * metres) return;
    cell.wayLength = length;
    cell.cameFrom = from;
    frontier.emplace_back(length, to);
    std::ranges::push_heap(frontier, std::greater());
}

// A goal close to a wall may lie in a cell that is not reached, so the neighbour with the shortest
// way stands in. If there is none, the returned cell still has an infinite length.
int DrivingMap::NearestReached(const Vec3& position) const {
    const int exact = IndexOf(position);
    if (cells[exact].wayLength != blocked) return exact;
    int best = exact;
    for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) {
            const int next = IndexOf(exact % side + x, exact / side + z);
            if (cells[next].wayLength < cells[best].wayLength) best = next;
        }
    }
    return best;
}

float DrivingMap::WayLength(const Vec3& goal) const {
    return cells[NearestReached(goal)].wayLength;
}

Vec3 DrivingMap::NextPoint(const Vec3& goal, float lookAhead) const {
    int index = NearestReached(goal);
    // lookAhead is compared with lengths that include tolls: at toll 2.5, a value of 10 covers
    // only 4 metres. It must not be negative, or the walk could step back past the start.
    if (cells[index].wayLength == blocked || cells[index].wayLength <= lookAhead) return Flat(goal);
    // Stops the walk one cell short of the start, so the car is not told to steer at the place
    // where it stands.
    const auto isFirstStep = [&] { return cells[cells[index].cameFrom].cameFrom < 0; };
    while (cells[index].wayLength > lookAhead && !isFirstStep()) index = cells[index].cameFrom;
    return CenterOf(index);
}

bool DrivingMap::IsOpen(const Vec3& position) const {
    const Cell& cell = cells[IndexOf(position)];
    // Toll 1 is left only where neither sphere touched anything and no blocked cell was found
    // alongside.
    return cell.toll == 1 && cell.wayLength != blocked;
}

}  // namespace ossmark
