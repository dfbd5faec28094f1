#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property: say which and stop, so libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition, what)                                      \
    do {                                                                 \
        if (!(condition)) {                                              \
            std::fprintf(stderr, "property broken: %s (%s)\n", what, #condition); \
            std::abort();                                                \
        }                                                                \
    } while (0)
