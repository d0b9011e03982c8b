#pragma once

#include <memory>
#include <span>

class dtNavMesh;

namespace ossmark {

class NavMeshSurface;
struct StaticHull;

/// None when nothing in the surface's box can be walked on.
std::unique_ptr<dtNavMesh> BakeNavMesh(const NavMeshSurface& surface, std::span<const StaticHull> hulls);

}  // namespace ossmark
