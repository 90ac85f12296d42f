#include "engine/core/DeviceLocale.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

// The browser's own number locale: the separator in 1.5 as the page's language writes it.
// clang-format off
EM_JS(char*, bc_decimal_separator, (), {
    let sep = '.';
    try {
        const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
        if (part) sep = part.value;
    } catch (e) {
    }
    const size = lengthBytesUTF8(sep) + 1;
    const out = _malloc(size);
    stringToUTF8(sep, out, size);
    return out;
});
// clang-format on
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace engine {

std::string DeviceDecimalSeparator() {
#ifdef __EMSCRIPTEN__
    char* sep = bc_decimal_separator();
    std::string separator = sep && *sep ? sep : ".";
    std::free(sep);
    return separator;
#else
    // A locale object of its own: the process's C locale, which the number parsers rely on,
    // stays as it is.
    locale_t device = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!device) return ".";
    const char* radix = ::nl_langinfo_l(RADIXCHAR, device);
    std::string separator = radix && *radix ? radix : ".";
    ::freelocale(device);
    return separator;
#endif
}

}  // namespace engine
