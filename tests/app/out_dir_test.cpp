// The representative folder's listing and "出力先ディレクトリのクリア".

#include "support/core_fixture.h"
#include "support/temp_dir.h"
#include "util/result_codes.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

using OutDirTest = CoreTest;

// 1500 files are written, but the listing keeps the first 1000 by name. Subfolders are left out.
// Only slot 0 of the output folders counts. Clearing slot 0 empties the listing.
TEST_F(OutDirTest, ListsAtMost1000FilesOfTheRepresentativeFolderItselfByName) {
  Lines byName;
  for (int i = 0; i < 1500; ++i) {
    byName.push_back("f" + std::to_string(i) + ".txt");
    WriteAll(store.Out(byName.back()), "");
  }
  // The names sort as strings, so "f10.txt" comes before "f2.txt"; the expected 1000 are the first
  // in that order.
  std::sort(byName.begin(), byName.end());
  byName.resize(1000);
  fs::create_directories(store.Out("sub"));
  core.Config().OutDir[1] = store.programDir;  // other slots play no part

  core.RefreshOutDirList();
  EXPECT_EQ(core.OutDirFiles(), byName);
  // One refresh raises exactly one listing-changed event.
  EXPECT_EQ(events.outDirListChanges, 1);
  for (const std::string& name : core.OutDirFiles()) EXPECT_NE(name, "sub");

  core.Config().OutDir[0].clear();
  core.RefreshOutDirList();
  EXPECT_TRUE(core.OutDirFiles().empty());
}

// An empty folder, and the program folder in any spelling, are refused with a warning before any
// question. The program folder's ini file survives.
TEST_F(OutDirTest, ClearingIsRefusedWithoutAFolderAndForTheProgramFolder) {
  const std::string programFolderWarning =
      "代表出力先フォルダにプログラムのあるフォルダが\r\n指定されています。\r\n"
      "「オプション設定」で専用のフォルダを指定し直して下さい。";
  struct Case {
    std::string folder;
    std::string warning;
  } cases[] = {
      {"", "代表出力先フォルダが設定されていません。"},
      {core.Config().AppDir, programFolderWarning},
      // The same folder written differently is the program folder all the same.
      {core.Config().AppDir + "/", programFolderWarning},
      {core.Config().AppDir + "/Temp/..", programFolderWarning},
  };
  // Yes answers are queued, so any question that reached the host would be accepted; the empty Ask
  // list proves none was asked.
  host.answers.assign(4, Answer::Yes);
  for (const Case& c : cases) {
    host.messages.clear();
    core.Config().OutDir[0] = c.folder;
    EXPECT_FALSE(core.ClearOutDir().started) << c.folder;
    EXPECT_EQ(host.texts(HostMessage::Warn), Lines{c.warning}) << c.folder;
    EXPECT_TRUE(host.texts(HostMessage::Ask).empty()) << c.folder;
  }
  EXPECT_TRUE(fs::exists(core.Config().IniPath));
}

TEST_F(OutDirTest, ClearingAsksThenDeletesTheFilesButNotTheSubfolders) {
  WriteAll(store.Out("a.txt"), "a");
  fs::create_directories(store.Out("sub"));
  WriteAll(store.Out("sub/inner.txt"), "i");
  core.RefreshOutDirList();

  // With no answer queued the question is declined: the result is cancelled and the file stays.
  RunOutcome declined = core.ClearOutDir();
  EXPECT_EQ(declined.result, kResultCancelled);
  EXPECT_EQ(host.texts(HostMessage::Ask),
            Lines{"以下の代表出力先フォルダに存在するファイルをすべて削除します。\r\n\r\n" +
                  store.outDir + "\r\n\r\nよろしいですか？"});
  EXPECT_TRUE(fs::exists(store.Out("a.txt")));

  host.answers.push_back(Answer::Yes);
  // After Yes, files directly in the folder are deleted. Files inside subfolders stay, and the
  // listing is refreshed to empty.
  EXPECT_TRUE(core.ClearOutDir().Succeeded());
  EXPECT_FALSE(fs::exists(store.Out("a.txt")));
  EXPECT_TRUE(fs::exists(store.Out("sub/inner.txt")));
  EXPECT_TRUE(core.OutDirFiles().empty());
}

}  // namespace
