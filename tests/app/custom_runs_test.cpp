// The custom output in the application core: the week database and the supplied definitions at
// start-up, and the two week-database updates run through the run-kind table.

#include "custom/week_database.h"
#include "support/core_fixture.h"
#include "util/result_codes.h"

#include <algorithm>
#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

class CustomRunsTest : public CoreTest {};

TEST_F(CustomRunsTest, StartUpMakesTheWeekDatabaseAndInstallsTheSuppliedDefinitions) {
  // The fixture's start-up alone must create the database file and place the supplied files in
  // TemplateDir.
  EXPECT_TRUE(core.WeekDb().Connected());
  EXPECT_TRUE(std::filesystem::exists(core.Config().DbDir + "/week.db"));
  EXPECT_TRUE(std::filesystem::exists(core.Config().TemplateDir + "/REC_SE.dat"));
  EXPECT_TRUE(std::filesystem::exists(core.Config().TemplateDir + "/TEMPLATE_DENMA.tpl"));
}

TEST_F(CustomRunsTest, ASuccessfulUpdateUnchecksTheRefetchBox) {
  struct Case {
    std::uint8_t kind;
    const char* storeIni;
    int result;
    const char* headline;
    bool stillChecked;
  };
  // Only the first case succeeds, and only it clears refetch, reports one custom-input change and
  // logs an update time; the second case's store INI makes its run fail.
  const Case cases[] = {
      {kRunByPage, "", kResultOk, "《 カスタム出力 データベース更新 》", false},
      {kRunCustomUpdate, "[Faults]\r\nOpenResult=-504\r\n", kResultFailed, "《 カスタム出力 》",
       true},
      // No schedule: no race days to ask for.
      {kRunCustomRealtime, "", kResultNoData, "《 カスタム出力 》", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headline);
    // One fixture serves every case, so the records, the store INI and the inputs are reset each
    // time.
    ClearRecords();
    store.WriteStoreIni(c.storeIni);
    core.Inputs.activePage = RunPage::Custom;
    core.Inputs.custom.refetch = true;

    // With kRunByPage the run is chosen by the active page, here Custom, which gives the
    // database-update headline.
    RunOutcome outcome = core.StartRun(c.kind);

    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(core.Inputs.custom.refetch, c.stillChecked);
    EXPECT_EQ(events.customInputChanges, c.stillChecked ? 0 : 1);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), c.headline);
    // rfind starting at 0 can match only at the beginning, so this is a prefix test.
    bool timed = std::any_of(Log().begin(), Log().end(),
                             [](const std::string& l) { return l.rfind("  更新処理 : ", 0) == 0; });
    EXPECT_EQ(timed, c.result == kResultOk);
  }
}

}  // namespace
