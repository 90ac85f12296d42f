/*
 * Tests the WAV header reader with files built byte by byte, so no sound files are needed. Wav
 * assembles the chunks with Le, Temp writes them to the temporary folder, and the tests compare
 * the clip's fields or the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {
std::filesystem::path Temp(const char* name, const std::string& bytes) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Lowest byte first, as RIFF wants its numbers: Le(8000, 4) gives 40 1F 00 00 in hex.
std::string Le(std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

std::string Wav(int channels, int rate, int bits, std::uint32_t dataBytes, bool extraChunk) {
    std::string fmt = Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                      Le(channels * bits / 8, 2) + Le(bits, 2);
    std::string body = "WAVEfmt " + Le(16, 4) + fmt;
    // Chunks start at even offsets, so three bytes of data get one pad byte that the size field
    // does not count.
    if (extraChunk) body += "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');  // odd size, padded
    body += "data" + Le(dataBytes, 4) + std::string(dataBytes, '\0');
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(AudioClipTest, LengthComesFromTheHeaderPastOtherChunks) {
    // The data is 16000 bytes; two channels of 16 bits at 8000 Hz use 32000 bytes a second, hence
    // 0.5 s.
    auto clip =
        engine::AudioClip::LoadWav(Temp("bc_clip.wav", Wav(2, 8000, 16, 8000 * 4 / 2, true)).string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "bc_clip");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

TEST(AudioClipTest, MissingOrForeignFilesGiveNullAndNameTheFile) {
    engine::Log::ClearCaptured();
    EXPECT_EQ(engine::AudioClip::LoadWav("/nonexistent/bc_none.wav"), nullptr);
    EXPECT_EQ(engine::AudioClip::LoadWav(Temp("bc_text.wav", "hello, not a sound").string()), nullptr);
    EXPECT_EQ(engine::AudioClip::LoadWav(Temp("bc_24.wav", Wav(1, 8000, 24, 30, false)).string()), nullptr);
    const auto& log = engine::Log::Captured();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].message.find("bc_none.wav"), std::string::npos);
    EXPECT_NE(log[1].message.find("bc_text.wav"), std::string::npos);
}
}  // namespace
