/*
 * Places pooled UI texts over points of the world and lets them rise until their time is up.
 * Callers either launch a new text or add to one nearby, and both end in Launch, which restarts
 * the flight. The late frame moves every entry, projects it through the main camera and returns
 * expired texts to the pool.
 */
#include "interface/hud/FlyTextManager.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace ossmark {

void FlyTextSetting::Describe(Type<FlyTextSetting>& type) {
    type.Field("type", &FlyTextSetting::type)
        .Field("flyTime", &FlyTextSetting::flyTime)
        .Field("flySpeed", &FlyTextSetting::flySpeed)
        .Field("collapseDistance", &FlyTextSetting::collapseDistance)
        .Field("color", &FlyTextSetting::color);
}

void FlyTextManager::Describe(Type<FlyTextManager>& type) {
    type.Field("uiLayer", &FlyTextManager::uiLayer)
        .Field("settings", &FlyTextManager::settings)
        .Field("textsPool", &FlyTextManager::textsPool);
}

void FlyTextManager::OnFirstFrame() {
    textsPool.InstatniatePool(uiService->GetLayer(uiLayer));
}

void FlyTextManager::OnDestroy() {
    // The entries refer to pooled texts, so they go before the pool does.
    texts.clear();
    textsPool.ReleasePool();
}

const FlyTextSetting& FlyTextManager::GetSettings(FlyTextType type) const {
    const auto found = std::ranges::find(settings, type, &FlyTextSetting::type);
    return found == settings.end() ? settings.at(0) : *found;
}

void FlyTextManager::AddText(const Vec3& at, const std::string& text, FlyTextType type) {
    Launch(Take(type), at, text, GetSettings(type).color);
}

void FlyTextManager::ShowText(const Vec3& at, const std::string& text, const Color& color) {
    Launch(Take(FlyTextType::String), at, text, color);
}

bool FlyTextManager::UpdateNearbyText(const Vec3& at, float value, std::string_view format, FlyTextType type) {
    const FlyTextSetting& setting = GetSettings(type);
    for (FlyText& entry : texts) {
        // Compared with where the text has risen to, not where it was launched. With a
        // collapseDistance of 0.3, a text exactly 0.3 away is not reused.
        if (entry.type != type || distance(entry.pos, at) >= setting.collapseDistance) continue;
        entry.amount += value;
        // Launching the same entry again moves it to the new point and resets its time, so it
        // stays up while values keep arriving.
        Launch(entry, at, fmt::format(fmt::runtime(format), entry.amount), setting.color);
        return true;
    }
    return false;
}

// A full pool hands out a text that is still flying.
FlyTextManager::FlyText& FlyTextManager::Take(FlyTextType type) {
    Text* text = &textsPool.GetPooled().Require<Text>();
    // Drops the old entry of a reused text; otherwise two entries would move the same object and
    // the older one could release it early.
    std::erase_if(texts, [text](const FlyText& entry) { return entry.text == text; });
    // The reference holds only until the vector next changes, so callers pass it straight to
    // Launch.
    return texts.emplace_back(FlyText{text, type});
}

void FlyTextManager::Launch(FlyText& entry, const Vec3& at, const std::string& text, const Color& color) {
    entry.pos = at;
    entry.startTime = GetTime().now;
    entry.text->SetText(text);
    entry.text->color = color;
}

void FlyTextManager::OnLateFrame(float seconds) {
    const Camera* camera = Camera::Main(*this);
    for (FlyText& entry : texts) {
        const FlyTextSetting& setting = GetSettings(entry.type);
        entry.pos.y += setting.flySpeed * seconds;
        // With a flyTime of 0.5, a text launched at 10.0 is released in the first late frame after
        // 10.5. Without a camera, texts still rise and expire but are not repositioned.
        if (entry.startTime < GetTime().now - setting.flyTime) {
            textsPool.ReleasePooled(entry.text->GetObject());
        } else if (camera) {
            entry.text->GetObject().Require<Rect>().SetScreenPosition(camera->WorldToScreen(entry.pos));
        }
    }
    // Erased after the loop, because removing entries inside it would invalidate the iteration.
    std::erase_if(texts, [](const FlyText& entry) { return !entry.text->GetObject().IsActiveSelf(); });
}

}  // namespace ossmark
