/*
 * Tests the platform's Windows-style code-page calls, the QString helpers built on them, and
 * Utf8ToCodePage. Each test walks a table of cases, labelled by name or SCOPED_TRACE. ToWide and
 * ToBytes make the usual two calls: the first, with a null buffer, asks for the size, and the
 * second fills a buffer of exactly that size. ThroughUtf16 chains them, UTF-8 to UTF-16 to the
 * ANSI page, and gives the reference bytes that Utf8ToCodePage must match case by case.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>
#include <tuple>

namespace {

using namespace std::string_literals;

using platform::CP_ACP;
using platform::CP_GBK;
using platform::CP_UTF8;

// "中文" in GBK and as UTF-16.
const std::string kGbkChinese = "\xD6\xD0\xCE\xC4";
const std::u16string kWideChinese = u"\u4E2D\u6587";

// With length -1 the size that comes back counts the terminator, so the string returned ends in
// u'\0'; that is why those expected values append one.
std::u16string ToWide(platform::UINT codePage, const std::string& bytes, int length) {
  const int needed =
      platform::MultiByteToWideChar(codePage, 0, bytes.c_str(), length, nullptr, 0);
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  const int written =
      platform::MultiByteToWideChar(codePage, 0, bytes.c_str(), length, wide.data(), needed);
  EXPECT_EQ(written, needed);
  return wide;
}

// Passes no default character and no flag, so a character the page lacks comes out as the call's
// own substitute, which the cases below show as '?'.
std::string ToBytes(platform::UINT codePage, const std::u16string& wide, int length) {
  const int needed =
      platform::WideCharToMultiByte(codePage, 0, wide.c_str(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(needed), '\0');
  const int written = platform::WideCharToMultiByte(codePage, 0, wide.c_str(), length,
                                                    bytes.data(), needed, nullptr, nullptr);
  EXPECT_EQ(written, needed);
  return bytes;
}

// length goes straight to the call: -1 reads up to the NUL, and a count reads exactly that many
// bytes, zero bytes included.
struct DecodeCase {
  const char* name;
  platform::UINT codePage;
  std::string bytes;
  int length;
  std::u16string expected;
};

TEST(MultiByteToWideChar, ConvertsAndReplacesInvalidInput) {
  // Bad input becomes U+FFFD, and the count differs by case: a truncated UTF-8 sequence gives one
  // replacement, while an encoded surrogate gives one for each of its three bytes.
  const DecodeCase cases[] = {
      {"gbk, terminator counted", CP_ACP, kGbkChinese, -1, kWideChinese + u'\0'},
      {"936 is the ANSI page", CP_GBK, kGbkChinese, -1, kWideChinese + u'\0'},
      {"counted length, no terminator", CP_ACP, kGbkChinese, 4, kWideChinese},
      {"counted length keeps zero bytes", CP_ACP, std::string("a\0b", 3), 3,
       std::u16string(u"a\0b", 3)},
      {"utf-8", CP_UTF8, "\xE4\xB8\xAD\xE6\x96\x87", -1, kWideChinese + u'\0'},
      {"gbk lead byte before the terminator", CP_ACP, "a\x81", -1, std::u16string(u"a\uFFFD\0", 3)},
      {"gbk lead byte at the end of a counted text", CP_ACP, "a\x81", 2, u"a\uFFFD"},
      {"gbk 0x80 is the euro sign", CP_ACP, "\x80", 1, u"\u20AC"},
      {"utf-8 stray continuation byte", CP_UTF8, "a\x80z", 3, u"a\uFFFDz"},
      {"utf-8 truncated sequence", CP_UTF8, "a\xE4\xB8", 3, u"a\uFFFD"},
      {"utf-8 encoded surrogate", CP_UTF8, "\xED\xA0\x80", 3, u"\uFFFD\uFFFD\uFFFD"},
      {"gbk and ASCII in turn", CP_ACP, "a\xD6\xD0" "b\xCE\xC4" "c", 7, u"a\u4E2Db\u6587c"},
      {"gbk trail byte below 0x80", CP_ACP, "\x81\x40@", 3, u"\u4E02@"},
      {"gbk invalid byte before ASCII", CP_ACP, "\xFF" "ab", 3, u"\uFFFDab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToWide(c.codePage, c.bytes, c.length), c.expected) << c.name;
  }
}

struct EncodeCase {
  const char* name;
  platform::UINT codePage;
  std::u16string wide;
  int length;
  std::string expected;
};

// Lengths count UTF-16 units, so one astral character is 2 and "a\U0001F600b" is 4. GBK turns the
// pair into a single '?', making "a?b".
TEST(WideCharToMultiByte, ConvertsAndReplacesWhatTheTargetCannotHold) {
  const EncodeCase cases[] = {
      {"gbk, terminator counted", CP_ACP, kWideChinese, -1, kGbkChinese + '\0'},
      {"counted length", CP_GBK, kWideChinese, 2, kGbkChinese},
      {"utf-8", CP_UTF8, kWideChinese, 2, "\xE4\xB8\xAD\xE6\x96\x87"},
      {"utf-8 astral character", CP_UTF8, u"\U0001F600", 2, "\xF0\x9F\x98\x80"},
      {"gbk cannot hold an astral character", CP_ACP, u"a\U0001F600b", 4, "a?b"},
      {"gbk cannot hold Thai", CP_ACP, u"\u0E01", 1, "?"},
      {"gbk lone low surrogate", CP_ACP, std::u16string(u"a\xDC00z", 3), 3, "a?z"},
      {"gbk lone high surrogate at the end", CP_ACP, std::u16string(u"a\xD800", 2), 2, "a?"},
      {"utf-8 lone surrogate", CP_UTF8, std::u16string(u"a\xD800z", 3), 3, "a\xEF\xBF\xBDz"},
      {"gbk and ASCII in turn", CP_ACP, u"a\u4E2Db\u6587c", 5, "a\xD6\xD0" "b\xCE\xC4" "c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToBytes(c.codePage, c.wide, c.length), c.expected) << c.name;
  }
}

// A buffer that is too small gives 0, not a partial count, and 0 always means failure.
TEST(CodePageCalls, FollowTheWindowsBufferRules) {
  char16_t wide[8] = {};
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, "abc", -1, wide, 3), 0) << "too small";
  // Exact fit: "abc" plus its terminator is 4 units, the same size the null-buffer query gave.
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, "abc", -1, wide, 4), 4) << "exact fit";
  EXPECT_EQ(std::u16string(wide), u"abc");
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, nullptr, -1, nullptr, 0), 0) << "null text";
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, "abc", 0, nullptr, 0), 0) << "length 0";
  // -1 is the only negative length accepted, so -2 fails.
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, "abc", -2, nullptr, 0), 0);
  // A nonzero size with a null buffer is refused, not taken as a size query.
  EXPECT_EQ(platform::MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 4), 0) << "no buffer";
  EXPECT_EQ(platform::MultiByteToWideChar(1252, 0, "abc", -1, nullptr, 0), 0) << "unknown page";

  char bytes[8] = {};
  // One Chinese character takes 2 GBK bytes plus the terminator, 3 in all, so the 2-byte buffer on
  // the next line fails.
  EXPECT_EQ(platform::WideCharToMultiByte(CP_ACP, 0, u"\u4E2D", -1, nullptr, 0, nullptr, nullptr), 3);
  EXPECT_EQ(platform::WideCharToMultiByte(CP_ACP, 0, u"\u4E2D", -1, bytes, 2, nullptr, nullptr), 0);
  EXPECT_EQ(platform::WideCharToMultiByte(CP_ACP, 0, nullptr, -1, nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(platform::WideCharToMultiByte(CP_ACP, 0, u"a", 0, nullptr, 0, nullptr, nullptr), 0);
}

TEST(WideCharToMultiByte, ReportsAndUsesTheDefaultCharacter) {
  char bytes[8] = {};
  // Starts at -1, neither true nor false, so each check sees a value the call wrote.
  platform::BOOL usedDefault = -1;
  EXPECT_EQ(platform::WideCharToMultiByte(CP_ACP, 0, u"a\u0E01", 2, bytes, 8, "#", &usedDefault), 2);
  EXPECT_EQ(std::string(bytes, 2), "a#");
  EXPECT_TRUE(usedDefault);
  // Without a default character, plain ASCII still reports that no substitute was used.
  EXPECT_EQ(platform::WideCharToMultiByte(CP_ACP, 0, u"ab", 2, bytes, 8, nullptr, &usedDefault), 2);
  EXPECT_FALSE(usedDefault);
  // UTF-8 has no default character: asking for one fails as on Windows.
  EXPECT_EQ(platform::WideCharToMultiByte(CP_UTF8, 0, u"ab", 2, bytes, 8, nullptr, &usedDefault), 0);
}

TEST(AnsiQString, ConvertsBothWays) {
  const QString chinese = QString::fromUtf16(kWideChinese.data(), 2);
  EXPECT_EQ(platform::AnsiToQString(kGbkChinese), chinese);
  EXPECT_EQ(platform::QStringToAnsi(chinese), kGbkChinese);
  EXPECT_EQ(platform::AnsiToQString("信息："), QString::fromUtf16(u"信息："));  // GBK literal
  EXPECT_TRUE(platform::AnsiToQString("").isEmpty());
  EXPECT_EQ(platform::QStringToAnsi(QString()), "");
  // The std::string carries its length, so the NUL between 'a' and 'b' survives: 3 characters, not
  // 1.
  EXPECT_EQ(platform::AnsiToQString(std::string("a\0b", 3)).size(), 3) << "zero bytes kept";
  EXPECT_EQ(platform::QStringToAnsi(QString::fromUtf16(u"x\u0E01")), "x?");
}

// What the two Windows calls make of UTF-8 on their way through UTF-16, up to the first NUL.
std::string ThroughUtf16(const std::string& utf8) {
  // c_str() cuts at the first NUL, so "a\0b" gives just "a", as Utf8ToCodePage's bytes do.
  const std::string text = utf8.c_str();
  // Returns early because a zero length is a failure under the buffer rules, not an empty result.
  if (text.empty()) return text;
  const std::u16string wide = ToWide(CP_UTF8, text, static_cast<int>(text.size()));
  return ToBytes(CP_ACP, wide, static_cast<int>(wide.size()));
}

// One pass makes the bytes that the trip through UTF-16 makes, and names the first character the
// code page lacks; offsets count UTF-8 bytes, so the editor's position of the character follows.
TEST(Utf8ToCodePage, MakesTheBytesOfTheTripThroughUtf16AndNamesTheFirstLackingCharacter) {
  struct Case {
    std::string utf8;
    std::string bytes;
    // The offset counts UTF-8 bytes into the input; codePoint is the character, or U+FFFD for
    // bytes that are not UTF-8.
    std::optional<std::pair<std::size_t, char32_t>> lacking;
  };
  // Worked offset: in "a" + a 3-byte Chinese character + the check mark, the check mark starts at
  // 1 + 3 = 4. In the last case the bytes stop at the NUL, but the search goes on: 'a' (1) + NUL
  // (1) + a 3-byte character puts U+00A0 at 5.
  const Case cases[] = {
      {"", "", std::nullopt},
      {"int a;\r\n", "int a;\r\n", std::nullopt},
      {"\xE4\xB8\xAD\xE6\x96\x87", kGbkChinese, std::nullopt},
      {"\xC2\xA0", "?", {{0, 0xA0}}},
      {"a\xE4\xB8\xAD\xE2\x9C\x93\xC2\xA0", "a\xD6\xD0??", {{4, 0x2713}}},  // after a Chinese character
      {"x\xF0\x9F\x98\x80y", "x?y", {{1, 0x1F600}}},
      {"ab\xFF", "ab?", {{2, 0xFFFD}}},                                       // no UTF-8
      {"ab\xE4\xB8", "ab?", {{2, 0xFFFD}}},                                  // cut inside a character
      {"\xE4\xB8x\xE4\xB8\xE4\xB8\xAD", "?x??\xD6\xD0", {{0, 0xFFFD}}},  // cut, then a stray lead byte
      {"\xED\xA0\x80\xC0\xAF", "?????", {{0, 0xFFFD}}},                    // a surrogate, an overlong form
      {"a\0b"s, "a", std::nullopt},                                          // the bytes end at a NUL
      {"a\0\xE4\xB8\xAD\xC2\xA0"s, "a", {{5, 0xA0}}},                       // the question does not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const platform::CodePageText converted = platform::Utf8ToCodePage(c.utf8);
    EXPECT_EQ(converted.bytes, c.bytes);
    // Ties the one-pass result to the two-call trip for every case, not only to the written
    // expectation.
    EXPECT_EQ(converted.bytes, ThroughUtf16(c.utf8));
    // ASSERT, not EXPECT, so a missing firstLacking is never dereferenced below.
    ASSERT_EQ(converted.firstLacking.has_value(), c.lacking.has_value());
    if (!c.lacking) continue;
    EXPECT_EQ(converted.firstLacking->offset, c.lacking->first);
    EXPECT_EQ(converted.firstLacking->codePoint, c.lacking->second);
  }
}

}  // namespace
