#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/Enum.h"

namespace ossmark {

/// A member's name is the chunk's key in the save. CURRENCIES, CARS and STARS are saved inside INVENTORY.
enum class Chunks {
    HEADER,
    PREFERENCES,
    INVENTORY,
    CURRENCIES,
    GARAGE,
    DAILY_TASKS,
    CARS,
    AUDIO,
    CAREER,
    USER_PROFILE,
    STARS,
    TIME_GIFT,
    TUTORIAL_SAVE,
    COUNT
};
OSSMARK_ENUM(Chunks, HEADER, PREFERENCES, INVENTORY, CURRENCIES, GARAGE, DAILY_TASKS, CARS, AUDIO, CAREER, USER_PROFILE,
             STARS, TIME_GIFT, TUTORIAL_SAVE, COUNT)

using SaveObject = nlohmann::ordered_json;

/// One chunk of the save.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    [[nodiscard]] virtual Chunks Type() const = 0;
    virtual void Write(SaveObject& writer) const = 0;

    /// `version` is the stored format version. When this throws, the chunk counts as damaged and FirstLaunch follows.
    virtual void Read(const SaveObject& reader, int version) = 0;

    /// Called in place of Read when there is nothing to read.
    virtual void FirstLaunch() = 0;
};

}  // namespace ossmark
