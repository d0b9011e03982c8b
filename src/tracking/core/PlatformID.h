/*
 * Names the platforms and picks the current one at compile time, by the first predefined macro
 * that matches.
 */
#pragma once

#include "base/Enum.h"

namespace ossmark::tracking {

// OnlineConfiguration::WithPlatform sends these names in lower case, so renaming an enumerator
// changes the payload.
enum class PlatformID { Unknown, Win32, Android, iOS, W8, WP8, Linux, tvOS, W10, NX, macOS };
OSSMARK_ENUM(PlatformID, Unknown, Win32, Android, iOS, W8, WP8, Linux, tvOS, W10, NX, macOS)

#if defined(__ANDROID__)
constexpr PlatformID currentPlatform = PlatformID::Android;
#elif defined(__linux__)
// Android compilers define __linux__ as well, so this test must follow the one for __ANDROID__.
constexpr PlatformID currentPlatform = PlatformID::Linux;
#elif defined(_WIN32)
constexpr PlatformID currentPlatform = PlatformID::Win32;
#elif defined(__ENVIRONMENT_TV_OS_VERSION_MIN_REQUIRED__)
constexpr PlatformID currentPlatform = PlatformID::tvOS;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr PlatformID currentPlatform = PlatformID::iOS;
#elif defined(__APPLE__)
// __APPLE__ is also defined for tvOS and iOS, so it has to come after both.
constexpr PlatformID currentPlatform = PlatformID::macOS;
#else
constexpr PlatformID currentPlatform = PlatformID::Unknown;
#endif

}  // namespace ossmark::tracking
