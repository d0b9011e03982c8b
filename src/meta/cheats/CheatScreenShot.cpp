/*
 * Saves the main camera's view as an image at a size typed by the tester. Reading the inputs,
 * rendering and encoding happen on the calling thread, and just the file write runs in the
 * background. The future that carries the result also serves as the busy flag: it is valid from
 * the launch until OnFrame collects it, and a new request is turned away meanwhile. Failures in
 * making the folder, capturing or writing are shown in the path label.
 */
#include "meta/cheats/CheatScreenShot.h"

#include <fmt/chrono.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace ossmark {
namespace {

// Text that yields no number becomes 0 and so fails the same range check as a typed 0 or 8193. The
// exception is shown to the tester by TakeScreenShot.
int ReadSize(const TextInput& input, std::string_view name) {
    constexpr int largest = 8192;
    const int size = ParseNumber<int>(Trim(input.GetText())).value_or(0);
    if (size < 1 || size > largest) {
        throw std::invalid_argument(fmt::format("The {} must be a whole number from 1 to {}", name, largest));
    }
    return size;
}

}  // namespace

void CheatScreenShot::Describe(Type<CheatScreenShot>& type) {
    type.Base<UILayerComponent>()
        .Field("sizeWidth", &CheatScreenShot::sizeWidth)
        .Field("sizeHeight", &CheatScreenShot::sizeHeight)
        .Field("capturePath", &CheatScreenShot::capturePath)
        .Field("formatDropdown", &CheatScreenShot::formatDropdown)
        .Field("captureWidth", &CheatScreenShot::captureWidth)
        .Field("captureHeight", &CheatScreenShot::captureHeight)
        .Operation("TakeScreenShot", &CheatScreenShot::TakeScreenShot);
}

void CheatScreenShot::OnFirstFrame() {
    InitDirectory();
    sizeWidth->SetText(std::to_string(captureWidth));
    sizeHeight->SetText(std::to_string(captureHeight));
    // CaptureScreenshot casts the chosen index back to Format, so the options must keep the order
    // of the enum's values.
    const std::vector<std::string_view>& names = EnumTableOf(format).names;
    formatDropdown->SetOptions({names.begin(), names.end()});
}

void CheatScreenShot::InitDirectory() {
    outputFolder = GetWorld().GetHost().DataFolder().string() + "/Screenshots/";
    try {
        std::filesystem::create_directories(outputFolder);
        capturePath->SetText("Save Path will be : " + outputFolder);
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

void CheatScreenShot::TakeScreenShot() {
    if (IsProcessing()) return LogInfo("Currently Processing");
    try {
        CaptureScreenshot();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

void CheatScreenShot::CaptureScreenshot() {
    captureWidth = ReadSize(*sizeWidth, "width");
    captureHeight = ReadSize(*sizeHeight, "height");
    // Has to be set before the lambda below is built, because Render and CreateFileName both read
    // it.
    format = static_cast<Format>(formatDropdown->Value());
    // The captures are evaluated here, before the thread starts, so the camera and this component
    // are not touched from the background. The lambda works on its own file name and bytes alone.
    writing = std::async(std::launch::async, [file = CreateFileName(captureWidth, captureHeight), bytes = Render()] {
        ReplaceFile(file, bytes);
        return fmt::format("Screenshot Saved {}, size {}", file, bytes.size());
    });
}

Bytes CheatScreenShot::Render() const {
    const Camera* camera = Camera::Main(*this);
    if (!camera) throw std::runtime_error("The scene has no camera");
    Image image = camera->RenderToImage(captureWidth, captureHeight);
    // RAW writes the bare pixels with no header. The explicit move avoids a copy, since a member
    // of a local object is not moved by itself on return.
    if (format == Format::RAW) return std::move(image.pixels);
    return format == Format::JPG ? image.EncodeJpeg() : image.EncodePng();
}

std::string CheatScreenShot::CreateFileName(int width, int height) const {
    // Flooring to seconds makes the epoch count a number of whole seconds, as fmt::localtime
    // expects. A PNG at the default size gets a name starting with screen_1920x1080_ and ending in
    // .png, with the local time between.
    const auto now = std::chrono::floor<std::chrono::seconds>(GetWorld().GetHost().GetClock().UtcNow());
    return fmt::format("{}/screen_{}x{}_{:%Y%m%dT%H%M%S}.{}", outputFolder, width, height,
                       fmt::localtime(now.time_since_epoch().count()), ToLower(EnumName(format)));
}

void CheatScreenShot::OnFrame(float) {
    // Validity is tested first because waiting on an empty future is undefined. The zero wait
    // polls without holding up the frame.
    if (!IsProcessing() || writing.wait_for(TimeSpan::zero()) != std::future_status::ready) return;
    try {
        // Calling get rethrows whatever the write threw, and empties the future either way, which
        // lets the next capture begin.
        capturePath->SetText(writing.get());
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

void CheatScreenShot::ShowError(const std::exception& error) {
    capturePath->SetText(fmt::format("<color=danger>{}</color>", error.what()));
}

}  // namespace ossmark
