// Reading files as the IDE's texts: the data files, and the cut a loaded document gets. What a
// save writes is text_to_write.h.
#pragma once

#include <string>
#include <string_view>

// The file's bytes as text: those before the first NUL byte (all of them when there is none).
std::string_view TextBeforeNul(std::string_view bytes);
// The whole file up to its first NUL byte; the empty text when it is missing or unreadable.
std::string ReadTextFile(const std::string& path);
