#include "ide/document_file.h"

#include <functional>

namespace {

// Bytes are remembered by their size and a 64-bit hash: other bytes of the same size that
// hash alike are a chance of one in 2^64, and no copy of a big file is kept.
struct Fingerprint {
  std::size_t size = 0;
  std::size_t hash = 0;
  bool operator==(const Fingerprint&) const = default;
};

Fingerprint FingerprintOf(std::string_view bytes) { return {bytes.size(), std::hash<std::string_view>{}(bytes)}; }

struct DocumentFileState {
  std::string path;
  // Nothing when the file was missing.
  std::optional<platform::FileStamp> stamp;
  // What was read from it (nothing, when it was missing) or written to it.
  Fingerprint bytes;
};

DocumentFileState DocumentFile;

}  // namespace

void RememberDocumentFile(const std::string& path, const std::optional<platform::FileStamp>& stamp,
                          std::string_view bytes) {
  DocumentFile = {path, stamp, FingerprintOf(bytes)};
}

bool ChangedOnDisk(const std::string& path) {
  const std::optional<platform::FileStamp> now = platform::StampOf(path);
  if (!now) return false;
  if (DocumentFile.path != path) return true;
  if (now == DocumentFile.stamp) return false;
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes || FingerprintOf(*bytes) != DocumentFile.bytes) return true;
  DocumentFile.stamp = now;
  return false;
}

void ResetDocumentFile() { DocumentFile = {}; }
