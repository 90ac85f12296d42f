#include "engine/core/DeviceLocale.h"

#include <langinfo.h>
#include <locale.h>

namespace engine {

std::string DeviceDecimalSeparator() {
    // A locale object of its own: the process's C locale, which the number parsers rely on,
    // stays as it is.
    locale_t device = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!device) return ".";
    const char* radix = ::nl_langinfo_l(RADIXCHAR, device);
    std::string separator = radix && *radix ? radix : ".";
    ::freelocale(device);
    return separator;
}

}  // namespace engine
