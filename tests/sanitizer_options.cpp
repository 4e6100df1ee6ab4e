// What every test program asks of the sanitizers' runtime, so that a test run by hand behaves as it does
// under `ctest --preset sanitize`, whose ASAN_OPTIONS say the same.
//
// intercept_tls_get_addr=0: GCC 12's runtime watches __tls_get_addr to note where each thread's block of a
// dlopen'd module's TLS lies, and the leak check at exit scans those ranges. For a block that is neither its
// last memalign nor in static TLS, it guesses glibc 2.19's layout: if the block starts 16 bytes past a page
// boundary, it takes the 16 bytes before it for a {size, start} header. glibc 2.25 and later allocate the
// block with a plain malloc, so those bytes are ASan's own chunk header, the range noted is nonsense
// (0x1789-0x180000288b), and the leak check crashes on it ("Tracer caught signal 11"). The graphics driver's
// libLLVM-15.so.1 has 24 bytes of TLS, and whether its block lands there depends on the heap's layout, so it
// fails on some machines only. The leak check loses nothing by it: those blocks are heap chunks that ld.so
// allocated, which it counts as live (and a new thread's are reached through its DTV besides). leak_check.cpp
// shows that leaks are still reported.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
