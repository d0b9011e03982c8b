/*
 * Declares the chunk that holds the age gate answer, filled by AgeGateAccept or by a load and
 * reset by FirstLaunch.
 */
#pragma once

#include "foundation/save/ISaveable.h"
#include "tracking/policy/UserGender.h"

namespace ossmark {

class SaveManager;
class TrackingManager;

/// What the player answered at the age gate.
class UserProfile final : public ISaveable {
public:
    struct UserProfileData {
        int age = 0;
        tracking::UserGender gender = tracking::UserGender::NotShared;
        bool ageGateAccepted = false;
    };

    void Construct(SaveManager& saveManager, TrackingManager& tracker);

    void AgeGateAccept(int age, tracking::UserGender gender);

    [[nodiscard]] Chunks Type() const override { return Chunks::USER_PROFILE; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    // Code that changes this directly must mark USER_PROFILE itself; only AgeGateAccept and
    // FirstLaunch do so here.
    UserProfileData data;

private:
    // Null until Construct, as is tracker, and used without a check.
    SaveManager* saveManager = nullptr;
    TrackingManager* tracker = nullptr;
};

}  // namespace ossmark
