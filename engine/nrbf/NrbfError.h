#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine::nrbf {

// A stream that cannot be decoded, or a graph that does not fit the bound record.
// `offset` is the byte position of the fault in the stream, or -1 when the fault lies in
// the shape of the graph rather than at one place in the bytes.
class NrbfError : public std::runtime_error {
public:
    NrbfError(const std::string& message, int64_t offset = -1);
    int64_t offset() const { return offset_; }

private:
    int64_t offset_;
};

}  // namespace engine::nrbf
