#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"

namespace ossmark {

class Content;
class Node;
class Reader;
struct SoundDescription;

/// A ".sounds" file: sound events by name, with those of the files under its key "include".
struct SoundBank {
    /// The bank whose events can be posted.
    static Asset<SoundBank> Main(Content& content);

    void Read(const Node& node, Reader& reader);

    std::map<std::string, Asset<SoundDescription>, std::less<>> events;
};

/// An event of the main bank as a field. An unknown name is an error when the file that has it is loaded.
struct SoundName {
    void Read(const Node& node, Reader& reader);

    const SoundDescription* sound = nullptr;
};

}  // namespace ossmark
