// The CTest fixture "generated_week": makes ThisWeeksStore() once for the whole test run, and
// records the arguments it was made with beside it.

#include "support/generated_stores.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(GeneratedWeek, IsMadeForTheTestsThatShareIt) {
  const std::string folder = ThisWeeksFixtureFolder();
  std::filesystem::remove_all(folder);
  std::filesystem::remove(folder + ".args");
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
  const std::string args = ThisWeeksArgs();
  ASSERT_TRUE(GenerateStoreAt(args, folder));
  WriteAll(folder + ".args", args);
}
