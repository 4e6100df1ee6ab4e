/*
 * Passes allScenes() to the window loop and exits with its result.
 */
#include "app/catalogue.h"
#include "engine/platform/main_loop.h"

int main() {
    return thistlecap::runInWindow("Thistlecap", thistlecap::allScenes());
}
