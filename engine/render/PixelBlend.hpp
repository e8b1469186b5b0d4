#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The pixel arithmetic of Renderer2D. Words are 0xAARRGGBB with premultiplied alpha. Two channels
// are worked on at once in the halves of a 32-bit word (red and blue, alpha and green), and on
// x86-64 the loops over rows blend four pixels at a time with SSE2.
namespace engine::pixel {

// c * f / 255, rounded, for one 8-bit channel.
inline std::uint32_t mul255(std::uint32_t c, std::uint32_t f) {
    const std::uint32_t t = c * f + 128u;
    return (t + (t >> 8)) >> 8;
}

// x * f / 255, rounded, for both 8-bit channels held in bits 0-7 and 16-23 of `pair`.
inline std::uint32_t scalePair(std::uint32_t pair, std::uint32_t f) {
    std::uint32_t t = pair * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Every channel times f / 255 (f in 0..255).
inline std::uint32_t scale(std::uint32_t p, std::uint32_t f) {
    return scalePair(p & 0x00ff00ffu, f) | (scalePair((p >> 8) & 0x00ff00ffu, f) << 8);
}

// One premultiplied pixel over another.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    return src + scale(dst, 255u - (src >> 24));
}

// Straight-alpha channels (0..255) as a premultiplied word.
inline std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                   std::uint32_t a) {
    return (a << 24) | (mul255(r, a) << 16) | (mul255(g, a) << 8) | mul255(b, a);
}

// A whole frame: far larger than the caches, so written past them.
inline void fillFrame(std::uint32_t* dst, std::size_t count, std::uint32_t value) {
    std::size_t i = 0;
#if defined(__SSE2__)
    while (i < count && (reinterpret_cast<std::uintptr_t>(dst + i) & 15u) != 0) dst[i++] = value;
    const __m128i v = _mm_set1_epi32(int(value));
    for (; i + 4 <= count; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), v);
    _mm_sfence();
#endif
    for (; i < count; ++i) dst[i] = value;
}

inline void fillSpan(std::uint32_t* dst, int count, std::uint32_t src) {
    for (int i = 0; i < count; ++i) dst[i] = src;
}

#if defined(__SSE2__)
namespace sse {

// dst * (255 - alpha(src)) / 255 + src for four pixels, 16 bits a channel.
inline __m128i over4(__m128i dst, __m128i src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const auto keepOf = [&](__m128i s16) {
        return _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff));
    };
    const auto scaled = [&](__m128i d16, __m128i keep) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, keep), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i low = scaled(_mm_unpacklo_epi8(dst, zero), keepOf(_mm_unpacklo_epi8(src, zero)));
    const __m128i high = scaled(_mm_unpackhi_epi8(dst, zero), keepOf(_mm_unpackhi_epi8(src, zero)));
    return _mm_add_epi8(_mm_packus_epi16(low, high), src);
}

inline __m128i load(const std::uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void store(std::uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

}  // namespace sse
#endif

inline void blendSpan(std::uint32_t* dst, int count, std::uint32_t src) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(int(src));
    for (; i + 4 <= count; i += 4) sse::store(dst + i, sse::over4(sse::load(dst + i), s));
#endif
    const std::uint32_t keep = 255u - (src >> 24);
    for (; i < count; ++i) dst[i] = src + scale(dst[i], keep);
}

// A run of one colour: written when opaque, blended otherwise.
inline void paintSpan(std::uint32_t* dst, int count, std::uint32_t src) {
    if (count <= 0) return;
    if ((src >> 24) == 255) {
        fillSpan(dst, count, src);
    } else {
        blendSpan(dst, count, src);
    }
}

inline void blendRow(std::uint32_t* dst, const std::uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(int(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = sse::load(src + i);
        const __m128i a = _mm_and_si128(s, alphas);
        // Sprites are mostly clear or solid: those pixels need no arithmetic.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
        if (clear == 0xffff) continue;
        if (clear == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xffff) {
            sse::store(dst + i, s);
            continue;
        }
        sse::store(dst + i, sse::over4(sse::load(dst + i), s));
    }
#endif
    for (; i < count; ++i) dst[i] = over(dst[i], src[i]);
}

// The same, reading the source from right to left (a mirrored sprite); `src` is the rightmost.
inline void blendRowReversed(std::uint32_t* dst, const std::uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) dst[i] = over(dst[i], src[-i]);
}

// Multiplies each channel of a premultiplied pixel by its own factor (0..255): a colour tint
// whose factors already include the tint's alpha.
struct Tint {
    std::uint32_t a = 255;
    std::uint32_t r = 255;
    std::uint32_t g = 255;
    std::uint32_t b = 255;

    bool identity() const { return a == 255 && r == 255 && g == 255 && b == 255; }
    bool grey() const { return r == a && g == a && b == a; }
    std::uint32_t apply(std::uint32_t p) const {
        return (mul255(p >> 24, a) << 24) | (mul255((p >> 16) & 0xffu, r) << 16) |
               (mul255((p >> 8) & 0xffu, g) << 8) | mul255(p & 0xffu, b);
    }
};

inline void blendRowTinted(std::uint32_t* dst, const std::uint32_t* src, int step, int count,
                           const Tint& tint) {
    if (tint.grey()) {
        for (int i = 0; i < count; ++i) dst[i] = over(dst[i], scale(src[i * step], tint.a));
    } else {
        for (int i = 0; i < count; ++i) dst[i] = over(dst[i], tint.apply(src[i * step]));
    }
}

}  // namespace engine::pixel
