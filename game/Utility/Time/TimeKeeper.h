#pragma once
// The player's clock: the device's UTC time read in the time zone that the device had at the
// first start (kept in the save record), so the login calendar does not move with the device.
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/UtcClock.h"
#include "game/Utility/LiveInstance.h"
#include "game/Utility/Time/TimeZone.h"

class TimeKeeper : public engine::Component, private LiveInstance<TimeKeeper> {
public:
    using LocalTime = date::local_time<std::chrono::system_clock::duration>;

    static TimeKeeper* Instance() { return LiveInstance<TimeKeeper>::Live(); }
    static inline engine::OwnedEvent<TimeKeeper> OnTimeLoaded;

    // The device's time zone identifier; replaceable for tests and headless runs.
    static inline std::function<std::string()> deviceTimeZone;
    // The system's local zone, "UTC" when the system names none.
    static std::string SystemTimeZone();

    // Added to every reading; moves the calendar for testing.
    double offsetMinutes = 0;
    bool IsTimeLodaed = false;
    engine::UtcClock::TimePoint _currentDateTime;
    const TimeZone* userTimeZone = nullptr;

    TimeKeeper();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Local date and time in the player's zone. Only meaningful once the clock is loaded.
    LocalTime GetCurrentDateTime() const;
    // Day of the month (1 to 31) of a reading.
    static int DayOfMonth(LocalTime t);
};
