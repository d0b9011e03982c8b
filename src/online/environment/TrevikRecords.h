#pragma once

#include <optional>
#include <string>

#include "online/client/CustomJsonCodec.h"
#include "online/environment/Countries.h"

namespace ossmark::online {

struct Datacenter {
    static constexpr std::string_view className = "Datacenter";

    template <class Self>
    static void Members(Self& self, auto visit) {
        visit("Name", "name", self.name);
        visit("CountryCode", "country_code", self.countryCode);
        visit("Preferred", "preferred", self.preferred);
        visit("Status", "status", self.status);
        visit("DatacenterId", "_datacenter_id", self.datacenterId);
    }

    bool operator==(const Datacenter&) const = default;

    std::optional<Countries> countryCode;
    std::optional<std::string> name;
    bool preferred = false;
    std::optional<std::string> status;
    std::optional<std::string> datacenterId;
};

struct InlineObject {
    static constexpr std::string_view className = "InlineObject";

    template <class Self>
    static void Members(Self& self, auto visit) {
        visit("Country", "country", self.country);
        visit("Override", "override", self.overrides);
        visit("RedirectTo", "redirect_to", self.redirectTo);
    }

    bool operator==(const InlineObject&) const = default;

    std::optional<Countries> country;
    bool overrides = false;
    std::optional<std::string> redirectTo;
};

struct InlineObject1 {
    static constexpr std::string_view className = "InlineObject1";

    template <class Self>
    static void Members(Self& self, auto visit) {
        visit("Url", "url", self.url);
        visit("Override", "override", self.overrides);
        visit("Region", "region", self.region);
        visit("Description", "description", self.description);
        visit("Branch", "branch", self.branch);
    }

    bool operator==(const InlineObject1&) const = default;

    std::optional<std::string> url;
    bool overrides = false;
    std::optional<std::string> region;
    std::optional<std::string> description;
    std::optional<std::string> branch;
};

/// The JSON form, hash and text form of a record above, all from its list of members.
template <class Record>
struct RecordForms {
    static Record FromJson(const Json& json);
    static Json ToJson(const Record& record);
    static size_t GetHashCode(const Record& record);
    static std::string ToString(const Record& record);
};

inline void from_json(const Json& json, Datacenter& datacenter) {
    datacenter = RecordForms<Datacenter>::FromJson(json);
}

}  // namespace ossmark::online
