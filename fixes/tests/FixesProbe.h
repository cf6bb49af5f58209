/*
 * Declares the same four functions under two prefixes, so that one test can call both libraries
 * without a name clash.
 */
#pragma once

// The probe functions of the two test libraries (FixesProbe.cpp built twice).

#include <cstdint>
#include <string>

// Keeps the probes exported even where a library is built with hidden symbols.
#define FIXES_PROBE_API __attribute__((visibility("default")))

#define FIXES_PROBE_DECLARE(name)                                                                            \
    FIXES_PROBE_API void name##Init();                                                                       \
    FIXES_PROBE_API bool name##IsInitialized();                                                              \
    FIXES_PROBE_API std::u16string name##BookTitle(std::int32_t index);                                      \
    FIXES_PROBE_API void name##SetBookTitle(std::int32_t index, const std::u16string &text);

FIXES_PROBE_DECLARE(ProbeA)
FIXES_PROBE_DECLARE(ProbeB)
