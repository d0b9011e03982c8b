#include "foundation/save/SaveText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace ossmark {
namespace {

/// The index of the quote that closes the string opened at `start`, or the size of the text when none does.
size_t EndOfString(std::string_view text, size_t start) {
    size_t at = start + 1;
    for (; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
    return std::min(at, text.size());
}

/// Throws when the text nests deeper than a save may, or holds an object of more members. It reads only brackets,
/// colons and strings, and leaves all else to the parser: up to the parser's first fault its counts are exact.
void CheckShape(std::string_view text) {
    std::vector<int> members;  // of each object or array that is open, outermost first
    for (size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
            case '"': at = EndOfString(text, at); break;
            case '{':
            case '[':
                members.push_back(0);
                if (std::ssize(members) > maxSaveDepth)
                    throw std::runtime_error(fmt::format("it nests values more than {} deep", maxSaveDepth));
                break;
            case '}':
            case ']':
                if (!members.empty()) members.pop_back();
                break;
            case ':':
                if (!members.empty() && ++members.back() > maxSaveMembers)
                    throw std::runtime_error(fmt::format("an object in it has more than {} members", maxSaveMembers));
                break;
            default: break;
        }
    }
}

}  // namespace

SaveObject ParseSaveText(std::string_view text) {
    CheckShape(text);
    try {
        return SaveObject::parse(text);
    } catch (const SaveObject::parse_error& error) {
        throw std::runtime_error(fmt::format("it is no JSON text (at byte {})", error.byte));
    } catch (const SaveObject::exception& error) {
        // A number too large for a double is JSON, but cannot be read.
        throw std::runtime_error(fmt::format("it cannot be read: {}", error.what()));
    }
}

}  // namespace ossmark
