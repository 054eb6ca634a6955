/*
 * Checks the choice of compositing against temporary folders that stand in for the device
 * directory, so the result does not depend on the machine's own GPU.
 */
#include "shell/compositing.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace tw::shell {
namespace {

TEST(Compositing, OnlyWhereAGpuRenderNodeExists) {
  testing::TempDir none;
  testing::TempDir card_only;
  std::ofstream(card_only / "card0").put('\n');
  testing::TempDir gpu;
  std::ofstream(gpu / "card0").put('\n');
  std::ofstream(gpu / "renderD128").put('\n');

  EXPECT_FALSE(use_compositing(nullptr, none / "missing"));
  EXPECT_FALSE(use_compositing(nullptr, none.path()));
  EXPECT_FALSE(use_compositing(nullptr, card_only.path()));
  EXPECT_TRUE(use_compositing(nullptr, gpu.path()));
  // An empty or unknown override leaves the decision to the folder, which here holds a render
  // node.
  EXPECT_TRUE(use_compositing("", gpu.path()));
  EXPECT_TRUE(use_compositing("bogus", gpu.path()));
  // The override decides either way, for measuring both.
  EXPECT_TRUE(use_compositing("on", none.path()));
  // Each override is paired with the folder that would give the opposite answer.
  EXPECT_FALSE(use_compositing("off", gpu.path()));
}

}  // namespace
}  // namespace tw::shell
