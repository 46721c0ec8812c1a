/* Preloaded into the game or the reference window by bench/compare, it measures both the same
 * way from outside: the monotonic time of the first presented frame, and between two chosen
 * frames of the program's loop the process's CPU time, the wall time, every heap allocation of
 * any thread (the GL driver's included) and how many frames were presented. A frame of the
 * loop ends where its event poll finds the queue empty (both programs drain it once a frame);
 * a presented frame is a swap, and a program may leave out the swap of a frame that changes
 * nothing. Settings and results go through the environment and one file:
 *   PROBE_OUT=FILE  PROBE_FROM=K1  PROBE_TO=K2   (loop frames, counted from 1) */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static atomic_long allocations;
static atomic_int counting;

void* malloc(size_t n) {
    if (atomic_load_explicit(&counting, memory_order_relaxed))
        atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    if (atomic_load_explicit(&counting, memory_order_relaxed))
        atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    if (atomic_load_explicit(&counting, memory_order_relaxed))
        atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
    if (atomic_load_explicit(&counting, memory_order_relaxed))
        atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
    return memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
    void* p = memalign(align, n);
    if (!p) return 12; /* ENOMEM */
    *out = p;
    return 0;
}

static double Seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static long swaps, swapsFrom, frames, from = -1, to = -1;
static double wallFrom, cpuFrom;

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    ++swaps;
    const char* path = getenv("PROBE_OUT");
    if (!path || swaps != 1) return;
    FILE* out = fopen(path, "a");
    if (out) {
        fprintf(out, "first %.6f\n", Seconds(CLOCK_MONOTONIC));
        fclose(out);
    }
}

static void FrameEnded(void) {
    if (frames == 0) {
        const char* f = getenv("PROBE_FROM");
        const char* t = getenv("PROBE_TO");
        from = f ? atol(f) : -1;
        to = t ? atol(t) : -1;
    }
    ++frames;
    const char* path = getenv("PROBE_OUT");
    if (!path) return;
    if (frames == from) {
        wallFrom = Seconds(CLOCK_MONOTONIC);
        cpuFrom = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        swapsFrom = swaps;
        atomic_store(&allocations, 0);
        atomic_store(&counting, 1);
    } else if (frames == to && from > 0) {
        atomic_store(&counting, 0);
        const long n = atomic_load(&allocations);
        FILE* out = fopen(path, "a");
        if (out) {
            fprintf(out, "frames %ld\ncpu %.6f\nwall %.6f\nallocations %ld\npresented %ld\n",
                    to - from, Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuFrom,
                    Seconds(CLOCK_MONOTONIC) - wallFrom, n, swaps - swapsFrom);
            fclose(out);
        }
    }
}

int SDL_PollEvent(void* event) {
    static int (*real)(void*);
    if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_PollEvent");
    const int got = real(event);
    if (!got) FrameEnded();
    return got;
}
