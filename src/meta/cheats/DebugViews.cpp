/*
 * Feeds three debug readouts. The damage meter takes in damage and death events while enabled,
 * separates the car's hits from the others, and has a routine trim and redraw its figures every
 * 0.2 seconds. The enemy view adds up pooled hit points once, on its first frame. The motor view
 * keeps hold of the current car's engine and redraws its readings frame by frame.
 */
#include "meta/cheats/DebugViews.h"

#include "base/Log.h"
#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

/// Rounded; 0 leaves the label alone.
void ShowAmount(Text& text, std::string label, float amount) {
    // A total of 12.6 is shown as 13, while 0.4 rounds to 0 and adds no digits.
    if (const long rounded = std::lround(amount)) label += std::to_string(rounded);
    text.SetText(label);
}

// Uses the localized wording if it has any text, otherwise the built-in English. The fallback's
// placeholders are checked against the value's type at compile time.
template <class Value>
void ShowReading(Text& text, const LocalizedString& wording, fmt::format_string<Value&> fallback, Value value) {
    text.SetText(wording.text.empty() ? fmt::format(fallback, value) : wording.Format(value));
}

// A receiver counts as the car if a CarEngine sits on the same object; one on a parent or child is
// not looked for.
bool IsCar(const DamageReceiver& receiver) {
    return receiver.GetObject().GetComponent<CarEngine>() != nullptr;
}

}  // namespace

void UIDPSDebug::Describe(Type<UIDPSDebug>& type) {
    type.Field("txtTotal", &UIDPSDebug::txtTotal)
        .Field("txtDPS", &UIDPSDebug::txtDPS)
        .Field("txtDPSMax", &UIDPSDebug::txtDPSMax)
        .Field("txtTimer", &UIDPSDebug::txtTimer)
        .Field("txtCar", &UIDPSDebug::txtCar)
        .Field("txtDeath", &UIDPSDebug::txtDeath)
        .Field("txtHits", &UIDPSDebug::txtHits);
}

void UIDPSDebug::OnEnable() {
    // Each enabling starts a new measurement, and the figures are cleared before the handlers and
    // the routine can add to them.
    ResetValues();
    ListenWhileEnabled(DamageReceiver::OnDamage, &UIDPSDebug::OnDamage);
    ListenWhileEnabled(DamageReceiver::OnStaticDie, &UIDPSDebug::OnDie);
    // The loop has no end of its own. OnDisable stops it, so enabling again does not leave two
    // running.
    StartRoutine(Refresh());
}

void UIDPSDebug::ResetValues() {
    startTime = GetTime().now;
    totatl = totalCar = dpsMax = 0;
    hits = 0;
    dpsList.clear();
    txtTotal->SetText("Total: ");
    txtDPS->SetText("DPS: ");
    txtDPSMax->SetText("MaxDPS: ");
    txtCar->SetText("Car damage: ");
    txtDeath->SetText("Death: 00:00");
    txtHits->SetText("Hits: 0");
}

void UIDPSDebug::OnDamage(DamageReceiver& receiver, float amount, DamageType) {
    if (IsCar(receiver)) {
        // Damage to the car has its own total and stays out of dpsList, so it never raises the DPS
        // figures.
        totalCar += amount;
        ShowAmount(*txtCar, "Car damage: ", totalCar);
    } else {
        totatl += amount;
        // Stored before GetDPS is called below, so the label already includes this hit.
        dpsList.push_back({GetTime().now, amount});
        ShowAmount(*txtTotal, "Total: ", totatl);
        ShowAmount(*txtDPS, "DPS: ", GetDPS());
    }
    // Counts hits on the car and on others alike.
    txtHits->SetText(fmt::format("Hits: {0}", ++hits));
}

void UIDPSDebug::OnDie(DamageReceiver& receiver) {
    if (IsCar(receiver)) txtDeath->SetText("Death: " + Elapsed());
}

Routine UIDPSDebug::Refresh() {
    while (true) {
        co_await Seconds{0.2f};
        dpsMax = std::max(dpsMax, GetDPS());
        // This trimming is what bounds the window, as GetDPS sums whatever is left in the list. At
        // time 10.5 a hit from 9.4 is dropped and one from 9.6 stays.
        std::erase_if(dpsList, [this](const DPSNode& node) { return node.invokeTime < GetTime().now - 1; });
        ShowAmount(*txtDPSMax, "MaxDPS: ", dpsMax);
        ShowAmount(*txtDPS, "DPS: ", GetDPS());
        txtTimer->SetText("Time: " + Elapsed());
    }
}

// The sum needs no division because the window it covers is meant to be one second long.
float UIDPSDebug::GetDPS() const {
    float sum = 0;
    for (const DPSNode& node : dpsList) sum += node.damage;
    return sum;
}

std::string UIDPSDebug::Elapsed() const {
    const auto seconds = static_cast<int>(GetTime().now - startTime);
    // Shows minutes and seconds only: 125 seconds gives 02:05, and hours are left out.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void UIEnemyDebug::Describe(Type<UIEnemyDebug>& type) {
    type.Field("txtTotal", &UIEnemyDebug::txtTotal);
}

void UIEnemyDebug::OnFirstFrame() {
    enemiesHpSum = CalculateHpSum();
    txtTotal->SetText(fmt::format("HP Sum: {0}", enemiesHpSum));
}

float UIEnemyDebug::CalculateHpSum() const {
    const auto* waves = GetWorld().FindComponent<SpawnManagerWaves>();
    // Without a wave manager in the scene the label shows a sum of 0 and nothing is logged.
    if (!waves) return 0;
    std::string message = "Enemy`s HP info:";
    float sum = 0;
    for (const auto& [enemy, pool] : waves->GetEnemyCountData()) {
        const SceneObject* prefab = waves->GetEnemyFactory().GetPrefab(enemy);
        const Health* health = prefab ? prefab->GetComponent<Health>() : nullptr;
        // An entry whose prefab is absent or has no Health adds nothing to the sum or to the log.
        if (!health) continue;
        // Uses the pool's capacity, not the number of enemies alive: 150 hit points with a
        // capacity of 20 count as 3000.
        const float product = health->GetMaxHP() * static_cast<float>(pool.capacity);
        sum += product;
        message += fmt::format("\n{0} with HP {1} and amount {2} = {3}", prefab->name, health->GetMaxHP(),
                               pool.capacity, product);
    }
    Log(LogLevel::Info, message);
    return sum;
}

void UIEngineDebug::Describe(Type<UIEngineDebug>& type) {
    type.Field("txtSpeed", &UIEngineDebug::txtSpeed)
        .Field("txtRPMEngine", &UIEngineDebug::txtRPMEngine)
        .Field("txtGear", &UIEngineDebug::txtGear)
        .Field("strSpeed", &UIEngineDebug::strSpeed)
        .Field("strRPMEngine", &UIEngineDebug::strRPMEngine)
        .Field("strGear", &UIEngineDebug::strGear);
}

void UIEngineDebug::OnFirstFrame() {
    Listen(CarProvider::OnChanged, &UIEngineDebug::OnCarChanged);
    // A car chosen before the subscription raises no event here, so it is picked up by hand.
    if (const SceneObject* car = carProvider->GetCurrentCar()) OnCarChanged(*car);
}

void UIEngineDebug::OnCarChanged(const SceneObject& car) {
    // Becomes null for a car without an engine; OnFrame then skips drawing and the labels keep
    // their last text.
    carEngine = car.GetComponent<CarEngine>();
}

void UIEngineDebug::OnFrame(float) {
    // A car has no body to measure until it is first switched on.
    if (!carEngine || !carEngine->GetObject().IsActive()) return;
    ShowReading(*txtSpeed, strSpeed, "Speed: {0:.2f}", carEngine->GetSpeed());
    ShowReading(*txtRPMEngine, strRPMEngine, "Engine RPM: {0:.0f}", carEngine->GetEngineRpm());
    ShowReading(*txtGear, strGear, "Gear: {0}", carEngine->Gear());
}

}  // namespace ossmark
