#pragma once
// A named time zone of the tz database, as the player's device names it ("Europe/Berlin").
// The desktop reads the system's zone files; the browser asks its own calendar (Intl), so a
// zone name means the same hours on both.
#include <date/date.h>

#include <chrono>
#include <string>

class TimeZone {
public:
    using LocalTime = date::local_time<std::chrono::system_clock::duration>;

    // Null when the name is unknown here. Zones live for the whole program.
    static const TimeZone* Locate(const std::string& id);
    // The device's own zone, "UTC" when it cannot tell.
    static std::string DeviceZoneName();

    const std::string& name() const { return name_; }
    LocalTime ToLocal(std::chrono::system_clock::time_point utc) const;

private:
    TimeZone(std::string name, const void* impl) : name_(std::move(name)), impl_(impl) {}

    std::string name_;
    [[maybe_unused]] const void* impl_;  // the platform's own zone record (unused in the browser)
};
