/*
 * Guards a save body with a fixed-size trailer and checks it on reading. Seal copies the body and
 * adds the marker, generation, length and checksum; Open looks for the marker at the end, compares
 * the length, then the checksum, and gives out the generation only when both match. The two must
 * agree on the offsets 8, 16 and 24.
 */
#include "game/Utility/SaveTrailer.h"

#include <array>
#include <cstring>

namespace SaveTrailer {
namespace {

constexpr std::uint8_t kMagic[8] = {'B', 'C', 's', 'a', 'v', 'e', 0x00, 0x01};

// Castagnoli: better at the short bursts a damaged sector or a flipped byte leaves.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Works from the low bit up: entry 128 shifts seven times down to 1, and the eighth step
        // turns it into 0x82F63B78.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0x82F63B78u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

void PutLe(std::uint8_t* out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint64_t GetLe(const std::uint8_t* in, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(in[i]) << (8 * i);
    return v;
}

}  // namespace

std::uint32_t Crc32c(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    // Inverting on entry undoes the inversion of an earlier call's result, so passing that result
    // as `crc` carries on as if the bytes were joined. Seal and Open rely on this to cover body
    // and tail.
    crc = ~crc;
    for (std::uint8_t b : bytes) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> body, std::uint64_t generation) {
    std::vector<std::uint8_t> out;
    out.reserve(body.size() + kSize);
    out.assign(body.begin(), body.end());
    std::uint8_t tail[kSize];
    std::memcpy(tail, kMagic, sizeof kMagic);
    PutLe(tail + 8, generation, 8);
    PutLe(tail + 16, body.size(), 8);
    std::uint32_t crc = Crc32c(std::span<const std::uint8_t>(tail, 24), Crc32c(body));
    PutLe(tail + 24, crc, 4);
    out.insert(out.end(), tail, tail + kSize);
    return out;
}

Opened Open(std::span<const std::uint8_t> file) {
    Opened opened;
    opened.body = file;
    // Also keeps the subtractions of kSize below from wrapping.
    if (file.size() < kSize) return opened;
    const std::uint8_t* tail = file.data() + file.size() - kSize;
    if (std::memcmp(tail, kMagic, sizeof kMagic) != 0) return opened;
    const std::uint64_t length = GetLe(tail + 16, 8);
    if (length != file.size() - kSize) {
        opened.error = "the integrity check does not match the file's length (the file is damaged)";
        return opened;
    }
    opened.body = file.first(file.size() - kSize);
    const std::uint32_t crc = Crc32c(std::span<const std::uint8_t>(tail, 24), Crc32c(opened.body));
    if (crc != static_cast<std::uint32_t>(GetLe(tail + 24, 4))) {
        opened.error = "the integrity check fails (the file is damaged)";
        return opened;
    }
    opened.generation = GetLe(tail + 8, 8);
    return opened;
}

}  // namespace SaveTrailer
