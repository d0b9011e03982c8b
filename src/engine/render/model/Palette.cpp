/*
 * Resolves colour texts against the names declared so far, then the shared ones of the content,
 * then as a literal colour.
 */
#include "engine/render/model/Palette.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/math/Random.h"

namespace ossmark {

void Palette::Declare(const Node& colors, Random& random) {
    // An entry can use the names above it. A list is drawn from once, here, so its name then
    // stands for one colour. Find takes the first match, which lets outer names win.
    for (const Node& entry : colors.Entries()) declared.emplace_back(entry.Key(), Read(entry, random));
}

Color Palette::Read(const Node& color, Random& random) const {
    if (color.IsList() && !color.Items().empty()) {
        return Read(color.Items()[random.Range(0, static_cast<int>(color.Items().size()))], random);
    }
    const std::string_view text = color.Text();
    const size_t star = text.find('*');
    const std::optional<Color> base = Find(Trim(text.substr(0, star)));
    const auto brightness = star == text.npos ? 1.f : ParseNumber<float>(Trim(text.substr(star + 1)));
    if (!base || !brightness) color.Fail(fmt::format("unknown colour \"{}\"", text));
    // Brightness must not change opacity, so the alpha of the base is put back.
    return (*base * *brightness).WithAlpha(base->a);
}

std::optional<Color> Palette::Find(std::string_view name) const {
    for (const auto& [known, color] : declared) {
        if (known == name) return color;
    }
    const Color* shared = content->FindColor(name);
    return shared ? *shared : ParseColor(name);
}

}  // namespace ossmark
