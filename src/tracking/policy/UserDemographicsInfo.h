/*
 * Carries the player's age and gender as a tracking event, which Describe turns into a type id and
 * keyed fields.
 */
#pragma once

#include "tracking/core/UserEvent.h"
#include "tracking/policy/UserGender.h"

namespace ossmark::tracking {

/// What the player answered at the age gate.
struct UserDemographicsInfo final : UserEvent {
    UserDemographicsInfo(int32_t userAge, UserGender userGender) : userAge(userAge), userGender(userGender) {}

    // Reads the members at the time of the call, so a change made before it shows in the
    // description.
    [[nodiscard]] EventDescription Describe() const override {
        return {.typeId = 187101, .fields = {{"3oj", userAge}, {"4di", userGender}}};
    }

    int32_t userAge;
    UserGender userGender;
};

}  // namespace ossmark::tracking
