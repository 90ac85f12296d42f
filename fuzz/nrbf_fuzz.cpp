// Hostile save files: the record reader, the PlayerData decoding, the file's own check and the
// choice between file and backup must only ever refuse with their own error, never crash,
// hang or leak, and never keep a file they refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/Reader.h"
#include "game/Utility/PlayerDataSerializer.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/SaveTrailer.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A whole file as the game reads it: what it accepts must write and read back the same.
std::optional<DurableFile::Verdict> Load(std::span<const uint8_t> bytes, PlayerData& record) {
    DurableFile::Verdict v = SaveLoadManager::DecodeFile({bytes.begin(), bytes.end()}, record);
    if (!v.error.empty()) return std::nullopt;
    std::string error;
    auto again = SaveLoadManager::EncodeFile(record, v.generation.value_or(0), error);
    Check(again.has_value());
    PlayerData back;
    DurableFile::Verdict w = SaveLoadManager::DecodeFile(*again, back);
    Check(w.error.empty() && back == record && w.generation == v.generation.value_or(0));
    return v;
}

}  // namespace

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

    // The check: a file that passes it splits into a body and its trailer, exactly.
    SaveTrailer::Opened opened = SaveTrailer::Open(bytes);
    if (opened.generation) Check(opened.body.size() + SaveTrailer::kSize == size && opened.error.empty());
    if (!opened.error.empty()) {
        PlayerData ignored;
        Check(!SaveLoadManager::DecodeFile({bytes.begin(), bytes.end()}, ignored).error.empty());
    }

    // File and backup: the input's first byte splits the rest in two; one half may be
    // sealed with a generation of its own, so that both checked and unchecked pairs occur.
    if (size >= 9) {
        const size_t cut = 9 + (size_t{data[0]} * (size - 9)) / 255;
        std::span<const uint8_t> rest = bytes.subspan(9);
        std::vector<uint8_t> first(rest.begin(), rest.begin() + static_cast<long>(cut - 9));
        std::vector<uint8_t> second(rest.begin() + static_cast<long>(cut - 9), rest.end());
        uint64_t generation = 0;
        for (int i = 1; i < 9; ++i) generation = generation << 8 | data[i];
        if (data[0] & 1) second = SaveTrailer::Seal(second, generation % 1000);
        PlayerData a, b;
        auto primary = Load(first, a);
        auto backup = Load(second, b);
        DurableFile::Source chosen =
            DurableFile::Newer(primary ? &*primary : nullptr, backup ? &*backup : nullptr);
        if (chosen == DurableFile::Source::primary) Check(primary.has_value());
        if (chosen == DurableFile::Source::backup) {
            Check(backup.has_value());
            Check(!primary ||
                  (primary->generation && backup->generation && *backup->generation > *primary->generation));
        }
        if (chosen == DurableFile::Source::none) Check(!primary && !backup);
    }
    return 0;
}
