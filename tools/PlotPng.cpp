#include "tools/PlotPng.h"

#include "tools/Parallel.h"

// Plots are written only where cairo draws them; zlib comes with it.
#ifdef BEAMCALLER_HAVE_CAIRO
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tools {

namespace {

constexpr int kBandRows = 32;
constexpr std::size_t kWindow = 32768;  // what deflate can look back on

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(Bytes& out, const char* type, const unsigned char* data, std::size_t size) {
    Put32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    Put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// One row in the file's channel order, the alpha taken out of the colours.
void RowBytes(const unsigned char* row, int width, bool alpha, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t p;
        std::memcpy(&p, row + 4 * static_cast<std::size_t>(x), 4);
        unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if (!alpha) {
            *out++ = static_cast<unsigned char>(r);
            *out++ = static_cast<unsigned char>(g);
            *out++ = static_cast<unsigned char>(b);
            continue;
        }
        if (a == 0) {
            r = g = b = 0;
        } else {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        *out++ = static_cast<unsigned char>(r);
        *out++ = static_cast<unsigned char>(g);
        *out++ = static_cast<unsigned char>(b);
        *out++ = static_cast<unsigned char>(a);
    }
}

// Filters a row with filter F into `t` and returns the sum of its bytes taken as signed values.
// The first `bpp` bytes have no left neighbour; past them each filter is one plain loop over the
// row, which the compiler can run many bytes at a time.
template <int F>
unsigned long Filtered(const unsigned char* prev, const unsigned char* cur, std::size_t n, std::size_t bpp,
                       unsigned char* t) {
    const std::size_t head = std::min(bpp, n);
    for (std::size_t i = 0; i < head; ++i) {
        int predicted = 0;
        if constexpr (F == 2 || F == 4) predicted = prev[i];  // Paeth(0, up, 0) is up
        if constexpr (F == 3) predicted = prev[i] / 2;
        t[i] = static_cast<unsigned char>(cur[i] - predicted);
    }
    for (std::size_t i = head; i < n; ++i) {
        int predicted = 0;
        if constexpr (F == 1) predicted = cur[i - bpp];
        if constexpr (F == 2) predicted = prev[i];
        if constexpr (F == 3) predicted = (cur[i - bpp] + prev[i]) / 2;
        if constexpr (F == 4) {
            const int a = cur[i - bpp], b = prev[i], c = prev[i - bpp];
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        t[i] = static_cast<unsigned char>(cur[i] - predicted);
    }
    unsigned long sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += t[i] < 128 ? t[i] : 256 - t[i];
    return sum;
}

// Writes the filter byte and the filtered row to `out`: of the five filters, the one whose bytes
// add up smallest as signed values, which deflate then finds most alike. The first row has no
// row above it, so it tries only the filters that do not look up.
void FilterRow(const unsigned char* prev, const unsigned char* cur, std::size_t n, std::size_t bpp,
               unsigned char* out, Bytes& scratch) {
    scratch.resize(n);
    unsigned long best = Filtered<0>(prev, cur, n, bpp, out + 1);
    out[0] = 0;
    const auto consider = [&](int f, unsigned long sum) {
        // Ties keep the lower filter.
        if (sum >= best) return;
        best = sum;
        out[0] = static_cast<unsigned char>(f);
        std::memcpy(out + 1, scratch.data(), n);
    };
    consider(1, Filtered<1>(prev, cur, n, bpp, scratch.data()));
    if (!prev) return;
    consider(2, Filtered<2>(prev, cur, n, bpp, scratch.data()));
    consider(3, Filtered<3>(prev, cur, n, bpp, scratch.data()));
    consider(4, Filtered<4>(prev, cur, n, bpp, scratch.data()));
}

}  // namespace

bool WritePlotPng(const std::string& path, const unsigned char* pixels, int width, int height, int stride,
                  int threads, std::string& error) {
    if (!pixels || width <= 0 || height <= 0) {
        error = path + ": nothing to write";
        return false;
    }
    const int bands = (height + kBandRows - 1) / kBandRows;
    const auto opaque = [&](int first, int end) {
        const std::size_t at = std::endian::native == std::endian::little ? 3 : 0;
        for (int y = first; y < end; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * stride + 4 * static_cast<std::size_t>(x) + at] !=
                    255)
                    return false;
        return true;
    };

    // Filtered bands first: a band's stream is primed with the end of the one before. Plots are
    // opaque, so the bands are filtered as RGB while each checks its rows, and filtered again as
    // RGBA only when one of them is not.
    std::vector<Bytes> filtered(static_cast<std::size_t>(bands));
    std::atomic<bool> seeThrough{false};
    const auto filter = [&](bool alpha) {
        const std::size_t bpp = alpha ? 4 : 3;
        const std::size_t rowBytes = bpp * static_cast<std::size_t>(width);
        ParallelFor(bands, threads, [&](int band) {
            const int first = band * kBandRows, end = std::min(height, first + kBandRows);
            if (!alpha && !opaque(first, end)) return void(seeThrough = true);
            Bytes prev(rowBytes), cur(rowBytes), scratch;
            if (first > 0)
                RowBytes(pixels + static_cast<std::size_t>(first - 1) * stride, width, alpha, prev.data());
            Bytes& out = filtered[static_cast<std::size_t>(band)];
            out.resize(static_cast<std::size_t>(end - first) * (rowBytes + 1));
            for (int y = first; y < end; ++y) {
                RowBytes(pixels + static_cast<std::size_t>(y) * stride, width, alpha, cur.data());
                FilterRow(y > 0 ? prev.data() : nullptr, cur.data(), rowBytes, bpp,
                          out.data() + static_cast<std::size_t>(y - first) * (rowBytes + 1), scratch);
                std::swap(prev, cur);
            }
        });
    };
    filter(false);
    const bool alpha = seeThrough;
    if (alpha) filter(true);
    std::vector<Bytes> deflated(static_cast<std::size_t>(bands));
    std::vector<uLong> adlers(static_cast<std::size_t>(bands));
    std::atomic<bool> failed{false};
    ParallelFor(bands, threads, [&](int band) {
        const Bytes& in = filtered[static_cast<std::size_t>(band)];
        adlers[static_cast<std::size_t>(band)] =
            adler32(adler32(0, nullptr, 0), in.data(), static_cast<uInt>(in.size()));
        z_stream z{};
        if (deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return void(failed = true);
        if (band > 0) {
            const Bytes& before = filtered[static_cast<std::size_t>(band - 1)];
            const std::size_t n = std::min(before.size(), kWindow);
            deflateSetDictionary(&z, before.data() + before.size() - n, static_cast<uInt>(n));
        }
        Bytes& out = deflated[static_cast<std::size_t>(band)];
        out.resize(deflateBound(&z, static_cast<uLong>(in.size())) + 16);
        z.next_in = const_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        // Every band but the last ends on a byte boundary with its stream left open.
        const int flush = band + 1 == bands ? Z_FINISH : Z_SYNC_FLUSH;
        const int status = deflate(&z, flush);
        if (status != (flush == Z_FINISH ? Z_STREAM_END : Z_OK) || z.avail_in != 0) failed = true;
        out.resize(out.size() - z.avail_out);
        deflateEnd(&z);
    });
    if (failed) {
        error = path + ": the picture could not be compressed";
        return false;
    }

    Bytes idat{0x78, 0x9c};  // deflate with a 32 KB window, default level
    uLong adler = adler32(0, nullptr, 0);
    for (std::size_t b = 0; b < filtered.size(); ++b) {
        idat.insert(idat.end(), deflated[b].begin(), deflated[b].end());
        adler = adler32_combine(adler, adlers[b], static_cast<z_off_t>(filtered[b].size()));
    }
    Put32(idat, static_cast<std::uint32_t>(adler));

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    Chunk(file, "IHDR", header.data(), header.size());
    Chunk(file, "IDAT", idat.data(), idat.size());
    Chunk(file, "IEND", nullptr, 0);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool written = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
    if (f && std::fclose(f) != 0) written = false;
    if (!written) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace tools
#endif
