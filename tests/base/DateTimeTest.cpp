#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace ossmark {
namespace {

TEST(DateTime, IsoTextsAreReadInAnyZoneAndWrittenInUtc) {
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
        {"2026-03-01T08:30:10.2500000Z", "2026-03-01T08:30:10.25Z"},
        {"2026-01-01T01:00:00.0000001+02:30", "2025-12-31T22:30:00.0000001Z"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999Z"},
        // An offset that moves a date past the years of a text writes the nearest that is read again.
        {"9999-12-31T23:59:59-14:00", "9999-12-31T23:59:59.9999999Z"},
        {"0000-01-01T00:00:00+00:01", "0001-01-01T00:00:00Z"},
    };
    for (const auto& [text, utc] : cases) {
        EXPECT_EQ(ToIsoText(ParseIsoText(text).value()), utc) << text;
        EXPECT_TRUE(ParseIsoText(utc)) << utc;
    }
}

TEST(DateTime, MalformedTextsAreRefused) {
    for (const char* text : {"", "2026-02-30T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:00:00+2", "2026-01-01"}) {
        EXPECT_FALSE(ParseIsoText(text)) << text;
    }
}

}  // namespace
}  // namespace ossmark
