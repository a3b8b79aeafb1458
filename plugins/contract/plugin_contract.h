// The texts a plug-in and the environment exchange, written once for both sides: the bundled
// plug-in writes them, the environment reads them.
#pragma once

#include <string_view>

namespace plugin_contract {

// PluginIn's text: name, author, description, version, a field no one reads and the menu list,
// each followed by this separator (the last one may be left off).
inline constexpr std::string_view kInfoFieldSeparator = "/^\\";

// Analysis's answer: one row "MESSAGE^&/LINE" ended by CR LF per message, LINE counting from 1
// (0 or empty for a message without a line). A message may itself hold the separator: the line
// is the last field.
inline constexpr std::string_view kAnswerFieldSeparator = "^&/";
inline constexpr std::string_view kAnswerRowEnd = "\r\n";

}  // namespace plugin_contract
