/*
 * Records the age gate answer: the data is replaced as a whole, telemetry gets an event and the
 * chunk is marked for saving.
 */
#include "foundation/profile/UserProfile.h"

#include "foundation/save/SaveManager.h"
#include "online/telemetry/TrackingManager.h"
#include "tracking/policy/UserDemographicsInfo.h"

namespace ossmark {

void UserProfile::Construct(SaveManager& saveManager, TrackingManager& tracker) {
    this->saveManager = &saveManager;
    this->tracker = &tracker;
    // Comes last, since an open save loads the chunk at once and FirstLaunch needs saveManager.
    saveManager.RegisterChunk(*this);
}

void UserProfile::AgeGateAccept(int age, tracking::UserGender gender) {
    data = {age, gender, true};
    tracker->PushEvent(tracking::UserDemographicsInfo(age, gender));
    saveManager->MarkToSave(Chunks::USER_PROFILE);
}

void UserProfile::FirstLaunch() {
    data = {};
    saveManager->MarkToSave(Chunks::USER_PROFILE);
}

}  // namespace ossmark
