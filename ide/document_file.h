// The document's file as it was on disk when it was last loaded or saved here, so that a save
// can tell whether another program has changed it since.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

// The file at `path` as holding `bytes`, with its stamp (nothing when it is missing) taken just
// after they were written to it, or just before they were read from it, so that a change made
// during the read shows as one.
void RememberDocumentFile(const std::string& path, const std::optional<platform::FileStamp>& stamp,
                          std::string_view bytes);
// True when the file at `path` holds other bytes than were last loaded from it or saved to it
// here, or exists where nothing is remembered of it. Only a file whose stamp differs is read;
// one whose bytes are the same takes its new stamp quietly (a touch, a copy of the same text).
// A file that has gone is no change: writing it anew loses nothing.
bool ChangedOnDisk(const std::string& path);
// Forgets the document file's state on disk.
void ResetDocumentFile();
