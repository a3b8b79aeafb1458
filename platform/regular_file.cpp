#include "platform/regular_file.h"

#include "platform/code_page.h"

namespace platform {

std::optional<std::string> NotRegularFileReason(const std::string& nativePath) {
  struct stat status {};
  if (::stat(nativePath.c_str(), &status) != 0) return std::nullopt;
  return NotRegularFileReason(status);
}

std::optional<std::string> NotRegularFileReason(const struct stat& status) {
  const auto said = [](const char* kind) { return NativeToAnsi(std::string("不是普通文件，而是") + kind + "，不能载入"); };
  if (S_ISREG(status.st_mode)) return std::nullopt;
  if (S_ISDIR(status.st_mode)) return said("文件夹");
  if (S_ISFIFO(status.st_mode)) return said("命名管道");
  if (S_ISSOCK(status.st_mode)) return said("套接字");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return said("设备文件");
  return said("特殊文件");
}

}  // namespace platform
