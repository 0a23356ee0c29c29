#include "legacy/old_old_file.h"

#include "legacy/layout_rules.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "run/run_context.h"
#include "util/file_io.h"
#include "util/host.h"
#include "util/result_codes.h"

int WriteOldOldFile(TLegacy& legacy, const std::string& oldName, const std::string& name,
                    const RecordLayout& layout) {
  std::optional<std::vector<std::string>> oldRecords = ReadTextLines(legacy.TempPath(oldName));
  if (!oldRecords) {
    legacy.run().host().error("ファイル読込エラー（" + oldName + "）");
    return kResultFailed;
  }
  TempRecordFile file(legacy, name);
  LayoutSources sources;
  std::string record;
  for (const std::string& old : *oldRecords) {
    sources[kRoleOld] = old;
    FillRecord(record, layout, sources);
    file.Write(record);
  }
  return file.Close();
}
