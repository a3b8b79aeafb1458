/*
 * Gives the word by creating the file "go" in a fresh temporary folder, which the awaiting shell
 * loop checks for; the destructor removes both.
 */
#include "tests/support/go_ahead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/temporary_folder.h"

GoAhead::GoAhead() : folder_(MakeTemporaryFolder("tavo-go-ahead")) { EXPECT_FALSE(folder_.empty()); }

GoAhead::~GoAhead() {
  // The file goes first because rmdir removes only an empty folder; if the word was never given,
  // unlink fails and the result is ignored.
  unlink(Word().c_str());
  rmdir(folder_.c_str());
}

// The folder's name is plain ASCII without quotes (mkdtemp's pattern under TMPDIR).
std::string GoAhead::AwaitCommand(std::chrono::seconds bound) const {
  constexpr int kLooksPerSecond = 100;
  // The bound becomes a count of looks: 30 s gives 3000 looks, each after a 0.01 s sleep.
  return "i=0; while [ ! -e '" + Word() + "' ] && [ $i -lt " + std::to_string(bound.count() * kLooksPerSecond) +
         " ]; do sleep 0.01; i=$((i+1)); done";
}

void GoAhead::Give() const { EXPECT_TRUE(std::ofstream(Word()).good()) << Word(); }
