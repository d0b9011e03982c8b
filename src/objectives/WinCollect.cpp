/*
 * Moves a single check point round the spots until each has been used up. Stay shows it for a
 * while and Switch takes it to the next spot, starting a new Stay; OnReached interrupts that
 * cycle, removes the spot and goes on with the rest.
 */
#include "objectives/WinCollect.h"

#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "foundation/catalogue/LevelData.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/hud/UIControlPointPointer.h"
#include "objectives/CheckPoint.h"

namespace ossmark {

void WinCollect::SetUp(const LevelData& level) {
    delayBetweenRespawn = level.delayBetweenRespawn;
    waitTime = level.waitTime;
}

void WinCollect::OnFirstFrame() {
    for (const auto& spot : GetObject().Children()) spots.emplace_back(spot.get());
    if (spots.empty()) return;
    World& scene = GetWorld();
    controlPoint = &scene.Instantiate(scene.GetContent().LoadTemplate("CheckPoint.prefab"), spots.front().Get());
    Listen(controlPoint->Require<CheckPoint>().reached, &WinCollect::OnReached);
    pointer = &ScreenHUD::Find(*uiService)->InstantiateCollectPointer();
    pointer->SetPoint(controlPoint->Position());
    StartRoutine(Stay(false));
}

void WinCollect::OnReached() {
    Count();
    // The check point is a child of the spot, so it has to be moved out before the spot is
    // destroyed, or it would go too.
    controlPoint->SetParent(&GetObject(), false);
    spots[childIdx]->Destroy();
    spots.erase(spots.begin() + static_cast<ptrdiff_t>(childIdx));
    // The pending Stay would otherwise still advance the index, and with no spots left its modulo
    // would divide by zero.
    StopAllRoutines();
    if (spots.empty()) return SetShown(false);
    // After the erase the index already names the following spot. It needs wrapping only if the
    // last was removed: index 2 of three becomes 2 % 2 = 0.
    childIdx %= spots.size();
    Switch();
}

void WinCollect::Switch() {
    controlPoint->SetParent(spots[childIdx].Get(), false);
    if (pointer) pointer->SetPoint(controlPoint->Position());
    StartRoutine(Stay(delayBetweenRespawn > 0));
}

Routine WinCollect::Stay(bool wait) {
    if (wait) {
        SetShown(false);
        co_await Seconds{delayBetweenRespawn};
    }
    SetShown(true);
    co_await Seconds{waitTime};
    childIdx = (childIdx + 1) % spots.size();
    Switch();
}

void WinCollect::SetShown(bool shown) {
    controlPoint->SetActive(shown);
    if (pointer) pointer->GetObject().SetActive(shown);
}

}  // namespace ossmark
