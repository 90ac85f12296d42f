/*
 * Software drawing into an in-memory canvas of 32-bit pixels: fills, blits and textured or
 * coloured triangles, plus a free-standing picture resampler. Resize allocates the pixels, and
 * SetClip cuts the clip to the canvas, so the drawing code indexes rows without further bounds
 * checks. Triangles hands its index triples to Triangle or TrianglePair, where Prepare does the
 * setup, Span finds each row's run, Shade writes source pixels into the shared span buffer and
 * BlendRow lays them on the canvas. The row helpers do eight pixels at a time, then four, then
 * one, each taking over at the index where the wider one stopped.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// The eight-wide code needs the target attribute and __builtin_cpu_supports, which GCC and Clang
// provide. A 64-bit x86 build has SSE2 as well, so the four-wide loops are there to finish what
// the eight-wide ones leave.
#define BEAMCALLER_AVX2 1
#endif

namespace engine {
namespace {
using pixels::Div255;
using pixels::Modulate;
using pixels::Over;

#if defined(__SSE2__)
// Rounded x / 255 without a division, for x up to 255 * 255: the largest sum is 65153 + 254 =
// 65407, so no 16-bit lane wraps. For x = 32640 (255 * 128), x + 128 is 32768, adding its high
// byte 128 gives 32896, and the high byte of that is 128.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha spread over its four 16-bit channel lanes: pixels 0-1 in `lo`, 2-3 in `hi`.
inline void SpreadAlpha(__m128i px, __m128i& lo, __m128i& hi) {
    // Alpha sits in the low byte of each 32-bit lane, then is copied to the upper half: 0x80
    // becomes 0x00800080. Doubling each lane gives four equal 16-bit values per pixel, the layout
    // that unpacking pixel bytes against zero produces, so the two multiply lane by lane.
    __m128i a = _mm_srli_epi32(px, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    lo = _mm_unpacklo_epi32(a, a);
    hi = _mm_unpackhi_epi32(a, a);
}

// s*a + d*(255-a) over 8 channels, divided by 255.
inline __m128i Mix(__m128i s, __m128i d, __m128i a) {
    // The two weights add up to 255, so the sum is at most 65025 and fits an unsigned 16-bit lane;
    // keeping the low half of each product loses nothing. It is rounded once, after adding: s =
    // 200, d = 100, a = 64 gives 12800 + 19100 = 31900, which becomes 125.
    const __m128i full = _mm_set1_epi16(255);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
}
#endif

#if defined(BEAMCALLER_AVX2)
// The same sums eight pixels at a time where the processor has AVX2; each returns how many
// pixels it did, the rest go the four-wide way.
const bool kAvx2 = __builtin_cpu_supports("avx2");

// Must round exactly as Div255x8 does: one row is split between the two widths, and a difference
// would show as a change of shade where the eight-wide part ends.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// Sixteen-lane twin of Mix, with the same bound of 65025 on the sum and the same single rounding.
__attribute__((target("avx2"))) inline __m256i Mix16(__m256i s, __m256i d, __m256i a) {
    const __m256i full = _mm256_set1_epi16(255);
    return Div255x16(
        _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(full, a))));
}

// Does the whole groups of eight and returns the index where it stopped, 0 when n is under 8, so
// BlendRow can go on from there. The destination must already be opaque, since its own alpha is
// not weighed in; `mod` must lie in 0..255.
__attribute__((target("avx2"))) int BlendRow8(std::uint32_t* d, const std::uint32_t* s, int n,
                                              std::uint32_t mod) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i modv = _mm256_set1_epi16(static_cast<short>(mod));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i sa = _mm256_and_si256(sp, alpha);
        // Eight clear pixels leave the canvas as it is, so the destination is not even loaded.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;
        // Eight solid pixels replace the canvas outright. This holds only with `mod` at 255; a
        // smaller one makes solid pixels translucent, and they must be mixed.
        if (mod == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alpha)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sp);
            continue;
        }
        __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i a = _mm256_srli_epi32(sp, 24);
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        // These unpacks work inside each 128-bit half, so `alo` holds pixels 0, 1, 4, 5 and `ahi`
        // 2, 3, 6, 7. The byte unpacks below split the same way and the final pack joins the same
        // way, so the pixels come out in order without a permute.
        __m256i alo = _mm256_unpacklo_epi32(a, a), ahi = _mm256_unpackhi_epi32(a, a);
        if (mod != 255) {
            alo = Div255x16(_mm256_mullo_epi16(alo, modv));
            ahi = Div255x16(_mm256_mullo_epi16(ahi, modv));
        }
        __m256i lo = Mix16(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), alo);
        __m256i hi = Mix16(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), ahi);
        // The mix also ran over the alpha lanes and gives too low a value there: alpha 128 over
        // 255 comes to 191. Setting the top byte again keeps the canvas opaque, which later blends
        // count on.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), alpha));
    }
    return i;
}

__attribute__((target("avx2"))) int TintRow8(std::uint32_t* d, int n, std::uint32_t color, std::uint32_t a) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    // The source side of the sum is the same for the whole row, so colour * a is worked out once,
    // and so is 255 - a. Both rely on `a` being at most 255.
    const __m256i sa = _mm256_mullo_epi16(src, _mm256_set1_epi16(static_cast<short>(a)));
    const __m256i na = _mm256_set1_epi16(static_cast<short>(255 - a));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i lo = Div255x16(_mm256_add_epi16(sa, _mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), na)));
        __m256i hi = Div255x16(_mm256_add_epi16(sa, _mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), na)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), alpha));
    }
    return i;
}

// Works on source pixels, not on the canvas, so alpha is multiplied like the other channels and is
// not forced back to 255: alpha 128 times a tint alpha of 128 leaves 64.
__attribute__((target("avx2"))) int ModulateRow8(std::uint32_t* p, int n, std::uint32_t color) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(px, zero), tint));
        __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(px, zero), tint));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// Nearest texels along a run whose every position is inside the texture, eight gathered at a
// time: positions step in 32 bits (the texture is under 2^15 texels a side, so they fit). The
// upright run reads one texture row (`dv` 0, `pitch` unused).
__attribute__((target("avx2"))) int SampleRun8(const std::uint32_t* texels, int pitch, std::int32_t fu,
                                               std::int32_t du, std::int32_t fv, std::int32_t dv, int n,
                                               std::uint32_t white, std::uint32_t* out) {
    // Lane k starts at fu + k * du, and each round moves every lane on by 8 * du, the shift by 3.
    // A step past the end of the run may wrap, but those lanes are no longer read.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(fu), _mm256_mullo_epi32(_mm256_set1_epi32(du), lanes));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(fv), _mm256_mullo_epi32(_mm256_set1_epi32(dv), lanes));
    const __m256i stepU = _mm256_slli_epi32(_mm256_set1_epi32(du), 3),
                  stepV = _mm256_slli_epi32(_mm256_set1_epi32(dv), 3);
    const __m256i rowPitch = _mm256_set1_epi32(pitch), w = _mm256_set1_epi32(static_cast<int>(white));
    const auto* base = reinterpret_cast<const int*>(texels);
    int i = 0;
    for (; i + 8 <= n; i += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV)) {
        __m256i at = _mm256_srai_epi32(u, 16);
        // A position's whole part is its top 16 bits. For an upright run `texels` already points
        // at the chosen row, so the column alone is the index and the multiply is skipped.
        if (dv != 0) at = _mm256_add_epi32(at, _mm256_mullo_epi32(_mm256_srai_epi32(v, 16), rowPitch));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_or_si256(_mm256_i32gather_epi32(base, at, 4), w));
    }
    return i;
}

// The same for a turned run over a picture with clear blocks: lanes in a clear block are 0 and
// their texels are not read. The block bytes are gathered as words, each from at most three
// bytes before its block so no read passes the end of the `size` bytes.
__attribute__((target("avx2"))) int SampleClearRun8(const std::uint32_t* texels, int pitch,
                                                    const std::uint8_t* clear, int blocks, int size,
                                                    std::int32_t fu, std::int32_t du, std::int32_t fv,
                                                    std::int32_t dv, int n, std::uint32_t white,
                                                    std::uint32_t* out) {
    // Dropping the 16 fraction bits and kClearShift more turns a position straight into its block
    // number.
    constexpr int shift = 16 + PixelCanvas::kClearShift;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(fu), _mm256_mullo_epi32(_mm256_set1_epi32(du), lanes));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(fv), _mm256_mullo_epi32(_mm256_set1_epi32(dv), lanes));
    const __m256i stepU = _mm256_slli_epi32(_mm256_set1_epi32(du), 3),
                  stepV = _mm256_slli_epi32(_mm256_set1_epi32(dv), 3);
    const __m256i rowPitch = _mm256_set1_epi32(pitch), blockPitch = _mm256_set1_epi32(blocks),
                  lastWord = _mm256_set1_epi32(size - 4), zero = _mm256_setzero_si256(),
                  low = _mm256_set1_epi32(0xff), w = _mm256_set1_epi32(static_cast<int>(white));
    const auto* base = reinterpret_cast<const int*>(texels);
    const auto* bytes = reinterpret_cast<const int*>(clear);
    int i = 0;
    for (; i + 8 <= n; i += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV)) {
        const __m256i block = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, shift), blockPitch),
                                               _mm256_srai_epi32(u, shift));
        // Reading four bytes from the last blocks would run off the array, so the read starts no
        // later than size - 4 and the wanted byte is shifted down. With size 10 and block 9 the
        // read starts at 6, the shift is (9 - 6) * 8 = 24 bits, and byte 9 is left. This needs a
        // size of at least 4, which Shade checks.
        const __m256i from = _mm256_min_epi32(block, lastWord);
        const __m256i word = _mm256_i32gather_epi32(bytes, from, 1);
        const __m256i isClear = _mm256_and_si256(
            _mm256_srlv_epi32(word, _mm256_slli_epi32(_mm256_sub_epi32(block, from), 3)), low);
        // Full ones where the block's byte is 0, that is where some texel shows. The mask has two
        // uses: the gather skips the other lanes, and the final AND brings them back to 0 after
        // the OR with `w` has set their colour bits.
        const __m256i keep = _mm256_cmpeq_epi32(isClear, zero);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), rowPitch),
                                            _mm256_srai_epi32(u, 16));
        const __m256i texel = _mm256_mask_i32gather_epi32(zero, base, at, keep, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_and_si256(_mm256_or_si256(texel, w), keep));
    }
    return i;
}
#endif

// Straight-alpha row over an opaque row; alpha scaled by `mod` unless it is 255.
void BlendRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t mod) {
    // One index runs through the three loops. The four-wide loop starts where the eight-wide one
    // ended, and the last loop does the 0 to 3 pixels left, or the whole row in a build without
    // SSE2.
    int i = 0;
#if defined(BEAMCALLER_AVX2)
    if (kAvx2) i = BlendRow8(d, s, n, mod);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i modv = _mm_set1_epi16(static_cast<short>(mod));
    for (; i + 4 <= n; i += 4) {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i sa = _mm_and_si128(sp, alpha);
        // Empty and solid runs are the common case in interface art.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        if (mod == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
            continue;
        }
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i alo, ahi;
        SpreadAlpha(sp, alo, ahi);
        // At 255 the scaling would give back the same alpha, so it is skipped.
        if (mod != 255) {
            alo = Div255x8(_mm_mullo_epi16(alo, modv));
            ahi = Div255x8(_mm_mullo_epi16(ahi, modv));
        }
        __m128i lo = Mix(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), alo);
        __m128i hi = Mix(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), ahi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t a = s[i] >> 24;
        // The scaled alpha decides the case: a solid pixel at `mod` 128 has a = 128 and is mixed,
        // not copied. When a comes to 0 the canvas pixel is left alone.
        if (mod != 255) a = Div255(a * mod);
        if (a == 255)
            d[i] = s[i];
        else if (a)
            d[i] = Over(d[i], s[i], a);
    }
}

// One colour at coverage `a` over an opaque row.
void TintRow(std::uint32_t* d, int n, std::uint32_t color, std::uint32_t a) {
    // `a` is passed apart from the colour's own alpha byte and is the only weight used; it must be
    // in 0..255 so that 255 - a does not wrap.
    int i = 0;
#if defined(BEAMCALLER_AVX2)
    if (kAvx2) i = TintRow8(d, n, color, a);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    const __m128i av = _mm_set1_epi16(static_cast<short>(a));
    const __m128i sa = _mm_mullo_epi16(src, av);
    const __m128i na = _mm_set1_epi16(static_cast<short>(255 - a));
    for (; i + 4 <= n; i += 4) {
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i lo = Div255x8(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), na)));
        __m128i hi = Div255x8(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), na)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
    }
#endif
    for (; i < n; ++i) d[i] = Over(d[i], color, a);
}

// Every pixel of a row times one colour, channel by channel.
void ModulateRow(std::uint32_t* p, int n, std::uint32_t color) {
    // Alpha is scaled along with the colour channels, so the row must be blended after this step,
    // not before it.
    int i = 0;
#if defined(BEAMCALLER_AVX2)
    if (kAvx2) i = ModulateRow8(p, n, color);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    for (; i + 4 <= n; i += 4) {
        __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), tint));
        __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), tint));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) p[i] = Modulate(p[i], color);
}

// Colours stepping along a row in 16.16 fixed point, written out or multiplied into what is there.
void GradientRow(std::uint32_t* out, int n, std::int32_t col[4], const std::int32_t step[4], bool modulate) {
    int i = 0;
#if defined(__SSE2__)
    // Four lanes hold the four channels of one pixel, so this loop goes a pixel at a time and
    // finishes the row; the plain loop below then has nothing left. Here `col` stays as the caller
    // set it, while the plain loop moves it along, so callers must not count on its value
    // afterwards.
    __m128i c = _mm_setr_epi32(col[0], col[1], col[2], col[3]);
    const __m128i d = _mm_setr_epi32(step[0], step[1], step[2], step[3]);
    for (; i < n; ++i, c = _mm_add_epi32(c, d)) {
        __m128i v = _mm_srai_epi32(c, 16);
        // The two packs saturate, first to signed 16 bits and then to 0..255, which matches the
        // clamp in the plain loop. A channel that has stepped slightly past either end stays at 0
        // or 255 instead of wrapping.
        v = _mm_packs_epi32(v, v);
        const auto tint = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
        out[i] = modulate ? Modulate(out[i], tint) : tint;
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t tint = 0;
        for (int k = 0; k < 4; ++k) {
            tint |= static_cast<std::uint32_t>(std::clamp(col[k] >> 16, 0, 255)) << (8 * k);
            col[k] += step[k];
        }
        out[i] = modulate ? Modulate(out[i], tint) : tint;
    }
}

// A texel stretched over at least this many pixels (in 16.16 steps: a quarter texel) is
// written as a run instead of read again for every pixel.
constexpr std::int64_t kRunStep = 1 << 14;

// One texture row sampled nearest at `fu` stepping by `du`, every position inside the row:
// each texel's run of pixels in one go, the same texels the per-pixel walk takes.
void StretchedRow(const std::uint32_t* texels, std::int64_t fu, std::int64_t du, int n, std::uint32_t white,
                  std::uint32_t* out) {
    // With no step the position stays on one texel, and the divisions below would be by zero.
    if (du == 0) {
        std::fill_n(out, n, texels[fu >> 16] | white);
        return;
    }
    for (int i = 0; i < n;) {
        // Take fu = 98304, which is 1.5, so t = 1. With du = 10000 the next texel starts 32768
        // further on and the run is (32768 + 9999) / 10000 = 4 pixels. With du = -10000 it is
        // 32768 / 10000 + 1 = 4 as well: the fourth pixel is at 68304, still in texel 1, and a
        // fifth would be at 58304.
        const std::int64_t t = fu >> 16;
        // Pixels until the position leaves texel t: upwards past its end, downwards below
        // its start.
        const std::int64_t run = du > 0 ? (((t + 1) << 16) - fu + du - 1) / du : (fu - (t << 16)) / -du + 1;
        // The run is at least 1, so the loop moves on each time; the last run is cut to the pixels
        // left in the row.
        const int count = static_cast<int>(std::min<std::int64_t>(run, n - i));
        std::fill_n(out + i, count, texels[t] | white);
        i += count;
        fu += du * count;
    }
}

// std::ceil of a value an int holds; plain SSE2 has no rounding instruction, and this runs twice
// for every row of every triangle.
inline int CeilToInt(float f) {
    // The cast drops the fraction towards zero. That is already the ceiling for a negative value,
    // -1.5 giving -1, and one too low for a positive one with a fraction: 2.3 gives 2, which is
    // less than 2.3, so 1 is added.
    const int t = static_cast<int>(f);
    return t + (static_cast<float>(t) < f ? 1 : 0);
}

// A value that changes linearly over a triangle: a texture coordinate or one colour channel.
// Prepare fits it to the three corners, and Raster::RowStart reads it at the start of a row.
struct Plane {
    float at0 = 0, dx = 0, dy = 0;  // value at the first vertex and its slopes
    float At(float x, float y, float x0, float y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

// `shift` is 0, 8, 16 or 24, and channel k is bits 8k to 8k + 7 throughout, the order GradientRow
// packs them in again.
float Channel(std::uint32_t c, int shift) {
    return static_cast<float>((c >> shift) & 0xff);
}
}  // namespace

// Drops the old picture and starts from opaque black, for the blends take the canvas to be opaque.
// A negative size counts as 0. The clip is reset last, as the old one was cut to the old size.
void PixelCanvas::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0xff000000u);
    ResetClip();
}

// Replaces the clip rather than narrowing the current one. Cutting it to the canvas here is what
// keeps Fill, Blit and the triangle rows inside pixels_, so clip_ must not be set to anything
// larger.
void PixelCanvas::SetClip(PixelRect clip) {
    clip_ = clip.Intersect({0, 0, width_, height_});
}

// Draws the part inside the clip. The alpha in the colour's top byte picks the way: 0 draws
// nothing, 255 overwrites and anything between is mixed row by row.
void PixelCanvas::Fill(PixelRect rect, std::uint32_t color) {
    PixelRect r = rect.Intersect(clip_);
    std::uint32_t a = color >> 24;
    if (r.empty() || a == 0) return;
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_ + r.x;
        if (a == 255)
            std::fill_n(row, r.w, color);
        else
            TintRow(row, r.w, color, a);
    }
}

// Copies or blends a w by h picture with its top left corner at (x, y), which may lie off the
// canvas. `srcPitch` counts pixels, not bytes. With `opaque` the caller vouches that every source
// alpha is 255: at full `alphaMod` the rows are copied as they are, and a lower alpha would end up
// in the canvas.
void PixelCanvas::Blit(const std::uint32_t* src, int srcPitch, int w, int h, int x, int y, int alphaMod,
                       bool opaque) {
    PixelRect r = PixelRect{x, y, w, h}.Intersect(clip_);
    std::uint32_t mod = static_cast<std::uint32_t>(std::clamp(alphaMod, 0, 255));
    if (!src || r.empty() || mod == 0) return;
    for (int row = r.y; row < r.y + r.h; ++row) {
        // Whatever the clip cuts off the top or left is skipped in the source too. With x = -3 and
        // the run starting at r.x = 0, reading begins at source column 3.
        const std::uint32_t* s = src + static_cast<std::size_t>(row - y) * srcPitch + (r.x - x);
        std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(row) * width_ + r.x;
        if (opaque && mod == 255)
            std::memcpy(d, s, static_cast<std::size_t>(r.w) * 4);
        else
            BlendRow(d, s, r.w, mod);
    }
}

// One byte per square block of the texture, row by row: 1 where every texel has alpha 0, otherwise
// 0. Shade reads the result through TextureView::clear and works out the same number of blocks per
// row from the texture's width, so the rounding has to match there. The texels must be packed with
// no gap between rows.
std::vector<std::uint8_t> PixelCanvas::ClearBlocks(const std::uint32_t* texels, int width, int height) {
    // Rounds up so that a partly filled block at the edge gets its own byte: with blocks of 8, a
    // width of 17 gives (17 + 7) >> 3 = 3.
    const int bw = (std::max(width, 0) + kClearBlock - 1) >> kClearShift;
    const int bh = (std::max(height, 0) + kClearBlock - 1) >> kClearShift;
    // Blocks start as clear and the first visible texel turns one off. An edge block is judged
    // only by the texels it has.
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(bw) * bh, 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = texels + static_cast<std::size_t>(y) * width;
        std::uint8_t* blocks = clear.data() + static_cast<std::size_t>(y >> kClearShift) * bw;
        for (int x = 0; x < width; ++x)
            if (row[x] >> 24) blocks[x >> kClearShift] = 0;
    }
    return clear;
}

// Draws a triangle list in index order. A null texture means colour only, while a texture without
// pixels or size draws nothing. A triple with an index out of range is skipped by itself and the
// list goes on; one or two indices left at the end are ignored.
void PixelCanvas::Triangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            const TextureView* texture) {
    if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0)) return;
    auto valid = [&](const int* k) {
        return k[0] >= 0 && k[1] >= 0 && k[2] >= 0 && k[0] < vertexCount && k[1] < vertexCount &&
               k[2] < vertexCount;
    };
    for (int i = 0; i + 2 < indexCount;) {
        const int* k = indices + i;
        if (!valid(k)) {
            i += 3;
            continue;
        }
        // Two triangles on one edge (a quad's halves, a strip's steps) go row by row together.
        if (i + 5 < indexCount && valid(k + 3)) {
            // Counts equal index pairs between the two triples. A quad given as 0, 1, 2 and 0, 2,
            // 3 shares 0 and 2, so it counts 2 and is paired. A repeated index can raise the count
            // without a common edge, which does no harm to the picture: TrianglePair checks on
            // every row whether the runs really meet.
            int shared = 0;
            for (int p = 0; p < 3; ++p)
                for (int q = 3; q < 6; ++q) shared += k[p] == k[q];
            if (shared >= 2) {
                TrianglePair(vertices[k[0]], vertices[k[1]], vertices[k[2]], vertices[k[3]], vertices[k[4]],
                             vertices[k[5]], texture);
                // The second triangle is used up as well, so a strip of four triangles goes as two
                // pairs, not as three overlapping ones.
                i += 6;
                continue;
            }
        }
        Triangle(vertices[k[0]], vertices[k[1]], vertices[k[2]], texture);
        i += 3;
    }
}

// A triangle set up to be drawn a row at a time.
struct PixelCanvas::Raster {
    // The first corner, the point the planes are measured from and the source of the colour when
    // `flat` is set. It points at the caller's vertex, which must outlive the Raster.
    const Vertex* a = nullptr;
    const TextureView* texture = nullptr;
    bool flat = false;
    // `u` and `v` are in fractions of the texture and are scaled by `tw` and `th` to texels. `ch`
    // is filled only when the corner colours differ.
    Plane u, v, ch[4];
    float tw = 0, th = 0;
    // Whether texel positions and indices fit 32 bits, the condition for calling the eight-wide
    // samplers.
    bool gather32 = false;
    // Edges with their ends in a fixed order, so a shared edge cuts every row at the same x
    // for both triangles.
    struct Edge {
        // `y0` is the upper end and `x0` the x there; rows from `y0` up to but not including `y1`
        // are cut at x0 + (y - y0) * slope.
        float x0, y0, y1, slope;
    };
    Edge edges[3];
    int edgeCount = 0;
    // Change per pixel to the right, in 16.16: texels for `du` and `dv`, channel values for
    // `colourStep`.
    std::int64_t du = 0, dv = 0, colourStep[4] = {};
    // Rows to draw, `y1` not included, already cut to the clip.
    int y0 = 0, y1 = 0;

    // One colour and no picture: the row is a plain fill or tint of the canvas.
    bool plain() const { return !texture && flat; }
    // Values step in 16.16 fixed point from each row's x = 0, not from where the clip starts
    // the run: a pixel looks the same whatever clip cuts the row.
    static std::int64_t Fixed(double v) {
        // Rounds to the nearest step, halves away from zero, so Fixed(-v) is -Fixed(v) and a
        // mirrored picture steps by the same amount as the plain one. 1.5 becomes 98304.
        v *= 65536.0;
        return v >= 0 ? static_cast<std::int64_t>(v + 0.5) : -static_cast<std::int64_t>(-v + 0.5);
    }
    // The plane's value at the centre of column 0 in the row whose centre is `yc`, in 16.16.
    // Column 0 may be far from the triangle, hence the doubles. Shade adds step * x0 to get to its
    // run.
    std::int64_t RowStart(const Plane& p, float scale, float yc) const {
        return Fixed((static_cast<double>(p.at0) + static_cast<double>(p.dx) * (0.5 - a->x) +
                      static_cast<double>(p.dy) * (static_cast<double>(yc) - a->y)) *
                     scale);
    }
};

// Sets up `r` for one triangle, or returns false when there is nothing to draw; `r` may then be
// half filled and must not be used. Either winding is accepted, as the signed area cancels out in
// the slopes.
bool PixelCanvas::Prepare(const Vertex& a, const Vertex& b, const Vertex& c, const TextureView* texture,
                          Raster& r) const {
    // Most triangles of a big batch miss a small clip: leave before any setup.
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    // The margin of one pixel keeps this quick test loose; the exact cut comes later, in the row
    // range and in Span.
    if (!(maxX + 1 >= static_cast<float>(clip_.x) && minX - 1 <= static_cast<float>(clip_.x + clip_.w)) ||
        !(maxY + 1 >= static_cast<float>(clip_.y) && minY - 1 <= static_cast<float>(clip_.y + clip_.h)))
        return false;
    // Twice the signed area, and the divisor of every slope. Writing the test as a negated
    // "greater than" also turns away NaN, which any NaN coordinate leads to here.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) return false;
    // Fits a plane through the three corner values. With corners (0,0), (4,0), (0,4) and values 0,
    // 8, 0 the area is 16, dx is 8 * 4 / 16 = 2 and dy is 0, so the value is 8 at x = 4.
    auto plane = [&](float fa, float fb, float fc) {
        return Plane{fa, ((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / area,
                     ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / area};
    };
    // A row belongs to the triangle when its centre, y + 0.5, is at or below the top and above the
    // bottom. From 2.5 to 5.5 that is rows 2, 3 and 4; a triangle starting at 5.5 takes row 5, so
    // no row is painted twice or missed.
    r.y0 = std::max(clip_.y, static_cast<int>(std::ceil(minY - 0.5f)));
    r.y1 = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(maxY - 0.5f)));
    if (r.y0 >= r.y1) return false;

    r.a = &a;
    r.texture = texture;
    r.flat = a.color == b.color && b.color == c.color;
    r.u = plane(a.u, b.u, c.u);
    r.v = plane(a.v, b.v, c.v);
    if (!r.flat)
        for (int k = 0; k < 4; ++k)
            r.ch[k] = plane(Channel(a.color, 8 * k), Channel(b.color, 8 * k), Channel(c.color, 8 * k));
    r.tw = texture ? static_cast<float>(texture->width) : 0;
    r.th = texture ? static_cast<float>(texture->height) : 0;
    // Positions inside such a texture, and texel numbers, fit 32-bit lanes.
    r.gather32 = texture && texture->width < (1 << 15) && texture->height < (1 << 15) &&
                 static_cast<std::int64_t>(texture->width) * texture->height < (1 << 30);
    r.edgeCount = 0;
    for (auto [p, q] : {std::pair{&a, &b}, {&b, &c}, {&c, &a}}) {
        const Vertex* top = p;
        const Vertex* bottom = q;
        // The upper end goes first, or the left one on a tie. Two triangles often list a shared
        // edge in opposite directions; working from different ends could round to different x and
        // leave a gap or a doubled pixel.
        if (q->y < p->y || (q->y == p->y && q->x < p->x)) std::swap(top, bottom);
        // A level edge crosses no row centre under the half-open rule in Span, and its slope would
        // divide by zero.
        if (top->y == bottom->y) continue;
        r.edges[r.edgeCount++] = {top->x, top->y, bottom->y, (bottom->x - top->x) / (bottom->y - top->y)};
    }
    r.du = Raster::Fixed(static_cast<double>(r.u.dx) * r.tw);
    r.dv = Raster::Fixed(static_cast<double>(r.v.dx) * r.th);
    if (!r.flat)
        for (int k = 0; k < 4; ++k) r.colourStep[k] = Raster::Fixed(r.ch[k].dx);
    return true;
}

// Finds the pixels x0 up to but not including x1 that row y covers inside the clip. The two are
// meaningful only when it returns true. The range test comes first because TrianglePair walks the
// rows of both triangles and asks each about rows it may not have.
bool PixelCanvas::Span(const Raster& r, int y, int& x0, int& x1) const {
    if (y < r.y0 || y >= r.y1) return false;
    const float yc = static_cast<float>(y) + 0.5f;
    float xl = 0, xr = 0;
    int hits = 0;
    for (int e = 0; e < r.edgeCount; ++e) {
        const Raster::Edge& g = r.edges[e];
        // The lower end is left out, so a row centre that passes exactly through a corner counts
        // the edge starting there and not the one ending there. That gives two hits for a row
        // instead of three.
        if (yc < g.y0 || yc >= g.y1) continue;
        const float x = g.x0 + (yc - g.y0) * g.slope;
        if (hits++ == 0)
            xl = xr = x;
        else
            xl = std::min(xl, x), xr = std::max(xr, x);
    }
    if (hits < 2) return false;
    // The same centre rule as for rows: edges at 2.5 and 5.5 give pixels 2, 3 and 4, and a
    // neighbour starting at 5.5 begins with pixel 5.
    x0 = std::max(clip_.x, CeilToInt(xl - 0.5f));
    x1 = std::min(clip_.x + clip_.w, CeilToInt(xr - 0.5f));
    return x0 < x1;
}

// Writes the `n` source pixels of a run into `out` without touching the canvas; `n` must be at
// least 1. A plain Raster must not come here, for with neither texture nor gradient nothing would
// fill `out`. Passing false for `tint` holds back only the flat colour, which the caller then
// applies itself; a gradient is applied either way.
void PixelCanvas::Shade(const Raster& r, int y, int x0, int n, bool tint, std::uint32_t* out) const {
    const float yc = static_cast<float>(y) + 0.5f;
    if (const TextureView* texture = r.texture) {
        const std::int64_t du = r.du, dv = r.dv;
        [[maybe_unused]] const bool gather32 = r.gather32;
        // ORed into each texel, this turns its colour white and keeps its alpha, so the vertex
        // colour alone decides the hue.
        const std::uint32_t white = texture->white ? 0x00ffffffu : 0;
        std::int64_t fu = r.RowStart(r.u, r.tw, yc) + du * x0, fv = r.RowStart(r.v, r.th, yc) + dv * x0;
        const std::int64_t maxX = texture->width - 1, maxY = texture->height - 1;
        // Values step linearly, so when both ends of the run are inside the texture every
        // texel between is too: no clamping per pixel.
        auto inside = [](std::int64_t at, std::int64_t step, int count, std::int64_t max) {
            const std::int64_t last = at + step * (count - 1);
            return at >= 0 && last >= 0 && (at >> 16) <= max && (last >> 16) <= max;
        };
        // With a run of 8 or more and both ends inside a texture under 2^15 texels, the step fits
        // 32 bits too, so the casts for the eight-wide samplers lose nothing.
        const bool insideU = inside(fu, du, n, maxX);
        if (dv == 0) {
            // Upright: the whole run reads one texture row.
            const std::uint32_t* texels =
                texture->pixels + std::clamp<std::int64_t>(fv >> 16, 0, maxY) * texture->width;
            if (insideU && du > -kRunStep && du < kRunStep)
                StretchedRow(texels, fu, du, n, white, out);
            else if (insideU) {
                int i = 0;
#if defined(BEAMCALLER_AVX2)
                if (kAvx2 && gather32 && n >= 8) {
                    i = SampleRun8(texels, 0, static_cast<std::int32_t>(fu), static_cast<std::int32_t>(du), 0,
                                   0, n, white, out);
                    // The sampler took its start by value, so the position is moved on here for
                    // the pixels left over.
                    fu += du * i;
                }
#endif
                // Finishes what the sampler left, or does the whole run when it was not used.
                for (; i < n; ++i, fu += du) out[i] = texels[fu >> 16] | white;
            } else
                for (int i = 0; i < n; ++i, fu += du)
                    out[i] = texels[std::clamp<std::int64_t>(fu >> 16, 0, maxX)] | white;
        } else if (insideU && inside(fv, dv, n, maxY)) {
            const std::uint32_t* texels = texture->pixels;
            const std::int64_t pitch = texture->width;
            int i = 0;
            if (const std::uint8_t* clear = texture->clear) {
                // A clear texel lands as nothing whatever its colour: where its whole block
                // is clear the texture is not read at all.
                const std::int64_t blocks = (pitch + kClearBlock - 1) >> kClearShift;
                constexpr int shift = 16 + kClearShift;
#if defined(BEAMCALLER_AVX2)
                const std::int64_t size = blocks * ((texture->height + kClearBlock - 1) >> kClearShift);
                if (kAvx2 && gather32 && n >= 8 && size >= 4) {
                    i = SampleClearRun8(texels, texture->width, clear, static_cast<int>(blocks),
                                        static_cast<int>(size), static_cast<std::int32_t>(fu),
                                        static_cast<std::int32_t>(du), static_cast<std::int32_t>(fv),
                                        static_cast<std::int32_t>(dv), n, white, out);
                    fu += du * i, fv += dv * i;
                }
#endif
                // Pixel by pixel, with the block looked up first. The 0 written for a clear block
                // has alpha 0, so BlendRow leaves the canvas there as it was.
                for (; i < n; ++i, fu += du, fv += dv)
                    out[i] = clear[(fv >> shift) * blocks + (fu >> shift)]
                                 ? 0
                                 : texels[(fv >> 16) * pitch + (fu >> 16)] | white;
            } else {
#if defined(BEAMCALLER_AVX2)
                if (kAvx2 && gather32 && n >= 8) {
                    i = SampleRun8(texels, texture->width, static_cast<std::int32_t>(fu),
                                   static_cast<std::int32_t>(du), static_cast<std::int32_t>(fv),
                                   static_cast<std::int32_t>(dv), n, white, out);
                    fu += du * i, fv += dv * i;
                }
#endif
                for (; i < n; ++i, fu += du, fv += dv)
                    out[i] = texels[(fv >> 16) * pitch + (fu >> 16)] | white;
            }
        } else {
            // Some part of the run falls outside the texture, so each position is clamped and the
            // border texel repeats outwards. `clear` is not consulted here; its index is only
            // valid inside the texture.
            for (int i = 0; i < n; ++i, fu += du, fv += dv) {
                const std::int64_t sx = std::clamp<std::int64_t>(fu >> 16, 0, maxX);
                const std::int64_t sy = std::clamp<std::int64_t>(fv >> 16, 0, maxY);
                out[i] = texture->pixels[sy * texture->width + sx] | white;
            }
        }
    }
    if (r.flat) {
        // Multiplying by full white changes nothing, so it is skipped.
        if (tint && r.a->color != 0xffffffffu) ModulateRow(out, n, r.a->color);
    } else {
        // Inside the triangle the channels stay near 0..255, so 32-bit lanes hold them.
        std::int32_t col[4], step[4];
        // The added 32768 is half a unit, so the later shift by 16 rounds to the nearest value:
        // 99.6 becomes 100. The limit of 2^28 stands for a channel value of 4096, far outside
        // 0..255, and keeps the start within 32 bits.
        for (int k = 0; k < 4; ++k) {
            step[k] = static_cast<std::int32_t>(r.colourStep[k]);
            col[k] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                r.RowStart(r.ch[k], 1, yc) + r.colourStep[k] * x0 + 32768, -(1 << 28), 1 << 28));
        }
        // With a texture the gradient multiplies the texels already in `out`; without one it is
        // the picture itself.
        GradientRow(out, n, col, step, r.texture != nullptr);
    }
}

// Scratch row shared by Row and TrianglePair. It grows but does not shrink, and it is not cleared,
// so Shade has to write every pixel asked for. A later call with a larger `n` may move it and
// leave an earlier pointer dangling.
std::uint32_t* PixelCanvas::SpanBuffer(int n) {
    if (static_cast<int>(span_.size()) < n) span_.resize(static_cast<std::size_t>(n));
    return span_.data();
}

// Draws one run of one triangle. x0 and x1 must come from Span, which has put them inside the
// clip.
void PixelCanvas::Row(const Raster& r, int y, int x0, int x1) {
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_ + x0;
    const int n = x1 - x0;
    if (r.plain()) {
        // One colour: a plain run.
        const std::uint32_t color = r.a->color;
        if ((color >> 24) == 255)
            std::fill_n(row, n, color);
        else if (color >> 24)
            TintRow(row, n, color, color >> 24);
        return;
    }
    // The row's source pixels first, then one blend of the whole run.
    std::uint32_t* out = SpanBuffer(n);
    Shade(r, y, x0, n, true, out);
    // The vertex alpha has already been multiplied into `out`, so the blend adds no scaling of its
    // own.
    BlendRow(row, out, n, 255);
}

// Draws one triangle alone: Prepare once, then Span and Row for each row in range.
void PixelCanvas::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const TextureView* texture) {
    Raster r;
    if (!Prepare(a, b, c, texture, r)) return;
    for (int y = r.y0, x0, x1; y < r.y1; ++y)
        if (Span(r, y, x0, x1)) Row(r, y, x0, x1);
}

// Draws two triangles that probably share an edge, merging their runs on the rows where they
// touch. Any two triangles give a correct order of paint, as a row whose runs do not meet exactly
// is drawn one triangle at a time.
void PixelCanvas::TrianglePair(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                               const Vertex& e, const Vertex& f, const TextureView* texture) {
    Raster r[2];
    const bool ready[2] = {Prepare(a, b, c, texture, r[0]), Prepare(d, e, f, texture, r[1])};
    if (!ready[0] || !ready[1]) {
        if (ready[0]) Triangle(a, b, c, texture);
        if (ready[1]) Triangle(d, e, f, texture);
        return;
    }
    // Each pixel still takes the first triangle's paint before the second's, as if drawn one
    // after the other; where the two halves of a row meet they are shaded into one run and
    // tinted and blended once.
    const bool plain = r[0].plain() && r[1].plain();
    // Runs may be merged when both are plain in one colour, or when both need shading. A plain one
    // beside a shaded one is drawn apart, since Shade cannot fill a plain run.
    const bool together = plain ? r[0].a->color == r[1].a->color : !r[0].plain() && !r[1].plain();
    // With one flat colour for both, Shade leaves the tint out and a single ModulateRow covers the
    // joined run.
    const bool oneTint = !plain && r[0].flat && r[1].flat && r[0].a->color == r[1].a->color;
    for (int y = std::min(r[0].y0, r[1].y0), end = std::max(r[0].y1, r[1].y1); y < end; ++y) {
        int x0[2], x1[2];
        const bool on[2] = {Span(r[0], y, x0[0], x1[0]), Span(r[1], y, x0[1], x1[1])};
        // Only runs that touch exactly are joined. Overlapping ones need the second painted over
        // the first, and a gap between them must stay unpainted.
        if (together && on[0] && on[1] && (x1[0] == x0[1] || x1[1] == x0[0])) {
            const int left = x1[0] == x0[1] ? 0 : 1, right = 1 - left;
            if (plain) {
                Row(r[0], y, x0[left], x1[right]);
                continue;
            }
            // For runs 10..14 and 14..20, n is 10 and split is 4: the left one fills the first 4
            // pixels of `out` and the right one the other 6. The buffer is asked for once at the
            // full length, so it does not move between the two.
            const int n = x1[right] - x0[left], split = x1[left] - x0[left];
            std::uint32_t* out = SpanBuffer(n);
            Shade(r[left], y, x0[left], split, !oneTint, out);
            Shade(r[right], y, x0[right], n - split, !oneTint, out + split);
            const std::uint32_t color = r[0].a->color;
            if (oneTint && color != 0xffffffffu) ModulateRow(out, n, color);
            BlendRow(pixels_.data() + static_cast<std::size_t>(y) * width_ + x0[left], out, n, 255);
            continue;
        }
        if (on[0]) Row(r[0], y, x0[0], x1[0]);
        if (on[1]) Row(r[1], y, x0[1], x1[1]);
    }
}

namespace pixels {
namespace {
// Along one axis: the two texels each output pixel reads and the second one's weight (0..256).
struct Tap {
    // Comparing all three fields is enough to tell that two neighbouring outputs are equal, which
    // Resample uses to copy a pixel or a whole row.
    int first, second, weight;
    bool operator==(const Tap&) const = default;
};

// Maps `count` output pixels, from `start` on, of an axis where `n` pixels cover the texels from
// `a` to `b`. Positions come from start + k within the whole axis, so a pixel gets the same tap
// however the picture is cut into blocks. `b` below `a` mirrors it. `n` and `size` must be above
// 0, which Resample checks first.
std::vector<Tap> Taps(float a, float b, int n, int size, int start, int count) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(count, 0)));
    // Limits reading to the texels the range touches, so that filtering does not pull in a
    // neighbour from the same sheet: from 2 to 4 only texels 2 and 3 are read.
    const int lo = std::clamp(static_cast<int>(std::floor(std::min(a, b))), 0, size - 1);
    const int hi = std::clamp(static_cast<int>(std::ceil(std::max(a, b))) - 1, lo, size - 1);
    // Two texels are mixed only when enlarging. At equal size or when shrinking, each pixel takes
    // the one texel under its centre.
    const bool larger = std::abs(b - a) < static_cast<float>(n);
    for (int k = 0; k < count; ++k) {
        const float at = a + (static_cast<float>(start + k) + 0.5f) * (b - a) / static_cast<float>(n);
        if (!larger) {
            const int t = std::clamp(static_cast<int>(std::floor(at)), lo, hi);
            taps[static_cast<std::size_t>(k)] = {t, t, 0};
            continue;
        }
        // Texel centres lie at halves, so half a texel is taken off before splitting into whole
        // part and weight. With a = 0, b = 2, n = 4, pixel 1 is at 0.75: centre 0.25, t = 0,
        // weight 64, which is three quarters of texel 0 and one quarter of texel 1. Pixel 0 has t
        // = -1, and both its taps clamp to texel 0.
        const float centre = at - 0.5f;
        const int t = static_cast<int>(std::floor(centre));
        const int weight =
            std::clamp(static_cast<int>(std::lround((centre - static_cast<float>(t)) * 256)), 0, 256);
        taps[static_cast<std::size_t>(k)] = {std::clamp(t, lo, hi), std::clamp(t + 1, lo, hi), weight};
    }
    return taps;
}
}  // namespace

// Produces the bw by bh block at (x0, y0) of a picture that would be w by h in full, packed into
// `out` without row gaps. The source is the texel rectangle u0..u1 by v0..v1. When the input is
// empty or invalid it returns with `out` untouched.
void Resample(const std::uint32_t* texels, int textureWidth, int textureHeight, float u0, float u1, float v0,
              float v1, int w, int h, int x0, int y0, int bw, int bh, std::uint32_t* out) {
    if (!texels || textureWidth <= 0 || textureHeight <= 0 || w <= 0 || h <= 0) return;
    const std::vector<Tap> cols = Taps(u0, u1, w, textureWidth, x0, bw);
    const std::vector<Tap> rows = Taps(v0, v1, h, textureHeight, y0, bh);
    // Has to come before `reach`, which reads the first tap of each axis.
    if (bw <= 0 || bh <= 0) return;
    // The texels the block reads; where they are all one visible texel (the ground's flat
    // strips), every pixel is that texel, whichever way it is sampled.
    auto reach = [](const std::vector<Tap>& taps, int& lo, int& hi) {
        lo = taps[0].first, hi = taps[0].first;
        for (const Tap& t : taps)
            lo = std::min({lo, t.first, t.second}), hi = std::max({hi, t.first, t.second});
    };
    int c0, c1, r0, r1;
    reach(cols, c0, c1);
    reach(rows, r0, r1);
    // Looks for a flat area only when it has at most a quarter as many texels as the block has
    // pixels, so a failed search costs little beside the sampling.
    if (static_cast<std::int64_t>(c1 - c0 + 1) * (r1 - r0 + 1) * 4 <= static_cast<std::int64_t>(bw) * bh) {
        const std::uint32_t first = texels[static_cast<std::size_t>(r0) * textureWidth + c0];
        // A clear texel does not count as flat: mixing clear texels gives 0, whereas filling would
        // keep their hidden colour bits.
        bool flat = (first >> 24) != 0;
        for (int r = r0; r <= r1 && flat; ++r)
            for (int c = c0; c <= c1 && flat; ++c)
                flat = texels[static_cast<std::size_t>(r) * textureWidth + c] == first;
        if (flat) {
            std::fill_n(out, static_cast<std::size_t>(bw) * bh, first);
            return;
        }
    }
    for (int j = 0; j < bh; ++j) {
        const Tap& row = rows[static_cast<std::size_t>(j)];
        std::uint32_t* to = out + static_cast<std::size_t>(j) * bw;
        // A large enlargement repeats its taps for runs of rows and columns: the same taps,
        // the same pixel.
        if (j > 0 && row == rows[static_cast<std::size_t>(j) - 1]) {
            std::memcpy(to, to - bw, static_cast<std::size_t>(bw) * 4);
            continue;
        }
        const std::uint32_t* top = texels + static_cast<std::size_t>(row.first) * textureWidth;
        const std::uint32_t* bottom = texels + static_cast<std::size_t>(row.second) * textureWidth;
        for (int i = 0; i < bw; ++i) {
            const Tap& col = cols[static_cast<std::size_t>(i)];
            if (i > 0 && col == cols[static_cast<std::size_t>(i) - 1]) {
                to[i] = to[i - 1];
                continue;
            }
            // With both weights at 0 only the first texel matters, as for each pixel that is not
            // enlarged; it is copied unchanged, clear or not.
            if (row.weight == 0 && col.weight == 0) {
                to[i] = top[col.first];
                continue;
            }
            const std::uint32_t p[4] = {top[col.first], top[col.second], bottom[col.first],
                                        bottom[col.second]};
            if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3] && (p[0] >> 24) != 0) {
                // The weighted mean of one texel is that texel: a flat picture stretched (the
                // ground, re-baked while the camera shakes) needs no sums.
                to[i] = p[0];
                continue;
            }
            // Bit 0 of k picks the column weight and bit 1 the row weight, matching the order of
            // `p`. The four products add up to 65536: with column weight 128 and row weight 64
            // they are 24576, 24576, 8192 and 8192.
            const std::uint64_t wx[2] = {static_cast<std::uint64_t>(256 - col.weight),
                                         static_cast<std::uint64_t>(col.weight)};
            const std::uint64_t wy[2] = {static_cast<std::uint64_t>(256 - row.weight),
                                         static_cast<std::uint64_t>(row.weight)};
            const std::uint32_t a0 = p[0] >> 24;
            if (a0 != 0 && a0 == p[1] >> 24 && a0 == p[2] >> 24 && a0 == p[3] >> 24) {
                // One alpha for all four: it cancels out of the weighted mean, which is then
                // (sum + 2^15) / 2^16 exactly, with no division.
                std::uint32_t px = a0 << 24;
                for (int c = 0; c < 3; ++c) {
                    std::uint64_t sum = 0;
                    for (int k = 0; k < 4; ++k) sum += wx[k & 1] * wy[k >> 1] * ((p[k] >> (8 * c)) & 0xff);
                    px |= static_cast<std::uint32_t>((sum + 32768) >> 16) << (8 * c);
                }
                to[i] = px;
                continue;
            }
            // Colours are weighted by alpha as well, so the hidden colour of a clear texel does
            // not bleed into the edge. Halfway between solid red and a clear black texel, alpha is
            // (32768 * 255 + 32768) >> 16 = 128, while red is divided by that same alpha sum and
            // stays 255.
            std::uint64_t alpha = 0, channel[3] = {};
            for (int k = 0; k < 4; ++k) {
                const std::uint64_t weight = wx[k & 1] * wy[k >> 1] * (p[k] >> 24);
                alpha += weight;
                for (int c = 0; c < 3; ++c) channel[c] += weight * ((p[k] >> (8 * c)) & 0xff);
            }
            std::uint32_t px = static_cast<std::uint32_t>((alpha + 32768) >> 16) << 24;
            // With no visible texel among the four, the pixel stays 0 and the division by zero is
            // avoided.
            if (alpha > 0) {
                // alpha <= 2^16 * 255 and each channel <= 255 * alpha: the sums fit 32 bits,
                // whose division is the cheaper one.
                const auto a32 = static_cast<std::uint32_t>(alpha);
                // Half the divisor is added to round to the nearest value. Even the largest case,
                // 4261478400 + 8355840, stays below 2^32.
                for (int c = 0; c < 3; ++c)
                    px |= (static_cast<std::uint32_t>(channel[c]) + a32 / 2) / a32 << (8 * c);
            }
            to[i] = px;
        }
    }
}
}  // namespace pixels

}  // namespace engine
