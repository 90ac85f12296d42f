#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::nrbf {

// A text from the payload as it may stand in a message: at most `max` bytes (cut on a
// character boundary), then how long it really was. A stream may name a class with a
// megabyte; the message stays readable.
std::string Excerpt(std::string_view text, std::size_t max = 80);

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
