#include "tracking/policy/StandardEvents.h"

namespace ossmark::tracking {

EventDescription LaunchResumeEvent::Describe() const {
    return {.typeId = 51856,
            .priority = EventPriority::High,
            .fields = {{"1wh", channelId},
                       {"ax", isCrashDetection},
                       {"ta", launchTypeCode},
                       {"1gb", timeBetweenSessions},
                       {"1gj", timeSpent}}};
}

EventDescription UserDeviceInfo::Describe() const {
    return {.typeId = 51905,
            .fields = {{"6w", carrier},
                       {"h2", dCountry},
                       {"53e", dDeviceFamily},
                       {"h3", dLang},
                       {"h4", dName},
                       {"1pd", encr},
                       {"l9", fw},
                       {"8iq", zqotVersion},
                       {"sf", jb},
                       {"55d", limitAdTracking}}};
}

EventDescription ErrorEvent::Describe() const {
    return {
        .typeId = typeId,
        .fields = {{"3mb", errorReason}, {"hy", errorTrackerId}, {"3zz", eventOrPackageUuid}, {"8iq", zqotVersion}}};
}

EventDescription ZRSErrorEvent::Describe() const {
    return {.typeId = typeId, .fields = {{"2tk", errorId}, {"3fw", errorMsg}}};
}

EventDescription IAPPackPurchased::Describe() const {
    return {
        .typeId = 51806, .priority = EventPriority::High, .fields = {{"2sp", storeCertificate, FieldMark::Encrypt}}};
}

}  // namespace ossmark::tracking
