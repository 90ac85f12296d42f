/*
 * Runs one clock that outlives scene changes and reads it in the player's zone. Awake lets a
 * single instance through, Start takes the zone from the save record and then raises OnTimeLoaded,
 * and GetCurrentDateTime adds the time since start to the UTC instant taken at construction.
 */
#include "game/Utility/Time/TimeKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
const TimeZone* Locate(const std::string& id) {
    return TimeZone::Locate(id);
}
}  // namespace

TimeKeeper::TimeKeeper() : _currentDateTime(engine::UtcClock::Now()) {}

std::string TimeKeeper::SystemTimeZone() {
    return TimeZone::DeviceZoneName();
}

void TimeKeeper::Awake() {
    if (Instance() && Instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    transform().SetParent(nullptr);
    LiveInstance<TimeKeeper>::Publish(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void TimeKeeper::Start() {
    // A duplicate turned away in Awake must not touch the record or announce the time again.
    if (Instance() != this) return;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) {
        engine::Log::Error("TimeKeeper: there is no save record; the clock stays unloaded");
        return;
    }
    PlayerData& record = saves->GetPlayerData();
    const std::string device = deviceTimeZone ? deviceTimeZone() : SystemTimeZone();
    if (record.userTimeZone.empty()) {
        record.userTimeZone = device;
        saves->SetDirty();
    }
    userTimeZone = Locate(record.userTimeZone);
    if (!userTimeZone) {
        // A record from a device with other zone names would otherwise lose the login gifts for
        // good; the stored name is kept so that a device that knows it uses it again.
        engine::Log::Error(SaveLoadManager::fileName.substr(1) + ": userTimeZone: unknown time zone \"" +
                           record.userTimeZone + "\"; using the device's zone \"" + device + "\" for now");
        userTimeZone = Locate(device);
        // UTC is tried last; if that is unknown as well, the flag stays false and no event is
        // raised.
        if (!userTimeZone) userTimeZone = Locate("UTC");
        if (!userTimeZone) return;
    }
    // Set before the event, so listeners that check the flag find it true.
    IsTimeLodaed = true;
    OnTimeLoaded.Invoke();
}

void TimeKeeper::OnDestroy() {
    LiveInstance<TimeKeeper>::Withdraw(this);
}

TimeKeeper::LocalTime TimeKeeper::GetCurrentDateTime() const {
    using namespace std::chrono;
    const TimeZone* zone = userTimeZone ? userTimeZone : Locate("UTC");
    LocalTime local = zone ? zone->ToLocal(_currentDateTime) : LocalTime(_currentDateTime.time_since_epoch());
    // Real time since start and the offset are added to the local reading, after the zone.
    local +=
        duration_cast<system_clock::duration>(duration<double>(engine::Time::realtimeSinceStartupAsDouble()));
    // The ratio makes the number count minutes: 1.5 adds 90 seconds, and 1440 moves the calendar
    // one day on.
    local += duration_cast<system_clock::duration>(duration<double, std::ratio<60>>(offsetMinutes));
    return local;
}

int TimeKeeper::DayOfMonth(LocalTime t) {
    // floor rounds towards the past even for readings before 1970, where a plain cast would round
    // towards zero and could land on the next day.
    const date::year_month_day ymd{date::floor<date::days>(t)};
    return static_cast<int>(static_cast<unsigned>(ymd.day()));
}
