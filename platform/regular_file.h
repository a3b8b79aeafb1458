// Whether a path names a regular file once its links are followed. A named pipe, a socket or a
// device file blocks whoever opens or reads it, and the system loader opens and reads what it
// is given: such a file is refused before anything opens it.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Why the file (a path in the file system's encoding) is no regular file, in the program's own
// words in the code page; nothing for a regular file, and for a path that cannot be looked at
// (missing, a dangling link), which whoever opens it reports in the system's words.
std::optional<std::string> NotRegularFileReason(const std::string& nativePath);

}  // namespace platform
