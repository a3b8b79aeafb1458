// Trying a library in a short-lived process of our own before this process loads it. A library
// whose headers the loader misreads, or whose start-up or clean-up code crashes or never ends,
// then takes only that process with it, and this one says why it does not load it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The program that tries a library, in the file system's encoding, and the functions it looks
// up once the library is loaded (those this program will bind). Run as PROGRAM PATH NAME..., it
// loads the library, looks each name up, frees the library, tells its verdict on descriptor
// kLibraryProbeVerdictFd and ends. An empty program (the default) tries nothing.
void SetLibraryProbe(std::string nativeProgram, std::vector<std::string> functionNames);

// Why the library (a path in the file system's encoding, with a folder) must not be loaded
// here, in the code page; nothing when it may, also when the loader refused it calmly in the
// trial: the load here then fails the same way and says why in the loader's words. A trial that
// runs for more than a few seconds is ended. A verdict holds while the file keeps its path,
// size, modification time and inode, so each file is tried once while it stays as it was.
std::optional<std::string> LibraryProbeRefusal(const std::string& nativePath);

// What the trying program and this side agree on: the descriptor of the verdict and its bytes.
inline constexpr int kLibraryProbeVerdictFd = 3;
inline constexpr char kLibraryProbeLoaded = 'L';   // loaded, looked up and freed: exit code 0
inline constexpr char kLibraryProbeRefused = 'R';  // the loader refused it calmly: exit code 1

}  // namespace platform
