/*
 * Builds clip descriptions, either from a given name and length or from the header of a WAV file.
 * LoadWav checks the RIFF/WAVE signature, then walks the chunks until it meets the sample data,
 * taking the format on the way. The samples themselves are not read; the length is computed from
 * the data chunk's declared size.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Assembles little-endian bytes whatever the host's byte order. The top byte is widened to
// unsigned first, because shifting it as an int could reach the sign bit.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(path + ": cannot open the sound file");
        return nullptr;
    }
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        Log::Error(path + ": not a RIFF/WAVE file");
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    std::uint32_t dataBytes = 0;
    bool haveFormat = false, haveData = false;
    unsigned char chunk[8];
    // Stops at the data chunk, so a format chunk has to come before it. A truncated format chunk
    // also leaves the loop and is reported by the check below.
    while (!haveData && in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            if (U16(fmt) != 1) {
                Log::Error(path + ": fmt: only PCM samples are supported");
                return nullptr;
            }
            channels = U16(fmt + 2);
            rate = static_cast<int>(U32(fmt + 4));
            bits = U16(fmt + 14);
            haveFormat = true;
            // Sixteen bytes are already consumed, and chunks are padded to an even size: a size of
            // 18 skips 2 more, 17 skips 1 plus the pad byte.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = size;
            haveData = true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    if (!haveFormat || !haveData || channels <= 0 || rate <= 0 || (bits != 8 && bits != 16)) {
        Log::Error(path + ": fmt/data: missing or unsupported sample format");
        return nullptr;
    }
    auto clip = Create(std::filesystem::path(path).stem().string());
    clip->path = path;
    clip->channels = channels;
    clip->frequency = rate;
    // Bytes divided by bytes per second: 352800 bytes of 16-bit stereo at 44100 Hz is 352800 /
    // 176400 = 2 seconds.
    clip->length = static_cast<float>(dataBytes) / static_cast<float>(channels * (bits / 8) * rate);
    return clip;
}

}  // namespace engine
