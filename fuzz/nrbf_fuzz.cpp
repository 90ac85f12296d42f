// Hostile save files: the record reader and the PlayerData decoding must only ever throw
// their own error, never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/Reader.h"
#include "game/Utility/PlayerDataSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    try {
        engine::nrbf::Reader().Read(bytes);
    } catch (const engine::nrbf::NrbfError&) {
    }
    try {
        PlayerData record = DeserializePlayerData(bytes);
        // Whatever decodes must encode and decode again.
        DeserializePlayerData(SerializePlayerData(record));
    } catch (const PlayerDataFormatError&) {
    }
    return 0;
}
