// The test's word to a child process it started. The child's shell command waits for it, so
// whatever the test does first happens while the child surely still runs, however busy the
// machine; a word that never comes ends the wait after a bound, so the child still ends and the
// test fails on what it then checks.
#pragma once

#include <chrono>
#include <string>

class GoAhead {
 public:
  GoAhead();
  ~GoAhead();
  GoAhead(const GoAhead&) = delete;
  GoAhead& operator=(const GoAhead&) = delete;

  // A shell command that returns once the word is given, or once the bound has passed.
  std::string AwaitCommand(std::chrono::seconds bound = std::chrono::seconds(30)) const;
  void Give() const;

 private:
  std::string Word() const { return folder_ + "/go"; }

  std::string folder_;
};
