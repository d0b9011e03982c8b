/*
 * Runs an Xvfb server, sends it input through xdotool and reads its picture from the frame buffer
 * file that it keeps in a folder. Every xdotool call needs the display number, so the constructor
 * waits for it and throws if the server ends first. The comparisons return a share of the pixels,
 * from 0 to 1.
 */
#include "desktop/VirtualDisplay.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "support/FileLimit.h"

namespace ossmark {

VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : size(size),
      server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir",
              frameBuffer.path, "-nolisten", "tcp", "-noreset"}) {
    // Once it is ready it prints its number on a line of its own.
    const auto answered = [this] {
        const std::string output = server.Output();
        for (const std::string_view line : Split(output, '\n')) {
            // The final newline shows that the number is complete: without it, a 12 read halfway
            // would pass for display 1.
            if (ParseNumber<int>(line) && output.ends_with('\n')) name = fmt::format(":{}", line);
        }
        return !name.empty() || server.HasEnded();
    };
    if (!Eventually(answered) || name.empty()) throw std::runtime_error("Xvfb did not start: " + server.Output());
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + name, "xdotool"});
    Process tool(std::move(arguments));
    if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + tool.Output());
    return tool.Output();
}

void VirtualDisplay::Click(Vec2 pixel) const {
    Do({"mousemove", std::to_string(RoundToInt(pixel.x)), std::to_string(RoundToInt(pixel.y)), "click", "1"});
}

Bytes VirtualDisplay::Picture() const {
    const Bytes file = ReadFile(frameBuffer.path / "Xvfb_screen0", testFileLimit);
    // The file starts with a header, so the pixels are counted back from its end, at four bytes
    // each: 640x360 takes the last 921600.
    return {file.end() - size.x * size.y * 4, file.end()};
}

float VirtualDisplay::ChangeSince(const Bytes& picture) const {
    const Bytes now = Picture();
    int changed = 0;
    // Green alone stands for the pixel, and a difference of up to 8 does not count.
    for (size_t green = 1; green < now.size(); green += 4) changed += std::abs(now[green] - picture[green]) > 8;
    return static_cast<float>(changed) / static_cast<float>(size.x * size.y);
}

float VirtualDisplay::UnlikenessTo(const Image& image, glm::ivec2 corner) const {
    const Bytes now = Picture();
    const auto unlike = [&](int x, int y) {
        const uint8_t* drawn = &image.pixels[(y * image.width + x) * 3];
        // With a display 640 wide and the corner at (10, 20), the image's first pixel is at byte
        // (20 * 640 + 10) * 4 = 51240. The image must lie wholly within the display.
        const uint8_t* shown = &now[((corner.y + y) * size.x + corner.x + x) * 4];
        // The display holds blue, green, red.
        return std::abs(drawn[0] - shown[2]) > 32 || std::abs(drawn[1] - shown[1]) > 32 ||
               std::abs(drawn[2] - shown[0]) > 32;
    };
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) count += unlike(x, y);
    }
    return static_cast<float>(count) / static_cast<float>(image.width * image.height);
}

}  // namespace ossmark
