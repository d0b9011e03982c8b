/*
 * Stands in for a device with fixed answers, while language and connectivity can be changed by a
 * test. Requests for the identifier queue up in a public list until a test answers them all at
 * once; connectivity observers hear the current status on subscribing and later changes through a
 * shared event.
 */
#pragma once

#include <atomic>
#include <utility>
#include <vector>

#include "tracking/core/SharedEvent.h"
#include "tracking/device/DevicePlugin.h"

namespace ossmark::tracking {

/// A phone on Wi-Fi that answers for the advertising identifier only when it is told to.
class FakeDevicePlugin final : public DevicePlugin {
public:
    [[nodiscard]] std::string GetCountry() const override { return "SE"; }
    [[nodiscard]] std::string GetLanguage() const override { return language; }
    [[nodiscard]] std::string GetModel() const override { return "Testphone"; }
    [[nodiscard]] std::string GetOsVersion() const override { return "13.1"; }
    [[nodiscard]] std::string GetSimOperator() const override { return {}; }
    [[nodiscard]] bool IsAppEncrypted() const override { return false; }
    [[nodiscard]] ConnectivityStatus GetConnectivityStatus() const override { return connectivity; }

    void RefreshAdIdentifier(AdIdentifierObserver observer) override { adRequests.push_back(std::move(observer)); }

    Subscription StartConnectivity(ConnectivityObserver observer) override {
        // Called before the move, which would leave it without a target.
        observer(connectivity);
        return connectivityChanges.Subscribe(std::move(observer));
    }

    void AnswerAdRequests(int permission, const std::string& identifier = {}) {
        // The list is emptied before the observers run, so one that asks again joins the next
        // round.
        for (const AdIdentifierObserver& observer : std::exchange(adRequests, {})) observer(permission, identifier);
    }

    void SetConnectivity(ConnectivityStatus status) {
        // Stored first, so an observer that reads the status back sees the new one.
        connectivity = status;
        connectivityChanges.Raise(status);
    }

    std::string language = "sv";
    std::vector<AdIdentifierObserver> adRequests;

private:
    std::atomic<ConnectivityStatus> connectivity = ConnectivityStatus::Wifi;
    SharedEvent<ConnectivityStatus> connectivityChanges;
};

}  // namespace ossmark::tracking
