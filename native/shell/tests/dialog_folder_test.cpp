#include "shell/dialog_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace tw::shell {
namespace {

TEST(SaveDialogStart, NeverLeavesABareNameToTheWorkingDirectory) {
  Paths paths;
  paths.home = "/home/w";
  paths.documents = "/home/w/Documents";
  const std::set<std::string> folders = {"/home/w", "/home/w/Documents", "/home/w/Novels", "/"};
  const IsDirectory is_dir = [&](const std::string& p) { return folders.count(p) > 0; };
  struct Case {
    std::optional<std::string> suggested;
    std::string last;
    std::string want;
  };
  const Case cases[] = {
      // The page sends the open project's folder with the name: kept.
      {"/home/w/Novels/Harbour.tlwp", "/home/w", "/home/w/Novels/Harbour.tlwp"},
      {"/home/w/Novels", "", "/home/w/Novels"},
      // A bare name: the folder last chosen, else documents.
      {"My Story.tlwp", "/home/w/Novels", "/home/w/Novels/My Story.tlwp"},
      {"My Story.tlwp", "", "/home/w/Documents/My Story.tlwp"},
      {"My Story.tlwp", "/gone", "/home/w/Documents/My Story.tlwp"},
      // A folder that no longer exists counts as none: its name goes to the chosen folder.
      {"/gone/away/Harbour.docx", "/home/w/Novels", "/home/w/Novels/Harbour.docx"},
      {std::nullopt, "", "/home/w/Documents"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(save_dialog_start(c.suggested, c.last, paths, is_dir), c.want) << c.suggested.value_or("(none)");

  Paths bare;
  bare.home = "/home/w";
  EXPECT_EQ(save_dialog_start("Notes.txt", "", bare, is_dir), "/home/w/Notes.txt");
  EXPECT_EQ(save_dialog_start("Notes.txt", "", Paths{}, is_dir), "/Notes.txt");
}

TEST(SaveDialogStart, RemembersTheFolderOfWhatWasChosen) {
  EXPECT_EQ(chosen_folder("/home/w/Novels/Harbour.tlwp", false), "/home/w/Novels");
  EXPECT_EQ(chosen_folder("/home/w/Novels", true), "/home/w/Novels");
  EXPECT_EQ(chosen_folder("/Harbour.tlwp", false), "/");
}

}  // namespace
}  // namespace tw::shell
