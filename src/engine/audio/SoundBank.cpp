/*
 * Loads sound events into one map by name and resolves the names used in other files against the
 * main bank. An include copies in the other bank's events, which already contain that bank's own
 * includes, and the descriptions are shared.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundDescription.h"
#include "engine/content/Type.h"

namespace ossmark {

Asset<SoundBank> SoundBank::Main(Content& content) {
    return content.Load<SoundBank>("Sounds/Game.sounds");
}

void SoundBank::Read(const Node& node, Reader& reader) {
    const auto add = [this](const Node& place, const Asset<SoundDescription>& sound) {
        // A name may arrive only once, so including the same file by two routes fails as well.
        if (!events.emplace(sound->name, sound).second) place.Fail("'" + sound->name + "' is defined twice");
    };
    for (const Node& entry : node.Entries()) {
        if (entry.Key() != "include") {
            add(entry, std::make_shared<SoundDescription>(SoundDescription::Parse(entry)));
            continue;
        }
        for (const Node& address : entry.Items()) {
            const Asset<SoundBank> included = reader.content.Load<SoundBank>(address.Text(), &address);
            for (const auto& [name, sound] : included->events) add(address, sound);
        }
    }
}

void SoundName::Read(const Node& node, Reader& reader) {
    sound = nullptr;
    if (node.IsNull()) return;
    const Asset<SoundBank> bank = SoundBank::Main(reader.content);
    const auto event = bank->events.find(node.Text());
    if (event == bank->events.end()) node.Fail("there is no sound event '" + node.Text() + "'");
    // A plain pointer with no share in the bank, so the bank must outlive this field. The mixer
    // tells sounds apart by this address.
    sound = event->second.get();
}

}  // namespace ossmark
