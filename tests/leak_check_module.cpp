// For leak_check.cpp: a module with a thread-local, loaded with dlopen as the graphics driver is. Its 24
// bytes of TLS, as libLLVM-15.so.1 has, give each thread a block that glibc allocates with malloc.

#include <cstdint>
#include <cstdlib>

namespace {

struct Block {
    void* kept;
    char padding[16];
};

thread_local Block block;

} // namespace

/// If this thread's block starts 16 bytes past a page boundary, keeps 1000 bytes there, and nowhere else.
extern "C" bool keepIfAtPageOffset16() {
    if (reinterpret_cast<std::uintptr_t>(&block) % 4096 != 16)
        return false;
    block.kept = std::malloc(1000);
    return true;
}
