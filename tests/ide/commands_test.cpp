/*
 * Checks that each command in the table has a handler and is reachable, that no menu id, hot key
 * or toolbar button is named twice, and that the named buttons match the main toolbar's
 * non-separator buttons.
 */
#include "ide/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ide/main_window_definition.h"

namespace {

// A command the table names twice would be shadowed by its first row, and a button without a
// row would do nothing.
TEST(CommandTableTest, EachMenuItemKeyAndButtonNamesOneCommand) {
  // Duplicates show as a false .second from insert, since a set keeps each value once.
  std::set<int> menuIds;
  std::set<int> hotKeys;
  std::set<int> registrationOrders;
  std::set<int> buttons;
  for (const Command& command : CommandTable()) {
    ASSERT_NE(command.run, nullptr);
    EXPECT_TRUE(command.menuId || command.toolbarButton) << "a command nothing reaches";
    if (command.menuId) {
      EXPECT_TRUE(menuIds.insert(*command.menuId).second) << *command.menuId;
      EXPECT_NE(command.caption, nullptr) << *command.menuId;
    }
    if (command.hotKey) {
      EXPECT_TRUE(hotKeys.insert(command.hotKey->virtualKey).second) << command.hotKey->virtualKey;
      EXPECT_TRUE(registrationOrders.insert(command.hotKey->registrationOrder).second)
          << command.hotKey->registrationOrder;
    }
    if (command.toolbarButton) {
      EXPECT_TRUE(buttons.insert(*command.toolbarButton).second) << *command.toolbarButton;
    }
  }
  EXPECT_EQ(hotKeys.size(), 6u);
  std::set<int> designedButtons;
  const framework::WindowDefinition definition = MainWindowDefinition();
  const auto toolbar = std::ranges::find(definition.controls, std::string(kMainToolbar),
                                         &framework::ControlDefinition::name);
  ASSERT_NE(toolbar, definition.controls.end());
  // Button numbers are indexes into the whole button list, separators included: buttons A,
  // separator, B give the set {0, 2}.
  for (std::size_t index = 0; index < toolbar->buttons.size(); ++index) {
    if (!toolbar->buttons[index].separator) designedButtons.insert(static_cast<int>(index));
  }
  // Equality fails both for a designed button no command names and for a command naming a
  // separator or an index past the end.
  EXPECT_EQ(buttons, designedButtons);
}

}  // namespace
