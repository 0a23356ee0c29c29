// The layout engine on small tables of its own, the coverage check on broken tables, and every
// legacy layout through the coverage check.

#include "legacy/layout_registry.h"
#include "legacy/record_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int A = 0;
constexpr int B = 1;

std::string Upper(const RuleInput& in) {
  std::string text(in.part[0]);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text + std::string(in.part[1]);
}

constexpr LayoutField kPairFields[] = {
    Copy(1, 2, B, 1, "-"),
    Copy(3, 1, B, 3, "-"),
};
constexpr RecordLayout kPair{"pair", 3, kPairFields};

constexpr LayoutField kNoteFields[] = {Copy(1, 2, A, 1)};
constexpr RecordLayout kNote{"note", 2, kNoteFields};

constexpr LayoutField kSampleFields[] = {
    Copy(1, 3, A, 2),                      // bytes 2..4 of A
    Fill(4, 4, "0"),                       // a constant
    Rule(8, 4, Upper, {A, 5, 2}, {B, 1, 1}, {}, "*"),
    SteppedSlots(12, "pairs", 3, kPair, B, 2, 3, 1, 1),  // B from byte 2 in steps of 3
    Slots(21, "notes", 2, kNote),
    LineEnd(25),
};
constexpr RecordLayout kSample{"sample", 26, kSampleFields};

TEST(RecordLayout, FillsEveryKindOfField) {
  struct Case {
    const char* what;
    std::optional<std::string> a;
    std::optional<std::string> b;
    std::string expected;
  };
  const Case cases[] = {
      {"both records", "xabcdefg", "Q12 34 56",
       //  copy fill  rule  pair1 pair2 pair3 notes CRLF
       std::string("abc") + "0000" + "DEQ " + "12 " + "34 " + "56 " + "    " + "\r\n"},
      // A slot whose presence byte is a space takes its absent values; a window beyond the
      // end of the record is short: blank.
      {"empty and short slots", "xabcdefg", "Q12    5",
       std::string("abc") + "0000" + "DEQ " + "12 " + "---" + "5  " + "    " + "\r\n"},
      // A record without role B: the rule reading it takes its absent unit, the slots on B
      // stay blank.
      {"absent record", "xabcdefg", std::nullopt,
       std::string("abc") + "0000" + "****" + "         " + "    " + "\r\n"},
      // A record too short for a field leaves it blank, shorter than a field cuts it.
      {"short record", "xab", "Q",
       std::string("ab ") + "0000" + "Q   " + "         " + "    " + "\r\n"},
  };
  for (const Case& c : cases) {
    LayoutSources sources;
    if (c.a) sources[A] = *c.a;
    if (c.b) sources[B] = *c.b;
    EXPECT_EQ(FillRecord(kSample, sources), c.expected) << c.what;
  }
}

TEST(RecordLayout, WriterFillsItsSlotsAndTheNulLayoutKeepsNul) {
  constexpr static LayoutField kFields[] = {Copy(1, 2, A, 1), Slots(3, "notes", 2, kNote)};
  constexpr static RecordLayout kNulLayout{"nul", 6, kFields, '\0'};
  LayoutSources sources;
  sources[A] = "x";  // shorter than its field: the rest stays NUL
  std::string record = FillRecord(kNulLayout, sources);
  LayoutSources note;
  note[A] = "n2";
  FillSlot(record, FindSlots(kNulLayout, "notes"), 1, note);
  FillSlot(record, FindSlots(kNulLayout, "notes"), 2, note);  // no third slot: nothing
  EXPECT_EQ(record, std::string("x\0\0\0n2", 6));
}

TEST(RecordLayout, CutsDoubleByteTextOnlyBetweenCharacters) {
  constexpr static LayoutField kFields[] = {Copy(1, 3, A, 1), Fill(4, 1, "|")};
  constexpr static RecordLayout kNarrow{"narrow", 4, kFields};
  LayoutSources sources;
  sources[A] = "\x83\x41\x83\x43";  // two double-byte characters
  EXPECT_EQ(FillRecord(kNarrow, sources), "\x83\x41 |");
}

TEST(RecordLayout, CoverageCheckFindsBrokenTables) {
  constexpr static LayoutField kGap[] = {Fill(1, 2, "0"), Fill(4, 1, "0")};
  constexpr static LayoutField kOverlap[] = {Fill(1, 3, "0"), Fill(3, 2, "0")};
  constexpr static LayoutField kShort[] = {Fill(1, 2, "0"), LineEnd(3)};
  constexpr static LayoutField kEarlyLineEnd[] = {LineEnd(1), Fill(3, 2, "0")};
  constexpr static LayoutField kOddUnit[] = {Fill(1, 3, "\x81\x40"), Fill(4, 1, "0")};
  constexpr static LayoutField kBadRole[] = {Copy(1, 4, kMaxLayoutRoles, 1)};
  constexpr static LayoutField kOutsideWindow[] = {Copy(1, 4, A, 2)};
  constexpr static RecordLayout kWindowSlot{"slot", 4, kOutsideWindow};
  constexpr static LayoutField kBadSlot[] = {SteppedSlots(1, "s", 1, kWindowSlot, A, 1, 4)};
  const struct {
    RecordLayout layout;
    const char* fault;
  } cases[] = {
      {{"gap", 4, kGap}, "gap from 3"},
      {{"overlap", 4, kOverlap}, "overlaps the field before"},
      {{"short", 6, kShort}, "fields end at 4, not at 6"},
      {{"early CR LF", 4, kEarlyLineEnd}, "CR LF that is not the record's last two bytes"},
      {{"odd unit", 4, kOddUnit}, "the fill unit does not divide the field"},
      {{"bad role", 4, kBadRole}, "role out of range"},
      {{"outside window", 4, kBadSlot}, "source beyond the slot's window"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> faults = LayoutFaults(c.layout);
    ASSERT_EQ(faults.size(), 1u) << c.layout.name;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
  EXPECT_TRUE(LayoutFaults(kSample).empty());
}

TEST(RecordLayout, EveryLegacyLayoutCoversItsRecordAndEndsInCrLf) {
  for (const RecordLayout* layout : LegacyLayouts()) {
    std::vector<std::string> faults = LayoutFaults(*layout);
    EXPECT_TRUE(faults.empty()) << layout->name << ": " << faults.front();
    ASSERT_FALSE(layout->fields.empty());
    const LayoutField& last = layout->fields.back();
    EXPECT_EQ(last.kind, LayoutField::Kind::LineEnd) << layout->name;
    EXPECT_EQ(last.pos, layout->length - 1) << layout->name;
  }
}

}  // namespace
