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
    /// A name that does not fit in the store is still used in this run.
    void SaveAsync(const std::string& name, const Cancellation&) override {
        try {
            cache.Set("datacenter", name).Save();
        } catch (const tracking::InvalidDataException& refusal) {
            LogWarning("The datacenter is not remembered: {}", refusal.what());
        }
    }

private:
    tracking::ValueSet cache;
};

}  // namespace

EnvironmentConfig DefaultEnvironmentConfigProvider::GetConfigAsync(const std::string& clientId,
                                                                   const Cancellation& cancellation) {
    DatacenterProvider provider(store);
    return EnvironmentBuilder::WithDatacenterProvider(endpoint, clientId, provider, Countries{})
        .BuildAsync(cancellation);
}

}  // namespace ossmark::online
