// The graphics driver keeps a little memory in its globals. Once it is unloaded nothing points at that
// memory, and the leak checker would report it. So under the sanitizer no library is unloaded, and no leak
// need be excused.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
