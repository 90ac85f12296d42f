#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/Document.h"

namespace engine::nrbf {

struct ReaderLimits {
    size_t maxBytes = size_t{256} << 20;
    int maxDepth = 256;  // nested inline records
    // The decoded graph may take this many times the stream's bytes (plus 64 KiB): shared
    // strings and records count once for every place that names them.
    size_t maxExpansion = 16;
};

// Decodes a stream into a Document. Every byte is treated as hostile: no type is created
// from the payload, nothing is allocated from a declared count before the bytes behind it
// are there, ids must be non-zero and unique, and the record nesting is walked with an
// explicit stack. Throws NrbfError with the byte offset of the fault.
class Reader {
public:
    explicit Reader(ReaderLimits limits = {}) : limits_(limits) {}
    Document Read(std::span<const uint8_t> bytes) const;

private:
    ReaderLimits limits_;
};

}  // namespace engine::nrbf
