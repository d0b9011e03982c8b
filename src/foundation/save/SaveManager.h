#pragma once

#include <bitset>
#include <optional>

#include "engine/scene/Component.h"
#include "foundation/save/SaveStore.h"

namespace ossmark {

class Host;
struct BuildSettings;

/// The HEADER chunk: the save's format version.
class Version final : public ISaveable {
public:
    static constexpr int currentVersion = 4;
    static constexpr int s_minSupportedVersion = 2;

    [[nodiscard]] Chunks Type() const override { return Chunks::HEADER; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override {}

    int readVersion = s_minSupportedVersion;
};

/// Opens the save once every service has been injected, and writes the chunks that are marked: after a forced mark,
/// and when the application pauses or quits.
class SaveManager final : public Component {
public:
    static constexpr int executionOrder = 999;

    static void Describe(Type<SaveManager>& type);
    void Construct(Host& host, BuildSettings& settings);

    /// The chunk is read, or given its defaults, as soon as the save is open. It must live until the application quits.
    void RegisterChunk(ISaveable& chunk);
    void MarkToSave(Chunks type, bool forceSave = false);
    [[nodiscard]] bool ShouldSave(Chunks type) const { return saveFlags[static_cast<size_t>(type)]; }

    /// A write that fails, of one chunk or of the whole, is logged, and what it did not write stays marked.
    void DoSave();
    /// Whether progress stays marked that no save has written, as after a save that failed. Never once disabled, as
    /// it is to write nothing.
    [[nodiscard]] bool HasUnsavedProgress() const;
    void DeleteSaveAndQuit();

    Event<> OnLoadedEvent;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { DoSave(); }

    void Load(ISaveable& chunk);
    /// A save that would not be read is written again without what it holds unread: the keys that no chunk owns, and
    /// the members that no chunk reads, which a chunk that is written anew leaves out.
    void Commit();
    /// False when the chunk cannot be written, which leaves its stored object as it was.
    bool WriteChunk(const ISaveable& chunk);

    Path path;
    const BuildSettings* settings = nullptr;
    std::optional<SaveStore> file;
    Version version;
    std::vector<ISaveable*> chunks{&version};
    std::bitset<static_cast<size_t>(Chunks::COUNT)> saveFlags;
    bool needToSave = false;
};

}  // namespace ossmark
