/*
 * Holds the save as JSON in memory and moves it to and from an encrypted file. The constructor
 * tries the file, then the previous one, and otherwise starts empty under a new salt. Write,
 * Clear, DropAllBut and Restore change only root, and Commit puts it on disk. UseSalt sets header
 * and key together, while lastGood keeps the bytes that the next commit stores as the previous
 * save.
 */
#include "foundation/save/SaveStore.h"

#include <nlohmann/json.hpp>

#include "base/Crypto.h"
#include "base/Log.h"
#include "foundation/save/SaveText.h"

namespace ossmark {
namespace {

// A file is the signature and the salt (together the header), then the sealed JSON text.
constexpr std::string_view signature = "OSMK\x01";
constexpr size_t saltSize = 16;
constexpr size_t headerSize = signature.size() + saltSize;
// The count is not stored in the file, so changing it makes existing saves fail to open.
constexpr int keyIterations = 10'000;
constexpr uint64_t maxStoredSize = headerSize + aesNonceSize + maxSaveSize + aesTagSize;

Path PreviousOf(Path file) {
    return file += ".previous";
}

/// Whatever is at the name, a link that leads nowhere included.
bool Stands(const Path& name) {
    return std::filesystem::exists(std::filesystem::symlink_status(name));
}

}  // namespace

SaveStore::SaveStore(Path path, std::string_view password)
    : file(std::move(path)), root(std::make_unique<SaveObject>(SaveObject::object())) {
    // Asked before Open, which renames a file that it cannot read.
    const bool existed = Stands(file);
    if (Open(file, password)) return;
    if (Open(PreviousOf(file), password)) {
        LogWarning("Going on from the previous save");
        return;
    }
    if (existed) LogWarning("There is no earlier save to go on from: starting a new game");
    UseSalt(RandomBytes(saltSize), password);
}

// Defined here because the unique_ptr needs SaveObject as a complete type to delete it.
SaveStore::~SaveStore() = default;

bool SaveStore::Open(const Path& candidate, std::string_view password) {
    if (!Stands(candidate)) return false;
    try {
        Bytes stored = ReadFile(candidate, maxStoredSize);
        Decrypt(stored, password);
        lastGood = std::move(stored);
        return true;
    } catch (const std::exception& error) {
        LogError("Cannot read the save {}: {}", candidate.string(), error.what());
    }
    // Listed before the attempt, so that a rename that fails is tried again by the next Commit.
    unreadable.push_back(candidate);
    try {
        SetUnreadableAside();
    } catch (const std::system_error& error) {
        LogError("Nothing is saved until it can be set aside: {}", error.code().message());
    }
    return false;
}

void SaveStore::SetUnreadableAside() {
    for (; !unreadable.empty(); unreadable.pop_back()) {
        if (!Stands(unreadable.back())) continue;
        const Path aside = SetAside(unreadable.back());
        LogWarning("The unreadable save is kept as {}", aside.string());
    }
}

void SaveStore::Decrypt(ByteView stored, std::string_view password) {
    if (stored.size() < headerSize || !AsText(stored).starts_with(signature)) throw std::runtime_error("not a save");
    UseSalt(stored.subspan(signature.size(), saltSize), password);
    const std::optional<Bytes> text = AesOpen(key, stored.subspan(headerSize), header);
    if (!text) throw std::runtime_error("damaged, or written with another password");
    // Parsed into a local, so a file that is rejected leaves root as it was.
    SaveObject parsed = ParseSaveText(AsText(*text));
    if (!parsed.is_object()) throw std::runtime_error("it holds no chunks");
    *root = std::move(parsed);
}

void SaveStore::UseSalt(ByteView salt, std::string_view password) {
    Bytes wanted(signature.begin(), signature.end());
    wanted.insert(wanted.end(), salt.begin(), salt.end());
    // Two files under one salt share a key, so going on to the previous save can skip the slow
    // derivation.
    if (wanted == header) return;
    header = std::move(wanted);
    key = Pbkdf2(Digest::Sha256, password, salt, keyIterations, aesKeySize);
}

// The pointer leads into root, so a later Write, Clear, DropAllBut or Restore can leave it
// dangling.
const SaveObject* SaveStore::TryRead(std::string_view name) const {
    const auto found = root->find(name);
    return found != root->end() && found->is_object() ? &*found : nullptr;
}

void SaveStore::Write(std::string_view name, SaveObject object) {
    // Run only for the exception that invalid UTF-8 raises, before the old object is replaced.
    static_cast<void>(object.dump());
    (*root)[std::string(name)] = std::move(object);
}

void SaveStore::Clear() {
    *root = SaveObject::object();
}

std::vector<std::string> SaveStore::DropAllBut(std::span<const std::string_view> kept) {
    std::vector<std::string> dropped;
    for (const auto& [key, value] : root->items()) {
        if (std::ranges::find(kept, key) == kept.end()) dropped.push_back(key);
    }
    for (const std::string& key : dropped) root->erase(key);
    return dropped;
}

SaveObject SaveStore::Held() const {
    return *root;
}

void SaveStore::Restore(SaveObject held) {
    *root = std::move(held);
}

void SaveStore::Commit() {
    // Must come first, or the replacement below would overwrite an unreadable file that still has
    // its name.
    SetUnreadableAside();
    const std::string text = root->dump();
    try {
        CheckSaveText(text);
    } catch (const std::runtime_error& error) {
        // It would be set aside as damaged at the next start.
        throw UnreadableSaveError(fmt::format("the save would not be read: {}", error.what()));
    }
    Bytes stored = AesSeal(key, AsBytes(text), header);
    stored.insert(stored.begin(), header.begin(), header.end());
    // The previous save is written first, from memory, so if the next replacement fails the last
    // commit is still there. After commits A, B and C the file holds C and the previous one B.
    if (!lastGood.empty()) ReplaceFile(PreviousOf(file), lastGood);
    ReplaceFile(file, stored);
    lastGood = std::move(stored);
}

void SaveStore::Delete(const Path& file) {
    // The older copy goes first: if it were left alone after a failure, the next start would load
    // it.
    std::filesystem::remove(PreviousOf(file));
    std::filesystem::remove(file);
}

}  // namespace ossmark
