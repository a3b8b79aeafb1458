/*
 * Parses a plugin's answer into rows of two fields and reads line numbers that may use full-width
 * digits and blanks. It also turns a build's printed output into decisions: whether to run the
 * program, and what a build step came to.
 */
#include "ide/build_answer.h"

#include "ide/ini_values.h"
#include "platform/ansi_text.h"
#include "plugins/contract/plugin_contract.h"

namespace {

using plugin_contract::kAnswerFieldSeparator;
using plugin_contract::kAnswerRowEnd;
constexpr std::string_view kMissingNewlineWarning = "no newline at end of file";
constexpr std::string_view kFullWidthBlank = "\xA1\xA1";
// Full-width digits are A3 B0 to A3 B9.
constexpr char kFullWidthDigitLead = '\xA3';
constexpr unsigned char kFullWidthZeroTrail = 0xB0;

bool IsFullWidthDigitTrail(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= kFullWidthZeroTrail && value < kFullWidthZeroTrail + 10;
}

// Running is allowed when nothing was printed, when the output holds the missing-newline warning
// anywhere (even beside other text), or when it holds only ASCII and full-width blanks.
bool PrintedNothingThatForbidsRunning(const std::optional<std::string>& printed) {
  if (!printed) return true;
  if (printed->find(kMissingNewlineWarning) != std::string::npos) return true;
  const std::string withoutBlanks =
      platform::AnsiReplaceAll(platform::AnsiReplaceAll(*printed, " ", ""), kFullWidthBlank, "");
  return withoutBlanks.empty();
}

}  // namespace

// A line with no separator is skipped; with several separators only the last one splits, so the
// first field keeps the earlier ones.
std::vector<AnswerRow> AnswerRows(std::string_view answer) {
  std::vector<AnswerRow> rows;
  for (const std::string_view line : platform::AnsiSplit(answer, kAnswerRowEnd)) {
    const std::size_t lastSeparator = platform::AnsiFindLast(line, kAnswerFieldSeparator);
    if (lastSeparator == std::string_view::npos) continue;
    rows.push_back({line.substr(0, lastSeparator), line.substr(lastSeparator + kAnswerFieldSeparator.size())});
  }
  return rows;
}

int LineNumberValue(std::string_view field) {
  std::string ascii;
  for (const std::string_view character : platform::AnsiCharacters(field)) {
    if (character == kFullWidthBlank) {
      ascii += ' ';
    } else if (character.size() == 2 && character[0] == kFullWidthDigitLead && IsFullWidthDigitTrail(character[1])) {
      // A trail byte of 0xB3 gives '0' + (0xB3 - 0xB0), that is '3'.
      ascii += static_cast<char>('0' + (static_cast<unsigned char>(character[1]) - kFullWidthZeroTrail));
    } else {
      ascii += character;
    }
  }
  return DecimalTextValue(ascii);
}

// One-based line numbers become zero-based: 1 gives 0, and zero or a negative number gives -1.
int EditorLineOf(int lineNumber) { return lineNumber > 0 ? lineNumber - 1 : -1; }

std::string WithoutSourcePath(const std::string& output, const std::string& sourcePath) {
  return sourcePath.empty() ? output : platform::AnsiReplaceAll(output, sourcePath, "");
}

bool HoldsMessages(std::string_view output) { return output.find_first_not_of(" \t\r\n") != std::string_view::npos; }

RunDecision DecideRun(const std::optional<std::string>& printed, bool programMade) {
  // Output that forbids running counts as warnings when a program was still made, and as errors
  // when none was.
  if (!PrintedNothingThatForbidsRunning(printed)) return programMade ? RunDecision::NotRunWarnings : RunDecision::NotRunErrors;
  return programMade ? RunDecision::Run : RunDecision::NotRunNoProgram;
}

StepOutcome DecideStep(const std::optional<std::string>& printed, bool made) {
  if (made) return StepOutcome::Made;
  return printed && HoldsMessages(*printed) ? StepOutcome::FailedWithMessages : StepOutcome::FailedSilently;
}
