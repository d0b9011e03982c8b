/*
 * Refuses an oversized, too deep or too wide text before the parser runs, and reports the parser's
 * own errors as std::runtime_error.
 */
#include "foundation/save/SaveText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/JsonShape.h"

namespace ossmark {

void CheckSaveText(std::string_view text) {
    if (text.size() > maxSaveSize) throw std::runtime_error(fmt::format("it holds more than {} bytes", maxSaveSize));
    // Comes second, so that it scans at most 262144 bytes.
    CheckJsonShape(text, {.maxDepth = maxSaveDepth, .maxMembers = maxSaveMembers});
}

SaveObject ParseSaveText(std::string_view text) {
    CheckSaveText(text);
    try {
        return SaveObject::parse(text);
    } catch (const SaveObject::parse_error& error) {
        // Caught first, because parse_error derives from exception and carries the byte position.
        throw std::runtime_error(fmt::format("it is no JSON text (at byte {})", error.byte));
    } catch (const SaveObject::exception& error) {
        // A number too large for a double is JSON, but cannot be read.
        throw std::runtime_error(fmt::format("it cannot be read: {}", error.what()));
    }
}

}  // namespace ossmark
