#include "foundation/save/SaveText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ossmark {

SaveObject ParseSaveText(std::string_view text) {
    const SaveObject::parser_callback_t bound = [](int depth, SaveObject::parse_event_t event, SaveObject&) {
        const bool opens =
            event == SaveObject::parse_event_t::object_start || event == SaveObject::parse_event_t::array_start;
        if (opens && depth >= maxSaveDepth) {
            throw std::runtime_error(fmt::format("it nests values more than {} deep", maxSaveDepth));
        }
        return true;
    };
    try {
        return SaveObject::parse(text, bound);
    } catch (const SaveObject::parse_error& error) {
        throw std::runtime_error(fmt::format("it is no JSON text (at byte {})", error.byte));
    } catch (const SaveObject::exception& error) {
        // A number too large for a double is JSON, but cannot be read.
        throw std::runtime_error(fmt::format("it cannot be read: {}", error.what()));
    }
}

}  // namespace ossmark
