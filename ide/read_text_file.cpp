/*
 * Reads a file as text cut at its first NUL byte; a missing or unreadable file reads as empty.
 */
#include "ide/read_text_file.h"

#include "platform/file_system.h"

std::string_view TextBeforeNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

std::string ReadTextFile(const std::string& path) {
  return std::string(TextBeforeNul(platform::ReadWholeFile(path).value_or(std::string())));
}
