#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Slider;
class Text;
class UIImage;
struct Sprite;

class UIStar final : public Component {
public:
    static void Describe(Type<UIStar>& type);

    /// Also before its object is first active.
    void SetOn(bool value);
    [[nodiscard]] bool IsOn() const { return on; }

private:
    void OnCreate() override { SetOn(on); }

    Asset<Sprite> onSprite;
    Asset<Sprite> offSprite;
    BoundEvent<> onEarned;
    bool on = false;
};

/// The main goal: three stars, each at the end of its own bar.
class UIWinMainContainer final : public Component {
public:
    static void Describe(Type<UIWinMainContainer>& type);

    /// The thresholds, like every progress here, are fractions of the third star's.
    void Init(Asset<Sprite> sprite, float firstThreshold, float secondThreshold);
    void SetStarValue(int value);
    void SetProgressValue(float value, const std::string& description);

    Ref<UIImage> icon;
    Ref<UIStar> star1, star2, star3;
    Ref<Slider> progress1, progress2, progress3;
    Ref<Text> progressText;
    int starValue = 0;
    float star1Progress = 0;
    float star2Progress = 0;
};

class UIWinSecondaryContainer final : public Component {
public:
    static void Describe(Type<UIWinSecondaryContainer>& type);

    void SetStarActive(bool active);
    void SetProgressValue(const std::string& description);

    Ref<UIImage> icon;
    Ref<UIStar> star;
    Ref<Text> progress;
    bool starActive = false;
};

}  // namespace ossmark
