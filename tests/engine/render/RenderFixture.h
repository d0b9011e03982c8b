/*
 * Sets up a temporary content folder with a small palette and a layer list, and builds a headless
 * world with a render system on it.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/World.h"

namespace ossmark {

/// A world that can draw, on a content folder of its own.
class RenderFixture : public testing::Test {
protected:
    // The files and types are in place before the world is built from them.
    RenderFixture() {
        std::filesystem::create_directory(folder.path / "Colors");
        Write("Colors/Test.colors", "{red: ff0000, green: 00ff00, blue: 0000ff}");
        Write("Layers.yaml", "[Default]");
        AddRenderTypes(types);
        world.emplace(host, types, folder.path);
        renderer = &world->AddSystem<RenderSystem>(host);
    }

    void Write(const std::string& address, std::string_view text) { ReplaceFile(folder.path / address, AsBytes(text)); }

    // Members end in reverse order, so the world goes before the types, host and folder it was
    // built on.
    TemporaryFolder folder;
    HeadlessHost host{folder.path};
    TypeRegistry types;
    std::optional<World> world;
    RenderSystem* renderer = nullptr;
};

}  // namespace ossmark
