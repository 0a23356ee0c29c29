#pragma once
// Old-old files are made from the old-layout files, record by record, never from JV-Data.

#include "legacy/record_layout.h"

#include <string>
#include <string_view>

class TLegacy;

// Writes the working folder's file `name` with one record of `layout` (source role kRoleOld)
// per record of the old-layout file whose bytes are `oldFile`. 0, or 9 after an error message.
int WriteOldOldFile(TLegacy& legacy, std::string_view oldFile, const std::string& name,
                    const RecordLayout& layout);
