#include "ide/plugin_info_text.h"

#include "platform/ansi_text.h"
#include "plugins/contract/plugin_contract.h"

namespace {

using plugin_contract::kInfoFieldSeparator;
constexpr std::string_view kMenuEntrySeparator = "/*/";
constexpr std::string_view kMenuKind = "menu";

std::string FunctionNameOf(std::string_view entry) {
  const std::size_t open = platform::AnsiFind(entry, "(");
  // With no "(" the name is empty, though such an entry has already failed the kind check, since
  // TextBetween finds no "(".
  return open == std::string_view::npos ? std::string() : std::string(entry.substr(0, open));
}

// The split leaves out an empty piece after the last separator; as a field it counts, so that
// an info text ending in the separator has six fields, the last an empty menu list.
std::vector<std::string_view> FieldsOf(std::string_view text) {
  std::vector<std::string_view> fields = platform::AnsiSplit(text, kInfoFieldSeparator);
  const std::size_t last = platform::AnsiFindLast(text, kInfoFieldSeparator);
  if (last != std::string_view::npos && last + kInfoFieldSeparator.size() == text.size()) fields.emplace_back();
  return fields;
}

}  // namespace

std::optional<PluginInfo> ParsePluginInfoText(std::string_view text) {
  const std::vector<std::string_view> fields = FieldsOf(text);
  // Fewer than six fields rejects the text; field 4 and any field past the sixth are left out.
  if (fields.size() < 6) return std::nullopt;
  return PluginInfo{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
                    std::string(fields[5])};
}

std::vector<PluginMenuEntry> PluginMenuEntriesOf(std::string_view menuList, const std::string& dllFile) {
  std::vector<PluginMenuEntry> entries;
  for (std::string_view entry : platform::AnsiSplit(menuList, kMenuEntrySeparator)) {
    // The kind runs from the first "(" to the next "|"; anything else, including a missing
    // bracket, skips the entry.
    if (TextBetween(entry, "(", "|") != kMenuKind) continue;
    entries.push_back({TextBetween(entry, "|", ")"), dllFile, FunctionNameOf(entry)});
  }
  return entries;
}

std::string TextBetween(std::string_view text, std::string_view start, std::string_view end) {
  const std::size_t startAt = platform::AnsiFind(text, start);
  if (startAt == std::string_view::npos) return {};
  const std::size_t from = startAt + start.size();
  // End is searched only after start, so in "(menu|Go)" the ")" found is the one past "|"; either
  // marker missing gives an empty string.
  const std::size_t endAt = platform::AnsiFind(text, end, from);
  if (endAt == std::string_view::npos) return {};
  return std::string(text.substr(from, endAt - from));
}
