#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// A save file that does not hold a PlayerData this build can read. The text names the field
// (as a path from the record) and, where there is one, the byte position of the fault.
class PlayerDataFormatError : public std::runtime_error {
public:
    PlayerDataFormatError(const std::string& message, int64_t offset);
    int64_t offset() const { return offset_; }

private:
    int64_t offset_;
};
