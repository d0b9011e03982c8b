#pragma once

#include <future>

#include "base/Bytes.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Dropdown;
class Text;
class TextInput;

/// Writes what the main camera sees, without the interface, to a picture of any size.
class CheatScreenShot final : public UILayerComponent {
public:
    enum class Format { PNG, RAW, JPG };

    static void Describe(Type<CheatScreenShot>& type);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Cheats; }
    void TakeScreenShot();
    [[nodiscard]] bool IsProcessing() const { return writing.valid(); }

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    void InitDirectory();
    void CaptureScreenshot();
    [[nodiscard]] Bytes Render() const;
    [[nodiscard]] std::string CreateFileName(int width, int height) const;
    void ShowError(const std::exception& error);

    Ref<TextInput> sizeWidth;
    Ref<TextInput> sizeHeight;
    Ref<Text> capturePath;
    Ref<Dropdown> formatDropdown;
    int captureWidth = 1920;
    int captureHeight = 1080;
    Format format = Format::PNG;
    std::string outputFolder;
    /// Gives the text to show once the file is written. Closing the panel waits for it.
    std::future<std::string> writing;
};
OSSMARK_ENUM(CheatScreenShot::Format, PNG, RAW, JPG)

}  // namespace ossmark
