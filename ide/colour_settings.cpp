/*
 * Describes every colour the settings window offers, one row each. A row holds the settings key
 * and the text used when the key is missing, the data root it belongs to, and how the colour
 * reaches the editor: a style's foreground or background, or the caret line's background. It also
 * names the styles the colour paints, the picker and label controls with their caption, width and
 * geometry, the place the colour takes when loaded, and the handler run when it changes.
 * ColourSettings hands the table out as it stands.
 */
#include "ide/colour_settings.h"

#include "editor/scintilla_messages.h"
#include "ide/settings_window.h"

namespace {

using enum EditorColour;
using enum DataRoot;
using namespace scintilla;

// Every style that a comment is drawn in: block, line and documentation comments and the
// keywords within them.
constexpr std::initializer_list<int> kCommentStyles = {
    SCE_C_COMMENT,        SCE_C_COMMENTLINE,       SCE_C_COMMENTDOC,
    SCE_C_COMMENTLINEDOC, SCE_C_COMMENTDOCKEYWORD, SCE_C_COMMENTDOCKEYWORDERROR};

// Each row opens with its key, on the row's first line: the data checks read the keys from those
// lines. Missing keys draw keywords red and functions blue.
const ColourSetting kColourSettings[] = {
    {.key = "预处理颜色", .missing = "32896", .folder = Program, .use = StyleFore, .styles = {SCE_C_PREPROCESSOR},
     .picker = "颜色选择器预处理", .label = "标签3", .caption = "预处理文本颜色", .labelWidth = 96,
     .geometry = {104, 42, 72, 20}, .loadPosition = 0, .onChanged = OnSettingsWindowPreprocessorColourChanged},
    {.key = "函数颜色", .missing = "16711680", .folder = Program, .use = StyleFore, .styles = {SCE_C_WORD2},
     .picker = "颜色选择器函数", .label = "标签4", .caption = "函数颜色", .labelWidth = 72,
     .geometry = {104, 74, 72, 20}, .loadPosition = 6, .onChanged = OnSettingsWindowFunctionColourChanged},
    {.key = "注释颜色", .missing = "65280", .folder = Program, .use = StyleFore, .styles = kCommentStyles,
     .picker = "颜色选择器注释", .label = "标签5", .caption = "注释颜色", .labelWidth = 72,
     .geometry = {104, 107, 72, 20}, .loadPosition = 4, .onChanged = OnSettingsWindowCommentColourChanged},
    {.key = "常量颜色", .missing = "128", .folder = Program, .use = StyleFore, .styles = {SCE_C_GLOBALCLASS},
     .picker = "颜色选择器常量", .label = "标签7", .caption = "常量颜色", .labelWidth = 72,
     .geometry = {104, 138, 72, 20}, .loadPosition = 1, .onChanged = OnSettingsWindowConstantColourChanged},
    {.key = "字符串颜色", .missing = "8421376", .folder = Program, .use = StyleFore, .styles = {SCE_C_STRING},
     .picker = "颜色选择器字符串", .label = "标签8", .caption = "字符串颜色", .labelWidth = 72,
     .geometry = {102, 170, 72, 20}, .loadPosition = 3, .onChanged = OnSettingsWindowStringColourChanged},
    {.key = "选中行颜色", .missing = "16777111", .folder = Base, .use = CaretLineBack, .styles = {},
     .picker = "颜色选择器选中行", .label = "标签9", .caption = "选中行颜色", .labelWidth = 72,
     .geometry = {102, 202, 72, 20}, .loadPosition = 2, .onChanged = OnSettingsWindowCaretLineColourChanged},
    {.key = "背景颜色", .missing = "16777215", .folder = Base, .use = StyleBack, .styles = {STYLE_DEFAULT},
     .picker = "颜色选择器背景", .label = "标签11", .caption = "背景颜色", .labelWidth = 72,
     .geometry = {102, 234, 72, 20}, .loadPosition = 7, .onChanged = OnSettingsWindowBackgroundColourChanged},
    {.key = "关键字颜色", .missing = "255", .folder = Program, .use = StyleFore, .styles = {SCE_C_WORD},
     .picker = "颜色选择器关键字", .label = "标签12", .caption = "关键字颜色", .labelWidth = 72,
     .geometry = {344, 82, 72, 20}, .loadPosition = 5, .onChanged = OnSettingsWindowKeywordColourChanged},
    {.key = "变量颜色", .missing = "128", .folder = Program, .use = StyleFore, .styles = {SCE_C_IDENTIFIER},
     .picker = "颜色选择器关键字1", .label = "标签13", .caption = "变量颜色", .labelWidth = 72,
     .geometry = {344, 114, 72, 20}, .loadPosition = 8, .onChanged = OnSettingsWindowVariableColourChanged},
    {.key = "行号颜色", .missing = "0", .folder = Base, .use = StyleFore, .styles = {STYLE_LINENUMBER},
     .picker = "颜色选择器关键字2", .label = "标签14", .caption = "行号颜色", .labelWidth = 72,
     .geometry = {344, 146, 72, 20}, .loadPosition = 9, .onChanged = OnSettingsWindowLineNumberColourChanged},
    {.key = "行号栏颜色", .missing = "16711680", .folder = Base, .use = StyleBack, .styles = {STYLE_LINENUMBER},
     .picker = "颜色选择器关键字3", .label = "标签15", .caption = "行号栏颜色", .labelWidth = 72,
     .geometry = {344, 178, 72, 20}, .loadPosition = 10, .onChanged = OnSettingsWindowLineNumberMarginColourChanged},
};

}  // namespace

// The span covers the namespace-scope array, so it stays valid for the whole program. Its eleven
// rows stand in table order, and loadPosition, running from 0 to 10 with each value used once,
// gives a different order. One row may paint several styles (the comment row paints six), while
// the caret-line row names none. STYLE_LINENUMBER appears twice, once for its foreground and once
// for its background, so two pickers set the same style.
std::span<const ColourSetting> ColourSettings() { return kColourSettings; }
