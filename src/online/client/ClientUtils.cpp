#include "online/client/ClientUtils.h"

#include <nlohmann/json.hpp>

namespace ossmark::online::ClientUtils {

std::string ParameterToString(DateTime value) {
    std::string text = ToIsoText(std::chrono::floor<std::chrono::seconds>(value));
    std::ranges::replace(text, 'T', ' ');
    return text;
}

std::string ParameterToString(const std::map<std::string, std::string>& dictionary) {
    return nlohmann::json(dictionary).dump();
}

}  // namespace ossmark::online::ClientUtils
