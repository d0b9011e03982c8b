#pragma once

#include <optional>

#include "tracking/core/Logger.h"
#include "tracking/core/Options.h"

namespace ossmark::tracking {

enum class SerializationFormat { Json = 0, Binary = 1 };

struct ExtendedStorageOptions : StorageOptions {
    static constexpr SerializationFormat dataFormat = SerializationFormat::Json;
};

struct ExtendedServiceOptions : ServiceOptions {
    static constexpr SerializationFormat dataFormat = SerializationFormat::Binary;
};

struct Options {
    ConveyorOptions conveyorOptions;
    ExtendedStorageOptions storageOptions;
    ExtendedServiceOptions serviceOptions;
    SchedulerOptions schedulerOptions;
    std::optional<LoggerConfiguration> loggerConfig;  ///< Without one the tracker writes to the process-wide log.
};

}  // namespace ossmark::tracking
