/*
 * Wraps a Detour crowd and the mesh it walks on. Nearest snaps points to a polygon, and Add turns
 * such a place into a walker, whose index the other methods take without checking it. Plan
 * requests a path that later calls of Update search for, and once the path is there Adjust can
 * move its end.
 */
#include "engine/navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <new>

namespace ossmark {
namespace {

constexpr int mostWalkers = 640;
constexpr float widestRadius = 2;
// A search that runs out of nodes before the goal gives a partial path, which IsReachable counts
// as unreachable.
constexpr int searchNodes = 4096;

/// Metres: how far from the ground a walker or its destination may be put.
constexpr float nearReach = 3;
constexpr float farReach = 30;

}  // namespace

Crowd::Crowd(std::unique_ptr<dtNavMesh> baked) : mesh(std::move(baked)) {
    if (dtStatusFailed(query.init(mesh.get(), searchNodes)) || !crowd.init(mostWalkers, widestRadius, mesh.get())) {
        throw std::bad_alloc();
    }
}

Crowd::Place Crowd::Nearest(const Vec3& point, float reach) const {
    Place place;
    // The small box is tried first because a large one makes Detour look at many more polygons. A
    // reach of 30 tries 3, then 30.
    for (const float extent : {std::min(reach, nearReach), reach}) {
        const Vec3 box(extent);
        query.findNearestPoly(&point.x, &box.x, &filter, &place.polygon, &place.point.x);
        if (place.polygon) break;
    }
    return place;
}

std::optional<Vec3> Crowd::Sample(const Vec3& point, float maxDistance) const {
    const Place place = Nearest(point, maxDistance);
    // The corners of the search box lie further away than `maxDistance`, so the true distance is
    // checked as well.
    if (!place.polygon || distance(place.point, point) > maxDistance) return std::nullopt;
    return place.point;
}

bool Crowd::IsReachable(const Vec3& from, const Vec3& to) const {
    const Place start = Nearest(from, nearReach), end = Nearest(to, nearReach);
    // Only the status matters, so one slot will do: a path too long for it still succeeds. A point
    // off the mesh has polygon 0, which makes the search fail.
    std::array<dtPolyRef, 1> path{};
    int count = 0;
    const dtStatus status =
        query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, path.data(), &count, 1);
    return dtStatusSucceed(status) && !dtStatusDetail(status, DT_PARTIAL_RESULT);
}

std::optional<int> Crowd::Add(const Vec3& position) {
    const Place place = Nearest(position, farReach);
    // Radius and speed are left at 0, so the walker stands still until SetGait is called.
    dtCrowdAgentParams params{};
    params.height = 2;
    params.separationWeight = 6;
    // Keeping apart is enough for a pack with one goal, at a fraction of the cost of sampling velocities.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION;
    const int walker = place.polygon ? crowd.addAgent(&place.point.x, &params) : -1;
    return walker < 0 ? std::nullopt : std::optional(walker);
}

void Crowd::SetGait(int walker, const Gait& gait) {
    dtCrowdAgentParams& params = crowd.getEditableAgent(walker)->params;
    params.radius = gait.radius;
    params.maxSpeed = gait.speed;
    params.maxAcceleration = gait.acceleration;
    params.collisionQueryRange = 2 * gait.radius + 1.2f;
}

void Crowd::Plan(int walker, const Vec3& destination) {
    const Place place = Nearest(destination, farReach);
    if (place.polygon) crowd.requestMoveTarget(walker, place.polygon, &place.point.x);
}

bool Crowd::Adjust(int walker, const Vec3& destination) {
    dtCrowdAgent& agent = *crowd.getEditableAgent(walker);
    // Only a finished path has an end to move.
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    agent.corridor.moveTargetPosition(&destination.x, &query, &filter);
    // The crowd keeps its own copy of the target beside the corridor's, and the two have to agree.
    std::copy_n(agent.corridor.getTarget(), 3, agent.targetPos);
    agent.targetRef = agent.corridor.getLastPoly();
    // The end slides along the mesh and stops at its borders, so it can fall short of the
    // destination. A metre or more off, ignoring height, calls for a new search.
    return length(Flat(glm::make_vec3(agent.targetPos) - destination)) < 1;
}

void Crowd::SetVelocity(int walker, const Vec3& velocity) {
    std::copy_n(&velocity.x, 3, crowd.getEditableAgent(walker)->vel);
}

bool Crowd::IsPlanning(int walker) {
    const int state = crowd.getAgent(walker)->targetState;
    return state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE || state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 Crowd::Position(int walker) {
    return glm::make_vec3(crowd.getAgent(walker)->npos);
}

Vec3 Crowd::Velocity(int walker) {
    return glm::make_vec3(crowd.getAgent(walker)->vel);
}

}  // namespace ossmark
