/*
 * Stats the path with links followed and turns any kind other than a regular file into a reason,
 * converted from the system's encoding to the code page; KindName yields nothing for a regular
 * file.
 */
#include "platform/regular_file.h"

#include <sys/stat.h>

#include "platform/code_page.h"

namespace platform {
namespace {

std::optional<std::string> KindName(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "文件夹";
  if (S_ISFIFO(mode)) return "命名管道";
  if (S_ISSOCK(mode)) return "套接字";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "设备文件";
  return "特殊文件";
}

}  // namespace

std::optional<std::string> NotRegularFileReason(const std::string& nativePath) {
  struct stat status {};
  // A failed stat (missing path, dangling link) yields no reason, leaving the report to whoever
  // opens the path.
  if (::stat(nativePath.c_str(), &status) != 0) return std::nullopt;
  const std::optional<std::string> kind = KindName(status.st_mode);
  if (!kind) return std::nullopt;
  return NativeToAnsi("不是普通文件，而是" + *kind + "，不能载入");
}

}  // namespace platform
