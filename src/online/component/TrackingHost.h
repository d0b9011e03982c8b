#pragma once

#include <string>

#include "base/Files.h"

namespace ossmark {
class Clock;
class MainThread;
}  // namespace ossmark

namespace ossmark::tracking {
class DevicePlugin;
}

namespace ossmark::online {

/// What the tracking component needs of the application. What is referred to must outlive the component.
struct TrackingHost {
    Clock& clock;
    MainThread& mainThread;
    tracking::DevicePlugin& device;
    Path dataFolder;
    std::string deviceUniqueIdentifier;
    std::string applicationIdentifier;
    std::string applicationVersion;
    std::string environmentEndpoint;  ///< Empty to stay offline.
    std::string anonymousIdKey;
};

}  // namespace ossmark::online
