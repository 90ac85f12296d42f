/*
 * Looks zones up by name and turns UTC instants into local time. Under Emscripten the browser's
 * Intl does the work and each conversion asks it again by name; elsewhere the date library
 * supplies the zone object that Locate stores and ToLocal uses. Locate guards its shared cache
 * with a mutex.
 */
#include "game/Utility/Time/TimeZone.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Minutes to add to UTC for local time in `zone` at `utcMs`; NaN when the browser does not know it.
// clang-format off
EM_JS(double, beamcaller_zone_offset, (const char* zone, double utcMs), {
    try {
        const name = UTF8ToString(zone);
        // Writes the instant as the zone's wall clock; reading those fields back as if they were
        // UTC and subtracting the instant leaves the offset.
        const parts = new Intl
                          .DateTimeFormat('en-US', {
                              timeZone : name,
                              hourCycle : 'h23',
                              year : 'numeric',
                              month : 'numeric',
                              day : 'numeric',
                              hour : 'numeric',
                              minute : 'numeric',
                              second : 'numeric'
                          })
                          .formatToParts(new Date(utcMs));
        const get = (t) => Number(parts.find((p) => p.type === t).value);
        const local = Date.UTC(get('year'), get('month') - 1, get('day'), get('hour') % 24, get('minute'),
                               get('second'));
        // The parts hold no milliseconds, so the instant is cut to whole seconds too. At
        // 12:00:00.500 UTC, a zone showing 14:00:00 gives 7200000 / 60000 = 120.
        return Math.round((local - Math.floor(utcMs / 1000) * 1000) / 60000);
    } catch (e) {
        return NaN;
    }
});
// clang-format on

// clang-format off
EM_JS(char*, beamcaller_device_zone, (), {
    let name = 'UTC';
    try {
        name = Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
    } catch (e) {
    }
    const size = lengthBytesUTF8(name) + 1;
    const out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
});
// clang-format on
#else
#include <date/tz.h>
#endif

const TimeZone* TimeZone::Locate(const std::string& id) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<TimeZone>> zones;
    std::lock_guard lock(mutex);
    if (auto it = zones.find(id); it != zones.end()) return it->second.get();
    const void* impl = nullptr;
#ifdef __EMSCRIPTEN__
    // NaN is unequal to itself, so the two calls differ just when the browser rejects the name.
    if (id.empty() || beamcaller_zone_offset(id.c_str(), 0) != beamcaller_zone_offset(id.c_str(), 0))
        return nullptr;
    impl = &zones;  // the browser keeps the rules; any non-null marks a known zone
#else
    try {
        impl = date::locate_zone(id);
    } catch (const std::exception&) {
        return nullptr;
    }
#endif
    // Reached only for a known name, so failures are not cached and get tried again. Entries are
    // never replaced, so pointers returned earlier stay valid.
    auto& slot = zones[id];
    slot.reset(new TimeZone(id, impl));
    return slot.get();
}

std::string TimeZone::DeviceZoneName() {
#ifdef __EMSCRIPTEN__
    char* name = beamcaller_device_zone();
    std::string out = name ? name : "UTC";
    // The script allocated the name with _malloc, so it is freed here once copied.
    std::free(name);
    return out;
#else
    try {
        if (const date::time_zone* zone = date::current_zone()) return std::string(zone->name());
    } catch (const std::exception&) {
    }
    return "UTC";
#endif
}

TimeZone::LocalTime TimeZone::ToLocal(std::chrono::system_clock::time_point utc) const {
#ifdef __EMSCRIPTEN__
    using namespace std::chrono;
    const double ms = static_cast<double>(duration_cast<milliseconds>(utc.time_since_epoch()).count());
    const double offset = beamcaller_zone_offset(name_.c_str(), ms);
    // A NaN offset does not equal itself and counts as 0, which leaves the reading in UTC.
    const auto shift =
        duration_cast<system_clock::duration>(minutes(offset == offset ? static_cast<long>(offset) : 0));
    return LocalTime(utc.time_since_epoch() + shift);
#else
    return static_cast<const date::time_zone*>(impl_)->to_local(utc);
#endif
}
