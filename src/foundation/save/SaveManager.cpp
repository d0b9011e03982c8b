/*
 * Loads the registered chunks from the save and writes back those that are marked. OnCreate opens
 * the file and reads the version first, since every later Read is given it; a chunk registered
 * earlier waits for that, and one registered later is loaded at once. Marks gather in saveFlags
 * until a forced mark, a pause or a quit runs DoSave, which drops them only after the commit has
 * succeeded.
 */
#include "foundation/save/SaveManager.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "foundation/BuildSettings.h"
#include "foundation/save/SavedNumbers.h"

namespace ossmark {

void Version::Write(SaveObject& writer) const {
    writer["Version"] = currentVersion;
}

void Version::Read(const SaveObject& reader, int) {
    readVersion = IntAt(reader, "Version", 0);
}

void SaveManager::Describe(Type<SaveManager>& type) {
    type.Operation("DeleteSaveAndQuit", &SaveManager::DeleteSaveAndQuit);
}

void SaveManager::Construct(Host& host, BuildSettings& settings) {
    path = host.DataFolder() / "save";
    this->settings = &settings;
}

void SaveManager::OnCreate() {
    file.emplace(path, settings->savePassword);
    Load(version);
    if (version.readVersion < Version::s_minSupportedVersion) {
        LogWarning("The save is of version {}, which is no longer read: starting a new game", version.readVersion);
        // With no keys left, the chunks below get FirstLaunch instead of Read.
        file->Clear();
    }
    // The list is copied because a chunk that registers another while loading would invalidate the
    // iterators; RegisterChunk loads such a newcomer itself. The first entry is version, which is
    // already loaded.
    for (ISaveable* chunk : std::vector(std::next(chunks.begin()), chunks.end())) Load(*chunk);
    OnLoadedEvent.Raise();
}

void SaveManager::RegisterChunk(ISaveable& chunk) {
    chunks.push_back(&chunk);
    if (file) Load(chunk);
}

void SaveManager::Load(ISaveable& chunk) {
    const std::string_view key = EnumName(chunk.Type());
    const SaveObject* stored = file->TryRead(key);
    if (!stored) return chunk.FirstLaunch();
    try {
        chunk.Read(*stored, version.readVersion);
    } catch (const std::exception& error) {
        LogWarning("The save's {} is not valid and starts anew: {}", key, error.what());
        chunk.FirstLaunch();
    }
}

void SaveManager::MarkToSave(Chunks type, bool forceSave) {
    saveFlags.set(static_cast<size_t>(type));
    needToSave |= forceSave;
}

void SaveManager::DoSave() {
    // Cleared before the attempt, so a save that fails is not repeated on every frame but waits
    // for the next forced mark, pause or quit.
    needToSave = false;
    if (!IsEnabled() || !file) return;
    decltype(saveFlags) unwritten;
    for (const ISaveable* chunk : chunks) {
        if (ShouldSave(chunk->Type()) && !WriteChunk(*chunk)) unwritten.set(static_cast<size_t>(chunk->Type()));
    }
    try {
        Commit();
    } catch (const std::exception& error) {
        LogError("The game was not saved: {}", error.what());
        return;
    }
    saveFlags = unwritten;
    MarkToSave(Chunks::HEADER);
}

bool SaveManager::HasUnsavedProgress() const {
    auto progress = saveFlags;
    // DoSave marks HEADER after each successful commit, so counting it would report progress where
    // there is none.
    progress.reset(static_cast<size_t>(Chunks::HEADER));
    return IsEnabled() && file && progress.any();
}

void SaveManager::Commit() {
    try {
        return file->Commit();
    } catch (const UnreadableSaveError& error) {
        // What a commit does not write stays, for a chunk that is registered later and for the next commit.
        SaveObject held = file->Held();
        std::vector<std::string_view> owned;
        for (const ISaveable* chunk : chunks) {
            // Chunks are written whether marked or not, to shed stored members that they no longer
            // write. One that fails keeps its old object, as its key still counts as owned.
            WriteChunk(*chunk);
            owned.push_back(EnumName(chunk->Type()));
        }
        const std::vector<std::string> dropped = file->DropAllBut(owned);
        try {
            file->Commit();
        } catch (const std::exception&) {
            file->Restore(std::move(held));
            throw;
        }
        LogWarning("What the save holds unread is dropped{}, as {}",
                   dropped.empty() ? "" : fmt::format(" ({})", fmt::join(dropped, ", ")), error.what());
    }
}

bool SaveManager::WriteChunk(const ISaveable& chunk) {
    const std::string_view key = EnumName(chunk.Type());
    try {
        SaveObject object = SaveObject::object();
        chunk.Write(object);
        // Reached only once the chunk has filled its object, so a half-filled one never replaces
        // what is stored.
        file->Write(key, std::move(object));
        return true;
    } catch (const std::exception& error) {
        LogError("The save's {} was not written: {}", key, error.what());
        return false;
    }
}

void SaveManager::DeleteSaveAndQuit() {
    // DoSave writes nothing while disabled, so the save on quitting cannot bring the deleted file
    // back.
    SetEnabled(false);
    try {
        SaveStore::Delete(path);
    } catch (const std::system_error& error) {
        LogError("The save was not deleted: {}", error.what());
    }
    GetWorld().Quit();
}

void SaveManager::OnFrame(float) {
    if (needToSave) DoSave();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) DoSave();
}

}  // namespace ossmark
