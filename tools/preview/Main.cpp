/*
 * Draws models, templates or a scene into one PNG file from the command line. Run builds a
 * headless host, a world and a studio, then loads a subject for each address and prints its
 * figures. TakePicture chooses the kind of picture from the view option, the first address and the
 * number of subjects. The file is written last, so a subject that fails to load leaves an earlier
 * picture in place.
 */
#include <CLI/CLI.hpp>

#include "Studio.h"
#include "app/AppTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

struct Options {
    std::vector<std::string> addresses;
    std::string output = "preview.png";
    // Empty means not given: a scene then gets the game view, anything else a sheet or a gallery.
    std::string view;
    std::string contentFolder = ExecutableFolder() / "content";
    std::pair<int, int> size{1440, 810};
    std::vector<std::pair<float, float>> spots{{0, 0}};
};

void AddOptions(CLI::App& app, Options& options) {
    app.add_option("addresses", options.addresses,
                   "Models, templates or a scene. Those after a scene stand in it, in a row at each spot.")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG file to write")->capture_default_str();
    app.add_option("--view", options.view, "For a scene: game (the default), map, or camera (the scene's own)")
        ->check(CLI::IsMember({"game", "map", "camera"}));
    app.add_option("--at", options.spots, "X,Z that the game view looks at; repeat it for several")->delimiter(',');
    // The delimiter splits 1440x810 into two values, and the range holds for each of them.
    app.add_option("--size", options.size, "WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    app.add_option("--content", options.contentFolder, "The content folder");
}

// The size printed is that of the opaque meshes when there are any, while the counts cover all
// meshes.
void Report(const std::string& address, const Subject& subject) {
    const Bounds bounds = subject.Measure();
    fmt::print("{}: {} triangles ({} from afar, {} translucent, {} in shadows), {:.1f} x {:.1f} x {:.1f} m\n", address,
               subject.TriangleCount(Model::Fine), subject.TriangleCount(Model::Coarse),
               subject.TriangleCount(Model::Translucent), subject.TriangleCount(Model::Shadow), bounds.Size().x,
               bounds.Size().y, bounds.Size().z);
}

Image TakePicture(const Studio& studio, const std::vector<Subject>& subjects, const Options& options) {
    // Only the first address decides. If a view is named, the first subject is treated as a scene
    // even when it is a model.
    if (options.view.empty() && !options.addresses[0].ends_with(".scene")) {
        return subjects.size() == 1 ? studio.Sheet(subjects[0]) : studio.Gallery(subjects);
    }
    // A copy, because the other subjects are added to it below.
    Subject scene = subjects[0];
    std::vector<Vec2> spots;
    for (const auto& [x, z] : options.spots) {
        spots.emplace_back(x, z);
        for (int i = 1; i < std::ssize(subjects); ++i) {
            // Places the row outwards from the spot by turns: i = 1 gives 0, 2 gives 5, 3 gives
            // -5, 4 gives 10 and 5 gives -10. The division is between integers, so pairs share a
            // distance.
            const auto aside = static_cast<float>(i / 2 * (i % 2 ? -5 : 5));
            scene.Add(subjects[i], {{x + aside, 0, z}, Euler(0, 140, 0)});
        }
    }
    if (options.view == "map") return studio.Map(scene);
    return options.view == "camera" ? studio.ThroughCamera(scene) : studio.GameViews(scene, spots);
}

void Run(const Options& options) {
    // Locals are destroyed in reverse order, so the folder outlives the host, and the host and the
    // types outlive the world built on them.
    const TemporaryFolder dataFolder;
    HeadlessHost host(dataFolder.path);
    TypeRegistry types;
    AddAppTypes(types);
    World world(host, types, options.contentFolder);
    const Studio studio(world.AddSystem<RenderSystem>(host), world.GetContent(),
                        {options.size.first, options.size.second});

    std::vector<Subject> subjects;
    // The reference from emplace_back is used at once, before the next one can move the vector's
    // elements.
    for (const std::string& address : options.addresses)
        Report(address, subjects.emplace_back(world.GetContent(), address));
    ReplaceFile(std::filesystem::absolute(options.output), TakePicture(studio, subjects, options).EncodePng());
}

}  // namespace
}  // namespace ossmark

int main(int argc, char** argv) {
    CLI::App app("Draws one model or template from several angles, several side by side, or a scene.");
    ossmark::Options options;
    ossmark::AddOptions(app, options);
    // Returns from main with the parser's own exit code on a bad option or a call for help.
    CLI11_PARSE(app, argc, argv);
    try {
        ossmark::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
