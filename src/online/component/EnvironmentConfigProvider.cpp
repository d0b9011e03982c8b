#include "online/component/EnvironmentConfigProvider.h"

#include "base/Log.h"
#include "online/environment/EnvironmentBuilder.h"
#include "tracking/core/Exceptions.h"
#include "tracking/policy/KeyValueStorage.h"

namespace ossmark::online {
namespace {

class DatacenterProvider final : public IDatacenterProvider {
public:
    explicit DatacenterProvider(tracking::GlobalKeyValueStorage& store) : cache(store.Get(gameCache)) {}

    std::string LoadAsync(const Cancellation&) override { return cache.GetAs<std::string>("datacenter"); }
    void SaveAsync(const std::string& name, const Cancellation&) override { Remember(cache, "datacenter", name); }

private:
    tracking::ValueSet cache;
};

}  // namespace

void Remember(tracking::ValueSet cache, std::string_view key, const std::string& value) {
    try {
        cache.Set(key, value).Save();
    } catch (const tracking::InvalidDataException& refusal) {
        LogWarning("Not remembered for the next run: {}", refusal.what());
    }
}

EnvironmentConfig DefaultEnvironmentConfigProvider::GetConfigAsync(const std::string& clientId,
                                                                   const Cancellation& cancellation) {
    DatacenterProvider provider(store);
    return EnvironmentBuilder::WithDatacenterProvider(endpoint, clientId, provider, Countries{})
        .BuildAsync(cancellation);
}

}  // namespace ossmark::online
