/*
 * Checks on the real process environment that temporary values appear, and that earlier values or
 * their absence come back. The variables belong to these tests alone and are unset at the end.
 */
#include "shell/scoped_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tw::shell {
namespace {

// Copies the value at once, since the pointer from getenv may not outlive a later setenv.
std::string env_or(const char* name, const char* absent) {
  const char* v = std::getenv(name);
  return v ? v : absent;
}

TEST(ScopedEnvironment, SetsForAWhileAndPutsBackWhatWasThere) {
  ::setenv("TW_SCOPED_KEPT", "the writer's own", 1);
  ::unsetenv("TW_SCOPED_NEW");
  {
    // One name has an earlier value and the other has none, so both ways of restoring are covered.
    ScopedEnvironment scoped({{"TW_SCOPED_KEPT", "ours"}, {"TW_SCOPED_NEW", "ours too"}});
    EXPECT_EQ(env_or("TW_SCOPED_KEPT", "-"), "ours");
    EXPECT_EQ(env_or("TW_SCOPED_NEW", "-"), "ours too");
    scoped.restore();
    EXPECT_EQ(env_or("TW_SCOPED_KEPT", "-"), "the writer's own");
    EXPECT_EQ(env_or("TW_SCOPED_NEW", "-"), "-");
    // Once restored, it stays out of the way: a value set later survives the destructor.
    ::setenv("TW_SCOPED_NEW", "set later", 1);
  }
  EXPECT_EQ(env_or("TW_SCOPED_NEW", "-"), "set later");
  ::unsetenv("TW_SCOPED_KEPT");
  ::unsetenv("TW_SCOPED_NEW");
}

TEST(ScopedEnvironment, ANameGivenTwiceEndsAsItWasBefore) {
  ::unsetenv("TW_SCOPED_TWICE");
  {
    // The recorded earlier values are absent, then "one". Undone backwards, the variable becomes
    // "one" and is then unset; undone forwards, it would be left at "one".
    ScopedEnvironment scoped({{"TW_SCOPED_TWICE", "one"}, {"TW_SCOPED_TWICE", "two"}});
    EXPECT_EQ(env_or("TW_SCOPED_TWICE", "-"), "two");
  }
  EXPECT_EQ(env_or("TW_SCOPED_TWICE", "-"), "-");
}

}  // namespace
}  // namespace tw::shell
