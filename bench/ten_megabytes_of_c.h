// A big source file for the benchmarks.
#pragma once

#include <string>

// Lines of C as a learner writes them, Chinese comments and texts among them, to 10 MB, in the
// code page. The name's suffix, repeated in every function's name, makes texts that differ.
inline std::string TenMegabytesOfC(const std::string& nameSuffix = std::string()) {
  const std::string lines = "int main" + nameSuffix +
                            "()\r\n{\r\n    int count = 0;  // 计数\r\n    printf(\"次数：%d\\n\", count);\r\n}\r\n";
  constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;
  std::string text;
  text.reserve(kTenMegabytes + lines.size());
  while (text.size() < kTenMegabytes) text += lines;
  return text;
}
