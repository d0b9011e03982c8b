#include "online/component/EnvironmentConfigProvider.h"

#include "online/environment/EnvironmentBuilder.h"
#include "tracking/policy/KeyValueStorage.h"

namespace ossmark::online {
namespace {

class DatacenterProvider final : public IDatacenterProvider {
public:
    explicit DatacenterProvider(tracking::GlobalKeyValueStorage& store) : cache(store.Get(gameCache)) {}

    std::string LoadAsync(const Cancellation&) override { return cache.GetAs<std::string>("datacenter"); }
    void SaveAsync(const std::string& name, const Cancellation&) override { cache.Set("datacenter", name).Save(); }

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
