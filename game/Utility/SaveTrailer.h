#pragma once
// The save file's own check, appended after the serializer's end record, where the platform's
// reader never looks: a checksum over the whole file and a generation that counts the writes,
// so a damaged file that still decodes, or an older file put in place of the newer one, is
// told from the real one.
//
//   body | "BCsave" 00 01 | generation (u64 LE) | body length (u64 LE) | CRC-32C (u32 LE)
//
// The checksum covers the body and the trailer before it. Files the platform writes carry no
// trailer: they are read as they stand, without a generation.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace SaveTrailer {

inline constexpr std::size_t kSize = 28;

std::uint32_t Crc32c(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// `body` with the trailer for `generation` after it.
std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> body, std::uint64_t generation);

struct Opened {
    std::span<const std::uint8_t> body;       // what the serializer reads
    std::optional<std::uint64_t> generation;  // none: a file without a trailer
    std::string error;                        // not empty: the trailer is there and fails
};
// Splits a file into body and trailer. Without a trailer the whole file is the body; the
// serializer's reader then refuses any bytes left after the end record, so a damaged trailer
// never passes for a missing one.
Opened Open(std::span<const std::uint8_t> file);

}  // namespace SaveTrailer
