/*
 * Writes the five vote-count files and five odds files of one race date from the lists TLegacy
 * holds, and can derive the two old-old vote files. WriteVotes goes through the H1 records of
 * WorkList, pairs each with its race from RaceList in a LayoutSources, and fills one record per
 * layout into its TempRecordFile. Once every file has closed, the bytes of the first two feed
 * WriteOldOldFile. WriteOdds first indexes the H1 records by race key, then writes one odds file
 * at a time in kOddsFiles order.
 */
#include "legacy/vote_writer.h"

#include "legacy/layout_rules.h"
#include "legacy/odds_layouts.h"
#include "legacy/old_old_file.h"
#include "legacy/record_keys.h"
#include "legacy/rtd_layouts.h"
#include "legacy/temp_record_file.h"
#include "legacy/tlegacy.h"
#include "legacy/vote_layouts.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <deque>

namespace {

// The order matters: WriteVotes builds the old-old files from files[0] and files[1], so
// kVotes1Layout and kVotes3Layout must stay first and second.
const RecordLayout* const kVoteLayouts[] = {&kVotes1Layout, &kVotes3Layout, &kVotes4Layout,
                                            &kVotes5Layout, &kVotes6Layout};

// A layout, the TLegacy list its O records come from, and the LayoutSources slot they go in; its
// index in kOddsFiles is also its index in OddsCount.
struct OddsFile {
  const RecordLayout* layout;
  KeyedList TLegacy::*list;
  int role;  // of the O record in the layout
};
const OddsFile kOddsFiles[] = {
    {&kOdds1Layout, &TLegacy::OddsList1, kRoleO1}, {&kOdds3Layout, &TLegacy::OddsList2, kRoleO2},
    {&kOdds4Layout, &TLegacy::OddsList3, kRoleO3}, {&kOdds5Layout, &TLegacy::OddsList4, kRoleO4},
    {&kOdds6Layout, &TLegacy::OddsList5, kRoleO5},
};

// Whether the win table of an H1 or O1 record names a horse the files have no slot for (its
// votes and odds would be dropped without a word); logged.
bool NamesHorseBeyondSlots(TLegacy& legacy, std::string_view record, const EntryTable& table) {
  // Taken once, on the first call, from the 18 "win" slots of kVotes1Layout, so the check follows
  // that layout if it changes.
  static const int horses = FindSlots(kVotes1Layout, "win").count;
  for (int i = 0; i < table.count; ++i) {
    // Each entry's horse number is the first 2 bytes of the entry; for example, a table at
    // position 10 with stride 15 reads entry i = 2 at 40.
    std::optional<int> number = ParseInteger(CutField(record, table.pos + i * table.stride, 2));
    // Only a parsed number above the slot count fails; an entry that does not parse is passed
    // over.
    if (number && *number > horses) {
      legacy.LogOutOfTable(Cut(record, kRecordType), Cut(record, kRaceKey),
                           "馬番が01～" + std::to_string(horses) + "ではありません");
      // Stops at the first offending entry, so a record gets one log line.
      return true;
    }
  }
  return false;
}

}  // namespace

int WriteVotes(TLegacy& legacy, std::string_view date, bool oldOld) {
  // A deque keeps each TempRecordFile where it was built while later ones are added.
  std::deque<TempRecordFile> files;
  for (const RecordLayout* layout : kVoteLayouts) files.emplace_back(legacy, std::string(layout->name));
  // One buffer, refilled by FillRecord for every record of every file.
  std::string record;
  for (const KeyedList::Entry& entry : legacy.WorkList) {
    std::string_view votes = entry.line;
    if (Cut(votes, kRaceDate) != date) continue;
    // A single offending record ends the whole write with kResultFailed.
    if (NamesHorseBeyondSlots(legacy, votes, kH1WinEntries)) return kResultFailed;
    LayoutSources sources;
    sources[kRoleVotes] = votes;
    sources[kRoleRace] = legacy.RaceList.FindFirst(Cut(votes, kRaceKey));
    // Each H1 record gives a record in all five files, so they hold the same count; VoteCount
    // counts H1 records, not records written.
    for (std::size_t i = 0; i < files.size(); ++i) {
      FillRecord(record, *kVoteLayouts[i], sources);
      files[i].Write(record);
    }
    ++legacy.VoteCount;
  }
  // The old-old step starts only after every vote file has closed with kResultOk.
  for (TempRecordFile& file : files) {
    if (file.Close() != kResultOk) return kResultFailed;
  }
  if (!oldOld) return kResultOk;
  // files[0] is "JracHyo1.dat" and files[1] is "JracHyo3.dat", the order of kVoteLayouts.
  if (WriteOldOldFile(legacy, files[0].bytes(), kOldOldVotes1File, kOldOldVotes1Layout) !=
      kResultOk) {
    return kResultFailed;
  }
  return WriteOldOldFile(legacy, files[1].bytes(), kOldOldVotes3File, kOldOldVotes3Layout);
}

int WriteOdds(TLegacy& legacy, std::string_view date) {
  // The H1 records by race, each race's in WorkList order, so that the first is found.
  KeyedList votesByRace;
  for (const KeyedList::Entry& entry : legacy.WorkList) {
    // Every H1 record of WorkList goes in, whatever its date; an O record finds it by race key
    // alone.
    votesByRace.Add(Cut(entry.line, kRaceKey), entry.line);
  }
  votesByRace.Sort();
  std::string record;
  // The index i also selects the OddsCount counter of this kind.
  for (std::size_t i = 0; i < std::size(kOddsFiles); ++i) {
    const OddsFile& kind = kOddsFiles[i];
    TempRecordFile file(legacy, std::string(kind.layout->name));
    // The pointer to member picks which of OddsList1 to OddsList5 this kind reads.
    for (const KeyedList::Entry& entry : legacy.*kind.list) {
      std::string_view odds = entry.line;
      if (Cut(odds, kRaceDate) != date) continue;
      // Only O1 records are checked against the win slots; the other odds kinds are written
      // unchecked.
      if (kind.role == kRoleO1 && NamesHorseBeyondSlots(legacy, odds, kO1WinEntries)) {
        return kResultFailed;
      }
      std::string_view race = Cut(odds, kRaceKey);
      LayoutSources sources;
      sources[static_cast<std::size_t>(kind.role)] = odds;
      sources[kRoleRace] = legacy.RaceList.FindFirst(race);
      // A race with no H1 record leaves kRoleVotes empty in the sources.
      sources[kRoleVotes] = votesByRace.FindFirst(race);
      FillRecord(record, *kind.layout, sources);
      file.Write(record);
      ++legacy.OddsCount[i];
    }
    // Each odds file is closed before the next one opens.
    if (file.Close() != kResultOk) return kResultFailed;
  }
  return kResultOk;
}

const std::vector<std::string>& VoteAndOddsFiles() {
  // Built once, on the first call: the five vote names, then the five odds names.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const RecordLayout* layout : kVoteLayouts) all.emplace_back(layout->name);
    for (const OddsFile& kind : kOddsFiles) all.emplace_back(kind.layout->name);
    return all;
  }();
  return names;
}
