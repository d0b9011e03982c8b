#include "base/JsonShape.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace ossmark {
namespace {

/// The index of the quote that closes the string opened at `start`, or the size of the text when none does.
size_t EndOfString(std::string_view text, size_t start) {
    size_t at = start + 1;
    for (; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
    return std::min(at, text.size());
}

}  // namespace

void CheckJsonShape(std::string_view text, JsonBounds bounds) {
    std::vector<int> members;  // of each object or array that is open, outermost first
    for (size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
            case '"': at = EndOfString(text, at); break;
            case '{':
            case '[':
                members.push_back(0);
                if (std::ssize(members) > bounds.maxDepth) {
                    throw std::runtime_error(fmt::format("it nests values more than {} deep", bounds.maxDepth));
                }
                break;
            case '}':
            case ']':
                if (!members.empty()) members.pop_back();
                break;
            case ':':
                if (!members.empty() && ++members.back() > bounds.maxMembers) {
                    throw std::runtime_error(
                        fmt::format("an object in it has more than {} members", bounds.maxMembers));
                }
                break;
            default: break;
        }
    }
}

}  // namespace ossmark
