/*
 * Bakes static hulls into a navigation mesh with Recast, in the order that BakeNavMesh sets. The
 * hulls are drawn into a grid of solid spans, the walkable floor is taken from it, and floor
 * inside a hull is closed. What remains is shrunk by the agent's radius, split into regions,
 * outlined and cut into polygons for Detour. Baker holds the grids between these steps. A step
 * that fails throws a ContentError, while a surface without ground gives null.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/content/Node.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"

namespace ossmark {
namespace {

constexpr float cellHeight = 0.05f;
constexpr float longestEdge = 12;

/// Square metres. Patches below this, such as the tops of crates, are dropped.
constexpr float smallestIsland = 30;

class Baker {
public:
    // The box is centred on the surface's object. Height is rounded up to whole cells and climb
    // down, so rounding does not admit lower ceilings or higher steps: with cells of 0.05, 1.82 m
    // becomes 37 cells and a step of 0.42 m becomes 8.
    explicit Baker(const NavMeshSurface& surface)
        : surface(surface),
          // Half a cell down, so that level ground does not lie on the border between two cells.
          least(surface.GetObject().Position() - surface.size / 2.0f - worldUp * cellHeight / 2.0f),
          most(least + surface.size),
          height(static_cast<int>(std::ceil(surface.agentHeight / cellHeight))),
          climb(static_cast<int>(surface.stepHeight / cellHeight)) {
        int width = 0, depth = 0;
        rcCalcGridSize(&least.x, &most.x, surface.cellSize, &width, &depth);
        Check(rcCreateHeightfield(&context, solid, width, depth, &least.x, &most.x, surface.cellSize, cellHeight));
    }

    void Add(const StaticHull& hull) {
        if (hull.triangles.empty()) return;
        const float* vertices = &hull.vertices.front().x;
        const int vertexCount = static_cast<int>(hull.vertices.size());
        const int count = static_cast<int>(hull.triangles.size() / 3);
        // Triangles start out as not walkable, and the next call marks those that are not too
        // steep. The steep ones are still drawn, because they block the way.
        std::vector<unsigned char> areas(count, RC_NULL_AREA);
        rcMarkWalkableTriangles(&context, surface.maxSlope, vertices, vertexCount, hull.triangles.data(), count,
                                areas.data());
        Check(rcRasterizeTriangles(&context, vertices, vertexCount, hull.triangles.data(), areas.data(), count, solid,
                                   climb));
    }

    void FindOpenGround() {
        // This has to come first. It passes walkability up from a floor to an obstacle at most
        // `climb` above it, and the headroom filter after it closes such covered floor.
        rcFilterLowHangingWalkableObstacles(&context, climb, solid);
        rcFilterWalkableLowHeightSpans(&context, height, solid);
        Check(rcBuildCompactHeightfield(&context, height, climb, solid, open));
    }

    /// Recast sees only surfaces, and would let agents stand inside a large solid.
    void CloseInside(const StaticHull& hull) {
        // The bounds start swapped, so that the first vertex replaces both.
        Vec3 low(most), high(least);
        for (const Vec3& vertex : hull.vertices) low = glm::min(low, vertex), high = glm::max(high, vertex);
        // The range of cells under the hull's bounding box, cut to the grid so that no index is
        // negative. With cells of 0.2, a hull from 1.1 to 1.9 m covers cells 5 to 9.
        const Vec3 first = (glm::max(low, least) - least) / open.cs, last = (high - least) / open.cs;
        for (int z = static_cast<int>(first.z); z < open.height && z <= last.z; ++z) {
            for (int x = static_cast<int>(first.x); x < open.width && x <= last.x; ++x) CloseInside(hull, high.y, x, z);
        }
    }

    std::unique_ptr<dtNavMesh> Finish() {
        const float cell = surface.cellSize;
        // With cells of 0.25 this is 480 cells, and regions under 960 are merged into a neighbour
        // where possible.
        const int islandCells = static_cast<int>(smallestIsland / (cell * cell));
        rcContourSet contours;
        // Erosion comes after CloseInside, so that the agent's radius is also kept from the closed
        // hulls. The regions are built from the distance field, and the contours from the regions.
        Check(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(surface.agentRadius / cell)), open) &&
              rcBuildDistanceField(&context, open) && rcBuildRegions(&context, open, 0, islandCells, 2 * islandCells) &&
              rcBuildContours(&context, open, 1.3f, static_cast<int>(longestEdge / cell), contours));
        // Without this, a surface with no ground would reach Detour without polygons and count as
        // a failed bake.
        if (contours.nconts == 0) return nullptr;

        rcPolyMesh polygons;
        const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(rcAllocPolyMeshDetail(),
                                                                                        &rcFreePolyMeshDetail);
        Check(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons) &&
              rcBuildPolyMeshDetail(&context, polygons, open, 6 * cell, 3 * cellHeight, *detail));
        return Assemble(polygons, *detail);
    }

private:
    // The hull is convex and its triangles face outwards, so a point in front of any one of them
    // is outside. A point on a face counts as inside.
    static bool Contains(const StaticHull& hull, const Vec3& point) {
        for (size_t i = 0; i < hull.triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return hull.vertices[hull.triangles[i + k]]; };
            if (dot(cross(corner(1) - corner(0), corner(2) - corner(0)), point - corner(0)) > 0) return false;
        }
        return true;
    }

    void CloseInside(const StaticHull& hull, float top, int x, int z) {
        const rcCompactCell& cell = open.cells[x + z * open.width];
        for (int i = cell.index; i < cell.index + cell.count; ++i) {
            // Tested `climb` above the floor, so that a hull low enough to step onto does not
            // close it. With a climb of 8 cells the point is 0.4 m up: a hull with its top at 0.3
            // m leaves the floor open, while one reaching from the floor to 1 m closes it.
            const Vec3 knee =
                least + Vec3((x + 0.5f) * open.cs, (open.spans[i].y + climb) * cellHeight, (z + 0.5f) * open.cs);
            if (knee.y < top && Contains(hull, knee)) open.areas[i] = RC_NULL_AREA;
        }
    }

    std::unique_ptr<dtNavMesh> Assemble(rcPolyMesh& polygons, rcPolyMeshDetail& detail) const {
        // Detour's default filter, which Crowd uses, passes over polygons that have no flag set.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.detailMeshes = detail.meshes;
        params.detailVerts = detail.verts;
        params.detailVertsCount = detail.nverts;
        params.detailTris = detail.tris;
        params.detailTriCount = detail.ntris;
        // These are in metres, unlike the cell counts given to Recast.
        params.walkableHeight = surface.agentHeight;
        params.walkableRadius = surface.agentRadius;
        params.walkableClimb = surface.stepHeight;
        params.cs = surface.cellSize;
        params.ch = cellHeight;
        params.buildBvTree = true;
        std::copy_n(polygons.bmin, 3, params.bmin);
        std::copy_n(polygons.bmax, 3, params.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        auto mesh = std::make_unique<dtNavMesh>();
        // Detour copies the polygons into `data`, so they can be freed afterwards. The flag hands
        // `data` itself to the mesh, which frees it.
        Check(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

    void Check(bool succeeded) const {
        if (!succeeded) throw ContentError(surface.GetObject().FullName() + ": the navigation mesh cannot be baked");
    }

    const NavMeshSurface& surface;
    // Declared before `most`, which is computed from it: members are initialised in this order.
    Vec3 least;
    Vec3 most;

    // In cells.
    int height;
    int climb;

    // False turns off Recast's logging and timers.
    rcContext context{false};
    rcHeightfield solid;
    rcCompactHeightfield open;
};

}  // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(const NavMeshSurface& surface, std::span<const StaticHull> hulls) {
    Baker baker(surface);
    for (const StaticHull& hull : hulls) baker.Add(hull);
    baker.FindOpenGround();
    // A second loop, because `open` exists only after all hulls have been drawn and filtered.
    for (const StaticHull& hull : hulls) baker.CloseInside(hull);
    return baker.Finish();
}

}  // namespace ossmark
