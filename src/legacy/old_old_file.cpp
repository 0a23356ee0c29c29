/*
 * Turns an old-layout file into an old-old one, record by record, with each old record as the only
 * source of the layout.
 */
#include "legacy/old_old_file.h"

#include "legacy/layout_rules.h"
#include "legacy/record_file_cache.h"
#include "legacy/temp_record_file.h"

int WriteOldOldFile(TLegacy& legacy, std::string_view oldFile, const std::string& name,
                    const RecordLayout& layout) {
  TempRecordFile file(legacy, name);
  const std::vector<std::string_view> oldRecords = SplitRecordLines(oldFile);
  // The output size is the record count times the layout length, so it can be reserved before
  // writing.
  file.Reserve(oldRecords.size() * static_cast<std::size_t>(layout.length));
  LayoutSources sources;
  std::string record;
  for (std::string_view old : oldRecords) {
    // The sources and record buffer are reused, and only the old role is replaced for each record.
    sources[kRoleOld] = old;
    FillRecord(record, layout, sources);
    file.Write(record);
  }
  return file.Close();
}
