#include "tracking/pipeline/PersistentStorageDepot.h"

#include <fmt/format.h>

#include <set>

#include "tracking/core/Exceptions.h"
#include "tracking/core/storage/StorageSlot.h"
#include "tracking/pipeline/CategorizedPersistentStorage.h"

namespace ossmark::tracking {
namespace {

struct ScopeDescriptorPair {
    EventScope scope;
    CategoryDescriptors descriptors;
};

/// Oldest first, so that adopted events are delivered in the order in which they came.
std::vector<std::string> ListSlotFiles(const Path& folder) {
    std::set<std::pair<std::filesystem::file_time_type, std::string>> files;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::error_code ignored;
            if (entry.path().extension() == StorageSlot::extension && entry.is_regular_file(ignored)) {
                files.emplace(entry.last_write_time(ignored), entry.path().filename());
            }
        }
    } catch (const std::system_error& failure) {
        const bool isMissing = failure.code() == std::errc::no_such_file_or_directory;
        const bool isForbidden = failure.code() == std::errc::operation_not_permitted;
        Logger()
            .SubLogger("PersistentStorageDepot")
            .Fatal(failure, isMissing     ? "Storage directory doesn't exist"
                            : isForbidden ? "Access denied to storage directory"
                                          : "Unauthorized access to storage directory");
        std::throw_with_nested(
            IOException(isMissing ? "Storage directory not found" : "Storage folder is inaccessible"));
    }
    std::vector<std::string> names;
    for (const auto& [time, name] : files) names.push_back(name);
    return names;
}

std::set<std::string> AccountedSlots(const std::vector<ScopeDescriptorPair>& entries) {
    std::set<std::string> names;
    const auto account = [&](const std::string& name) {
        if (!name.empty() && !names.insert(name).second) throw InvalidDataException("Slot is listed twice");
    };
    for (const ScopeDescriptorPair& entry : entries) {
        for (const auto& [category, descriptor] : entry.descriptors.values) {
            account(descriptor.active);
            std::ranges::for_each(descriptor.buffered, account);
        }
    }
    return names;
}

/// The descriptor file is not rewritten when a slot rotates, so a crash leaves slots that it does not name.
void AdoptUnaccountedSlots(std::vector<ScopeDescriptorPair>& entries, const EventScope& scope, const Path& folder) {
    const std::set<std::string> accounted = AccountedSlots(entries);
    const auto adopter = std::ranges::find(entries, scope, &ScopeDescriptorPair::scope);
    for (const std::string& name : ListSlotFiles(folder)) {
        if (accounted.contains(name)) continue;
        if (adopter == entries.end()) throw InvalidDataException("The default scope has no storage");
        adopter->descriptors.values[StorageCategory::Normal].buffered.push_back(name);
    }
}

}  // namespace

PersistentStorageDepot::PersistentStorageDepot(const TrackingContext& context, StorageOptions options)
    : context(context), settings(std::move(options)) {
    logger.Debug("Create storage depot instance...");
    logger.Verbose("Storage options: {}", settings.ToLogText());
    Open();
}

void PersistentStorageDepot::Open() {
    if (IsOpenned()) return;
    logger.Information("Open storage...");
    if (!TryRestoreFromDescriptorFile()) {
        EmergencyRestore();
        WriteDescriptorFile();
    }
    storages->ActivateStorage(defaultStorageScope);
}

void PersistentStorageDepot::Close() {
    if (!IsOpenned()) return;
    logger.Information("Close storage...");
    WriteDescriptorFile();
    storages.reset();
}

void PersistentStorageDepot::SetEventScope(const EventScope& scope) {
    logger.Information("Switch active environment (env={})", scope.ToLogText());
    if (!scope.IsValid()) throw std::invalid_argument("Inavlid storage scope passed and value");
    try {
        storages.value().ActivateStorage(scope);
        if (!defaultStorageScope.IsValid()) defaultStorageScope = scope;
        WriteDescriptorFile();
    } catch (const IOException& failure) {
        logger.Error(failure, "IO error raised while tried to switch environment");
    }
}

bool PersistentStorageDepot::IsEmpty() const {
    return storages.value().Delivery().storage->IsEmpty();
}

Value PersistentStorageDepot::Descriptor() const {
    ValueList entries;
    for (const auto& [scope, storage] : storages.value().Pairs()) {
        entries.push_back(ValueMap{{"Scope", scope.ToValue()}, {"Descriptor", storage->Descriptor()}});
    }
    return ValueMap{{"DefaultScope", defaultStorageScope.ToValue()}, {"Descriptors", entries}};
}

std::unique_ptr<IEventsProvider> PersistentStorageDepot::GetBatchProvider() {
    const StorageScopePair delivery = storages.value().Delivery();
    std::unique_ptr<IEventsProvider> provider = delivery.storage->GetBatchProvider();
    provider->eventScope = delivery.scope;
    return provider;
}

void PersistentStorageDepot::PurgeEntireStorage() {
    for (const StorageScopePair& pair : storages.value().Pairs()) pair.storage->PurgeEntireStorage();
}

bool PersistentStorageDepot::TryRestoreFromDescriptorFile() {
    logger.Information("Restore storages from descriptor file...");
    const StorageSlot file(std::string(descriptorFileName), context);
    if (!file.Exists()) {
        logger.Information("Slots descriptor file doesn't exists");
        return false;
    }
    try {
        Restore(file.ReadValue(maxDescriptorLength).Get<ValueMap>());
        return true;
    } catch (const std::exception& failure) {
        logger.Error(failure, "Storages restoration has failed");
        context.notifier.ReportIOError(ErrorCode::StorageDescriptorIsBroken, failure);
        return false;
    }
}

void PersistentStorageDepot::Restore(const ValueMap& descriptor) {
    defaultStorageScope = EventScope::FromValue(descriptor["DefaultScope"]);
    std::vector<ScopeDescriptorPair> entries;
    for (const Value& entry : descriptor["Descriptors"].Get<ValueList>()) {
        const auto& members = entry.Get<ValueMap>();
        entries.push_back(
            {EventScope::FromValue(members["Scope"]), CategoryDescriptors::FromValue(members["Descriptor"], logger)});
    }
    AdoptUnaccountedSlots(entries, defaultStorageScope, context.storageContext.storageFolder);

    std::vector<StorageScopePair> pairs;
    for (const auto& [scope, descriptors] : entries) {
        pairs.push_back({scope, std::make_shared<CategorizedPersistentStorage>(context, settings, descriptors)});
    }
    storages.emplace(context, settings, std::move(pairs));
}

void PersistentStorageDepot::EmergencyRestore() {
    logger.Warning("Perform emergency restore because of previous errors...");
    std::vector<std::string> names = ListSlotFiles(context.storageContext.storageFolder);
    std::erase_if(names, [this](const std::string& name) {
        const StorageSlot slot(name, context);
        return slot.IsEmpty() && slot.Delete();
    });
    logger.Verbose("Available slot files: {}", fmt::join(names, ", "));

    CategoryDescriptors descriptors;
    descriptors.values[StorageCategory::Normal].buffered = std::move(names);
    const auto storage = std::make_shared<CategorizedPersistentStorage>(context, settings, descriptors);
    storages.emplace(context, settings, std::vector<StorageScopePair>{{EventScope(), storage}});
}

void PersistentStorageDepot::WriteDescriptorFile() const {
    logger.Information("Update storage descriptor...");
    try {
        StorageSlot(std::string(descriptorFileName), context).ReplaceValue(Descriptor(), maxDescriptorLength);
    } catch (const std::exception& failure) {
        logger.Error(failure, "Can't store storage descriptor data");
        context.notifier.ReportIOError(ErrorCode::StorageDescriptorWriteFailed, failure);
    }
}

}  // namespace ossmark::tracking
