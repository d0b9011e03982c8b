/*
 * Bakes the current surface into a crowd on first demand and steps the agents on it. Queries and
 * the frame update all go through GetCrowd, so without a surface they find nothing.
 */
#include "engine/navigation/Navigation.h"

#include "engine/content/Node.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace ossmark {

Navigation::Navigation() = default;
// Defined here because the header only declares Crowd, and unique_ptr needs the whole type to
// delete it.
Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(const Vec3& point, float maxDistance) {
    return GetCrowd() ? crowd->Sample(point, maxDistance) : std::nullopt;
}

bool Navigation::IsReachable(const Vec3& from, const Vec3& to) {
    return GetCrowd() && crowd->IsReachable(from, to);
}

void Navigation::OnAnimate(float seconds) {
    if (seconds <= 0 || agents.empty() || !GetCrowd()) return;
    for (NavMeshAgent* agent : agents) agent->BeforeUpdate(*crowd);
    crowd->Update(seconds);
    for (NavMeshAgent* agent : agents) agent->AfterUpdate(seconds);
}

Crowd* Navigation::GetCrowd() {
    if (surface && !crowd) {
        auto mesh = BakeNavMesh(*surface, surface->GetWorld().Get<Physics>().StaticGeometry(surface->layers));
        // The crowd stays null after this throw, so the next call bakes again.
        if (!mesh) throw ContentError(surface->GetObject().FullName() + ": NavMeshSurface finds no ground to walk on");
        crowd = std::make_unique<Crowd>(std::move(mesh));
    }
    return crowd.get();
}

void Navigation::SetSurface(NavMeshSurface* newSurface) {
    // Agents leave first, while the crowd they are in still exists.
    for (NavMeshAgent* agent : agents) agent->Leave();
    crowd.reset();
    surface = newSurface;
}

}  // namespace ossmark
