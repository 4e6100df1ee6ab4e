// Proves that the sanitize preset checks for leaks, and that the check sees what the graphics driver keeps in
// dynamic TLS. CTest expects the leak report at exit to name only the 123 bytes lost here on purpose, not the
// 1000 that a thread keeps in a dlopen'd module's thread-local; and to be made at all, although that
// thread-local lies where GCC 12's runtime would misread it and crash (see sanitizer_options.cpp).

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

int main(int argc, char** argv) {
    void* module = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    if (!module) {
        std::fprintf(stderr, "leak_check: %s\n", argc == 2 ? dlerror() : "give the module's path");
        return 2;
    }
    const auto keepIfAtPageOffset16 = reinterpret_cast<bool (*)()>(dlsym(module, "keepIfAtPageOffset16"));

    // Each new thread's block of the module's TLS lies further into the heap, until one starts at page
    // offset 16. That thread lives on through the leak check.
    bool kept = false;
    for (int tries = 0; tries < 10000 && !kept; ++tries) {
        std::promise<bool> answer;
        std::future<bool> answered = answer.get_future();
        std::thread thread([answer = std::move(answer), keepIfAtPageOffset16]() mutable {
            const bool keeps = keepIfAtPageOffset16();
            answer.set_value(keeps);
            while (keeps)
                pause();
        });
        kept = answered.get();
        kept ? thread.detach() : thread.join();
    }
    if (!kept) {
        std::fprintf(stderr, "leak_check: no thread's block of the module's TLS started at page offset 16\n");
        return 1;
    }

    // Lost by a thread that has ended, so that no stack or register still holds it.
    std::thread([] {
        [[maybe_unused]] void* volatile lost = std::malloc(123);
        lost = nullptr;
    }).join();
    std::fprintf(stderr,
                 "leak_check: a thread keeps 1000 bytes in TLS at page offset 16, and 123 bytes are lost\n");
    return 0;
}
