#pragma once

#include "engine/math/Color.h"
#include "foundation/utilities/LazySceneSingleton.h"
#include "foundation/utilities/PoolObjects.h"
#include "interface/framework/UIService.h"

namespace ossmark {

class Text;

enum class FlyTextType { Damage, Heal, String, Blink, DamageCar };
OSSMARK_ENUM(FlyTextType, Damage, Heal, String, Blink, DamageCar)

struct FlyTextSetting {
    static void Describe(Type<FlyTextSetting>& type);

    FlyTextType type = FlyTextType::Damage;
    float flyTime = 0.5f;
    float flySpeed = 5;
    float collapseDistance = 0.3f;
    Color color;
};

/// Texts that rise from a point of the world for a moment.
class FlyTextManager final : public LazySceneSingleton<FlyTextManager> {
public:
    static void Describe(Type<FlyTextManager>& type);
    void Construct(UIService& service) { uiService = &service; }

    void AddText(const Vec3& at, const std::string& text, FlyTextType type);
    void ShowText(const Vec3& at, const std::string& text, const Color& color);

    /// Adds to the amount of a text of that type which is close by; false when there is none.
    bool UpdateNearbyText(const Vec3& at, float value, std::string_view format, FlyTextType type);

    /// The first of that type, or else the first of all. Throws std::out_of_range when there are none.
    [[nodiscard]] const FlyTextSetting& GetSettings(FlyTextType type) const;

private:
    struct FlyText {
        Ref<Text> text;
        FlyTextType type;
        Vec3 pos{0};
        double startTime = 0;
        float amount = 0;
    };

    void OnFirstFrame() override;
    void OnLateFrame(float seconds) override;
    void OnDestroy() override;
    FlyText& Take(FlyTextType type);
    void Launch(FlyText& entry, const Vec3& at, const std::string& text, const Color& color);

    UILayers uiLayer = UILayers::Background;
    std::vector<FlyTextSetting> settings;
    PoolObjects textsPool;
    std::vector<FlyText> texts;
    UIService* uiService = nullptr;
};

}  // namespace ossmark
