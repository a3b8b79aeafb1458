// tavo-plugin-probe PATH NAME...: loads the library at PATH, looks up each NAME, frees it and
// tells how that went (platform/library_probe.h). Whatever the library's own code does to this
// process ends only this process; the program that started it reads the end.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

#include "platform/library_probe.h"

namespace {

void Tell(char verdict) {
  while (::write(platform::kLibraryProbeVerdictFd, &verdict, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace

// In a build with AddressSanitizer its handlers would turn a crash of the library into a report
// and exit code 1; the signal itself is what the program that started this one reads.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Tell(platform::kLibraryProbeRefused);
    return 1;
  }
  for (int name = 2; name < argc; ++name) ::dlsym(library, argv[name]);
  ::dlclose(library);
  // Told before the end: what the library leaves to run at the end still runs, and a crash
  // there is seen in how this process ends.
  Tell(platform::kLibraryProbeLoaded);
  return 0;
}
