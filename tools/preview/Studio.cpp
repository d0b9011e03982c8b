/*
 * Turns subjects into images: a method picks a view, adds what the picture needs to a copy of the
 * draw list and has the renderer draw it. Sheets and galleries go through OnFloor, which lays
 * ground under the subject, while scenes are drawn without that floor. Grid tiles several pictures
 * into one image of the studio's size. The floor and the cube are made once, and draw lists refer
 * to them by bare pointers, so the studio has to live until such a list is drawn.
 */
#include "Studio.h"

#include "engine/content/Reader.h"
#include "engine/render/RenderSystem.h"

namespace ossmark {
namespace {

constexpr float portraitLens = 25;
constexpr float gameLens = 40;
// The distance between the camera and the point it looks at.
constexpr float gameRange = 34;
constexpr float mapReach = 64;

std::shared_ptr<const Model> MakeModel(Content& content, const std::string& text) {
    auto model = std::make_shared<Model>();
    Reader reader(content);
    model->Read(Node::Parse(text, "preview"), reader);
    return model;
}

View GameView(const Vec3& target, float range, const glm::ivec2& size) {
    const Quat rotation = Euler(55, 0, 0);
    // Backs away from the target against the line of sight, which keeps the target in the middle.
    // A range of 34 at 55 degrees puts the camera about 28 above it and 19.5 behind.
    return {{target - rotation * worldForward * range, rotation}, gameLens, 1, 400, size};
}

}  // namespace

Studio::Studio(RenderSystem& renderer, Content& content, const glm::ivec2& size)
    : renderer(renderer),
      size(size),
      floor(MakeModel(content, "{ground: 160, cell: 4, colors: [a88a64, b89a70], vary: 0.01}")),
      cube(MakeModel(content, "{box: 1}")) {}

Image Studio::Sheet(const Subject& subject) const {
    static const std::array angles{Vec2(25, 140), Vec2(25, 35), Vec2(4, 90), Vec2(8, 180), Vec2(55, 150)};
    // One cell more than there are angles; the last shows the game's view.
    return Grid(angles.size() + 1, [&](size_t i, const glm::ivec2& cell) {
        if (i == angles.size())
            return OnFloor(subject, GameView(Vec3(0), gameRange * static_cast<float>(cell.y) / 720, cell));
        return OnFloor(subject,
                       View::Framing(subject.Measure(), Euler(angles[i].x, angles[i].y, 0), portraitLens, cell));
    });
}

Image Studio::Gallery(std::span<const Subject> subjects) const {
    return Grid(subjects.size(), [&](size_t i, const glm::ivec2& cell) {
        return OnFloor(subjects[i], View::Framing(subjects[i].Measure(), Euler(35, 145, 0), portraitLens, cell));
    });
}

Image Studio::GameViews(const Subject& scene, std::span<const Vec2> spots) const {
    return Grid(spots.size(), [&](size_t i, const glm::ivec2& cell) {
        return renderer.RenderToImage(scene.list, GameView({spots[i].x, 0, spots[i].y}, gameRange, cell));
    });
}

Image Studio::Map(const Subject& scene) const {
    DrawList list = scene.list;
    // Walks the scene's own meshes, because the copy grows inside the loop.
    for (const DrawList::Mesh& mesh : scene.list.meshes) {
        for (const Pose& collider : mesh.model->colliders) {
            list.Add(
                DrawList::Mesh{cube.get(), mesh.matrix * collider.ToMatrix(), {1, 0, 0, 0.3f}, Blend::Transparent, 1});
        }
    }
    const Bounds area{{-mapReach, 0, -mapReach}, {mapReach, 0, mapReach}};
    const View view = View::Framing(area, Euler(90, 0, 0), portraitLens, size);
    // Both ends of the haze lie at the far clip, so it does not veil a map seen from high up.
    list.atmosphere.hazeRange = Vec2(view.farClip);
    list.atmosphere.shadowDistance = view.farClip;
    return renderer.RenderToImage(list, view);
}

Image Studio::ThroughCamera(const Subject& scene) const {
    if (!scene.camera) throw std::runtime_error("The scene has no camera");
    View view = *scene.camera;
    // Only the picture's size is replaced; the rest of the view stays the scene's.
    view.size = size;
    return renderer.RenderToImage(scene.list, view);
}

Image Studio::OnFloor(const Subject& subject, const View& view) const {
    DrawList list = subject.list;
    // The floor lies at zero, or lower if the subject reaches below it: a lowest point of 0.4
    // gives -0.005, one of -1.2 gives -1.205. The small gap keeps it from flickering through a
    // flat underside at the same height.
    const float level = std::min(subject.Measure().least.y, 0.f) - 0.005f;
    list.Add(DrawList::Mesh{floor.get(), Pose{{0, level, 0}}.ToMatrix()});
    list.atmosphere.hazeRange += view.farClip;
    list.atmosphere.shadowDistance = view.farClip / 3;
    return renderer.RenderToImage(list, view);
}

Image Studio::Grid(size_t count, const std::function<Image(size_t, const glm::ivec2&)>& takePicture) const {
    const int cells = static_cast<int>(count), columns = static_cast<int>(std::ceil(std::sqrt(cells)));
    // The columns are the root rounded up, and the rows are rounded up too: 5 pictures in 1440 x
    // 810 make 3 columns and 2 rows of 480 x 405. The count must be at least 1, since the rows are
    // found by dividing by the columns. Pixels left over by the division stay unpainted at the
    // right and bottom edges.
    const glm::ivec2 cell = size / glm::ivec2(columns, (cells + columns - 1) / columns);
    Image sheet{size.x, size.y, Bytes(static_cast<size_t>(size.x) * size.y * 3)};
    for (int i = 0; i < cells; ++i) sheet.Paste(takePicture(i, cell), i % columns * cell.x, i / columns * cell.y);
    return sheet;
}

}  // namespace ossmark
