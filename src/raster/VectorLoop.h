#pragma once

// Marks a function holding a pixel loop the compiler turns into vector code. On x86-64 it
// is built twice, for SSE2 and for AVX2, and the program takes the AVX2 copy where the
// processor has it. Besides doing eight pixels at a time, the AVX2 copy keeps clear of a
// large slowdown of SSE instructions that run while the upper halves of the wide vector
// registers hold data: the C library's own memcpy can leave them so.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__)
#define TARNWICK_VECTOR_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define TARNWICK_VECTOR_LOOP
#endif
