// MemoryBound: the most memory that a test lets a process of this build take, where it bounds what a program of ours
// takes. AddressSanitizer keeps what was freed for a while before it hands it out again, and shadows what is in use, so
// a sanitized program takes up to about twice as much for the same work.
#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_TESTS_UNDER_ADDRESS_SANITIZER
#endif
#endif

#ifdef QUORREL_TESTS_UNDER_ADDRESS_SANITIZER
inline constexpr bool kIsUnderAddressSanitizer = true;
inline constexpr std::size_t kSanitizedMemoryFactor = 2;
#else
inline constexpr bool kIsUnderAddressSanitizer = false;
inline constexpr std::size_t kSanitizedMemoryFactor = 1;
#endif

// `bytes` as a program of a release or dev build would take them.
constexpr std::size_t MemoryBound(std::size_t bytes) { return bytes * kSanitizedMemoryFactor; }
