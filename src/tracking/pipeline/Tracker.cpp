#include "tracking/pipeline/Tracker.h"

#include "base/Crypto.h"
#include "base/Strings.h"
#include "tracking/core/EventConveyorManager.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"
#include "tracking/core/Scheduler.h"
#include "tracking/core/Session.h"
#include "tracking/core/TrackingService.h"
#include "tracking/core/storage/PersistentFileStorage.h"
#include "tracking/pipeline/BinaryFormatter.h"
#include "tracking/pipeline/HttpRequestCreator.h"
#include "tracking/pipeline/PersistentStorageDepot.h"
#include "tracking/pipeline/ZrsService.h"

namespace ossmark::tracking {
namespace {

using enum TrackingNotification::Type;

StorageContext MakeStorageContext(const ExtendedStorageOptions& options,
                                  std::shared_ptr<const IStorageFactory> factory) {
    return {.storageFolder = options.StorageFolderPath(),
            .formatter = FormattersFactory::Create(ExtendedStorageOptions::dataFormat),
            .encrypter = options.cryptoKey == 0 ? nullptr : std::make_shared<XXTEAEncrypter>(options.cryptoKey),
            .storageCreator = std::move(factory)};
}

std::string ToLogText(const EventDescription& description) {
    ValueMap shown;
    for (const auto& [key, value, mark] : description.fields) {
        shown.Set(key, mark == FieldMark::Encrypt ? Value(hiddenInLog) : value);
    }
    return fmt::format("{} {}", description.typeId, ToJson(shown));
}

/// The event's own part of its record.
StandardEvent ToStandardEvent(EventDescription description, const IEncrypter& encrypter) {
    constexpr size_t maxStampedKeys = 7;
    if (description.typeId == 0) throw std::invalid_argument("Event has no id");
    StandardEvent event{{.type = description.typeId}, description.priority, description.batchSize};
    ValueMap& data = event.eventData.userData;
    data.Reserve(description.fields.size() + maxStampedKeys);
    for (auto& [key, value, mark] : description.fields) {
        if (data.Find(key)) throw std::invalid_argument(fmt::format("Event key {} is used twice", key));
        if (mark == FieldMark::Encrypt) value = ToBase64(encrypter.Encrypt(AsBytes(value.ToText())));
        if (mark == FieldMark::Batchable) event.smartBatchProperties.emplace_back(key);
        data.Set(key, std::move(value));
    }
    return event;
}

/// Event ids, drawn in bulk to keep a push short. Safe on any thread.
class UuidSupply {
public:
    std::string Take() {
        const std::scoped_lock lock(mutex);
        if (guids.empty()) guids = NewGuids(32);
        std::string uuid = ToUpper(guids.back());
        guids.pop_back();
        return uuid;
    }

private:
    std::mutex mutex;
    std::vector<std::string> guids;
};

}  // namespace

/// The members end in reverse order, so the threads stop before the session ends and the files are closed.
struct Tracker::Pipeline {
    Pipeline(Tracker& tracker, std::string_view clientId, const Options& options, Clock& clock,
             std::shared_ptr<const IStorageFactory> storageFactory, const IServiceProtocolFactory& serviceFactory)
        : context{.storageContext = MakeStorageContext(options.storageOptions, std::move(storageFactory)),
                  .clock = clock,
                  .logger = tracker.logger,
                  .internetReachabilityStatusProvider = [&tracker] { return ToReachability(tracker.Connectivity()); }},
          storage(context, options.storageOptions),
          session(context, clientId),
          eventConveyor(context, storage, options.conveyorOptions),
          requestFactory(ExtendedServiceOptions::dataFormat, clock),
          remoteService(context, serviceFactory.Create(context, options.serviceOptions, session, requestFactory)),
          bans(remoteService.onServiceBan.Subscribe([&tracker](ZrsStatusCode code) { tracker.OnServiceBan(code); })),
          scheduler(context, storage, remoteService, options.schedulerOptions) {}

    UuidSupply uuids;
    TrackingContext context;
    PersistentStorageDepot storage;
    Session session;
    EventConveyorManager eventConveyor;
    HttpRequestFactory requestFactory;
    ZrsService remoteService;
    Subscription bans;
    Scheduler scheduler;
};

Tracker::Tracker(std::string_view clientId, const Options& options, Clock& clock)
    : Tracker(clientId, options, clock, std::make_shared<DefaultStorageFactory>(), DefaultServiceProtocolFactory()) {}

Tracker::Tracker(std::string_view clientId, const Options& options, Clock& clock,
                 std::shared_ptr<const IStorageFactory> storageFactory, const IServiceProtocolFactory& serviceFactory)
    : logger((options.loggerConfig ? Logger(*options.loggerConfig) : Logger()).SubLogger("Tracker")) {
    logger.Debug("Init Tracker");
    logger.Verbose("Options: {{StorageOptions: {}}}", options.storageOptions.ToLogText());
    pipeline = std::make_unique<Pipeline>(*this, clientId, options, clock, std::move(storageFactory), serviceFactory);
    Resume();
}

Tracker::~Tracker() {
    // Whatever can still raise a report ends here, while a subscriber finds the tracker whole.
    logger.Verbose("Dispose tracker");
    StopSending();
    pipeline->eventConveyor.Stop();
    if (IsActive()) pipeline->session.EndSession();
    pipeline->storage.Close();
}

const Session& Tracker::SessionInfo() const {
    return pipeline->session;
}

Notifier& Tracker::Notifier() {
    return pipeline->context.notifier;
}

bool Tracker::IsActive() const {
    return pipeline->session.CurrentState() != Session::State::Inactive;
}

void Tracker::PushEvent(const UserEvent& userEvent) {
    EventDescription description = userEvent.Describe();
    if (logger.IsEnabled(LogEventLevel::Verbose)) logger.Verbose("Push event: {}", ToLogText(description));
    if (pipeline->session.CurrentState() == Session::State::TrackingBanned) {
        return logger.Verbose("Event ignored 'cause tracking is banned entirely");
    }

    const int32_t typeId = description.typeId;
    StandardEvent event = ToStandardEvent(std::move(description), pipeline->session.SessionEncrypter());
    Stamp(event);
    try {
        // Stored, it would end what can be read of its slot.
        pipeline->context.storageContext.formatter->CheckReadable(event, maxEventLength);
    } catch (const InvalidDataException& failure) {
        return logger.Error(failure, fmt::format("Event dropped, as it could not be read back (type={})", typeId));
    }
    pipeline->eventConveyor.Enqueue(std::move(event));
    if (!IsActive()) Notifier().ReportAppError(ErrorCode::SessionNotStarted, "Tracking session wasn't started", typeId);
}

void Tracker::Stamp(StandardEvent& event) {
    Session& session = pipeline->session;
    EventData& data = event.eventData;
    data.timeStamp = pipeline->context.clock.UtcNow();
    data.timeStampLocal = ToLocal(data.timeStamp);
    data.uuid = pipeline->uuids.Take();
    data.token = session.CreateEventToken();
    data.userData.Set("connectivity", Connectivity());
    data.userData.Set("ver", session.ClientVersion().version);
    data.userData.Set("gt", ToSeconds(session.TotalGameTime()));
    data.userData.Set("ses_t", ToSeconds(session.RunningTime()));
    data.userData.Set("ses_id", session.Counter());
    if (event.IsBatchable()) {
        data.SetCount(1);
        data.SetCountSmartBatch(1);
    }
}

OnlineEnvironment Tracker::OnlineEnvironment() const {
    return pipeline->remoteService.Environment();
}

void Tracker::InitializeOnline(const tracking::OnlineEnvironment& environment) {
    logger.Information("Setup online environment");
    if (!environment.IsValid()) throw std::invalid_argument("Online environment data must be valid");
    logger.Verbose("Online env: {}", environment.ToLogText());
    pipeline->eventConveyor.Flush();
    pipeline->remoteService.SetupEnvironment(environment);
    if (pipeline->storage.IsOpenned()) pipeline->storage.SetEventScope(environment.eventScope);
    Notifier().Notify({EnvironmentSwitched, environment.eventScope});
}

void Tracker::StartSending() {
    logger.Information("Start sending tracking data");
    if (!IsActive()) throw InvalidOperationException("Tracker is in suspended state.");
    pipeline->session.SetCurrentState(Session::State::Normal);
    pipeline->scheduler.Start();
    Notifier().Notify(UploadingResumed);
}

void Tracker::StopSending() {
    logger.Information("Stop sending tracking data");
    pipeline->scheduler.Stop();
    Notifier().Notify(UploadingSuspended);
}

void Tracker::Suspend() {
    logger.Information("Suspend tracking...");
    if (!IsActive()) return logger.Verbose("Tracker is already inactive");
    pipeline->session.EndSession();
    StopSending();
    pipeline->eventConveyor.Stop();
    pipeline->storage.Close();
    Notifier().Notify(TrackingSuspended);
}

void Tracker::Resume() {
    logger.Information("Resume tracking...");
    if (IsActive()) return logger.Verbose("Tracker is already active");
    pipeline->storage.Open();
    pipeline->session.StartSession();
    pipeline->eventConveyor.Start();
    Notifier().Notify(TrackingResumed);
    if (pipeline->session.CurrentState() == Session::State::Normal) StartSending();
}

void Tracker::OnServiceBan(ZrsStatusCode code) {
    using enum ZrsStatusCode;
    logger.Warning("Ban code received from ZRS service (code={})", EnumName(code));
    pipeline->scheduler.Stop();
    if (code == UploadBlocked || code == UploadBlockedV2) {
        logger.Information("Switch session state to SendingBlocked");
        return pipeline->session.SetCurrentState(Session::State::SendingBlocked);
    }
    const bool isBanned = code == StopTracking || code == StopTrackingV2;
    logger.Information("Erase storage and switch session state to {}", isBanned ? "TrackingBanned" : "SendingBlocked");
    pipeline->session.SetCurrentState(isBanned ? Session::State::TrackingBanned : Session::State::SendingBlocked);
    pipeline->storage.PurgeEntireStorage();
}

}  // namespace ossmark::tracking
