#pragma once
// Old-old files are made from the old-layout files, record by record, never from JV-Data.

#include "legacy/record_layout.h"

#include <string>

class TLegacy;

// Writes the working folder's file `name` with one record of `layout` (source role kRoleOld)
// per record of its file `oldName`. 0, or 9 after an error message.
int WriteOldOldFile(TLegacy& legacy, const std::string& oldName, const std::string& name,
                    const RecordLayout& layout);
