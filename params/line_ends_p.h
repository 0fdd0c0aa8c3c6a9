#pragma once

// Inside the parameter core only: where a line of a parameter file ends. A line ends at a CR,
// at a LF, or at a CR LF pair, whose LF belongs to the CR's line end; so no line holds either.

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmor {

inline bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The first CR or LF in [from, to), or `to` when there is none. The readers scan every line of
// a file once per lookup, so the scan goes sixteen bytes at a time where the machine can.
inline const char* FindLineEnd(const char* from, const char* to) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (to - from >= 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const auto hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
    if (hits != 0) return from + std::countr_zero(hits);
    from += 16;
  }
#endif
  while (from != to && !IsLineEnd(*from)) ++from;
  return from;
}

}  // namespace velmor
