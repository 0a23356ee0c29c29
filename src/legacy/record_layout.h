#pragma once
// Fixed-width record layouts as data, and the one small engine that fills a record from them.
//
// A layout is a table of fields in ascending position order. Each field has its position
// (1-based byte), its length and the source of its bytes:
//   Copy     a field of a source record (role, position; as many bytes as the field is long)
//   Fill     a constant: its unit repeated over the field ("0", a space, a full-width space)
//   Rule     a named rule, a function of up to three source fields (full width, sums, …)
//   Slots    a sub-layout repeated `count` times (horse slots, past runs, placing groups)
//   LineEnd  CR LF, the last two bytes of a record that ends in one
// Source records are passed by role, an index the writer chooses (the race record, the runner
// record, the old-layout record a derived one is made from, a computed value such as a date).
// A Copy or Rule field whose source record is absent takes its `absent` unit repeated, or
// stays blank when it has none; a field beyond the end of a short record stays blank. Blank is
// the layout's fill byte (a space, or NUL for the layouts that start from NUL bytes).
//
// Slots come in two kinds. Stepped slots are filled by the engine: slot i sees the source role
// `role` as the window of `step` bytes at `from + i * step` of that record (so the slot's table
// counts positions from the start of its window); when the window's `present` bytes are all
// spaces the slot's role counts as absent (its fields take their absent values); when the
// role's record is absent, or too short to reach a slot's window, the slots stay blank.
// Optional slots are stepped slots whose absent slot stays blank as a whole, its presence bytes
// being all of a character of the table's choice (a distance "0000"). Writer-filled slots (no
// role) are left blank by FillRecord; the writer fills slot i with FillSlot and the records of
// that slot.
//
// Adding a layout: write its table in the writer's layout file with the helpers below, one row
// per field as the layout describes it; list it in LegacyLayouts() (layout_registry.cpp) so
// that the coverage test checks it; fill records with FillRecord. A rule more than one writer
// needs goes into layout_rules.h; positions never appear in writer code, only in tables.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxLayoutRoles = 8;

// The records a layout is filled from, by role; nullopt is an absent record.
using LayoutSources = std::array<std::optional<std::string_view>, kMaxLayoutRoles>;

// A field of a source record: role, 1-based position, length.
struct SourceField {
  int role = -1;
  int pos = 0;
  int len = 0;
};

// What a rule sees: its source fields as cut from the records (shorter or empty when a record
// is short) and the width of the field it fills.
struct RuleInput {
  std::array<std::string_view, 3> part;
  int width = 0;
};
using LayoutRule = std::string (*)(const RuleInput& input);

struct RecordLayout;

struct LayoutField {
  enum class Kind { Copy, Fill, Rule, Slots, LineEnd };

  Kind kind = Kind::Fill;
  int pos = 0;
  int len = 0;
  // Copy: from[0]; Rule: those with a role; stepped Slots: from[0] is the first slot's window
  // (role, position, and the step between windows as its length).
  std::array<SourceField, 3> from{};
  std::string_view text;  // Fill: the unit; Copy, Rule: the unit when absent
  LayoutRule rule = nullptr;
  std::string_view name;  // Slots
  const RecordLayout* slot = nullptr;
  int count = 0;
  // Stepped slots: a slot whose window holds only spaces here counts as absent.
  int presentPos = 0;
  int presentLen = 0;
  char absentChar = ' ';       // presence bytes all of it: the slot is absent
  bool absentIsBlank = false;  // an absent slot writes nothing (see BlankWithout)

  bool stepped() const { return kind == Kind::Slots && from[0].role >= 0; }
};

// Whether a slot layout is all blank when its window role `role` is absent: every field reads
// that role alone and has no absent value. The engine passes over such slots.
constexpr bool BlankWithout(std::span<const LayoutField> fields, int role) {
  for (const LayoutField& field : fields) {
    if (field.kind != LayoutField::Kind::Copy && field.kind != LayoutField::Kind::Rule) {
      return false;
    }
    if (!field.text.empty()) return false;
    for (const SourceField& source : field.from) {
      if (source.role >= 0 && source.role != role) return false;
    }
  }
  return true;
}

struct RecordLayout {
  std::string_view name;  // the file (or the slot) it describes
  int length = 0;         // bytes, CR LF included
  std::span<const LayoutField> fields;
  char fill = ' ';
};

// Table helpers, one per kind of source.
constexpr LayoutField Copy(int pos, int len, int role, int from, std::string_view absent = {}) {
  LayoutField f;
  f.kind = LayoutField::Kind::Copy;
  f.pos = pos;
  f.len = len;
  f.from[0] = {role, from, len};
  f.text = absent;
  return f;
}

constexpr LayoutField Fill(int pos, int len, std::string_view unit) {
  LayoutField f;
  f.kind = LayoutField::Kind::Fill;
  f.pos = pos;
  f.len = len;
  f.text = unit;
  return f;
}

constexpr LayoutField Rule(int pos, int len, LayoutRule rule, SourceField a,
                           SourceField b = {}, SourceField c = {},
                           std::string_view absent = {}) {
  LayoutField f;
  f.kind = LayoutField::Kind::Rule;
  f.pos = pos;
  f.len = len;
  f.from = {a, b, c};
  f.text = absent;
  f.rule = rule;
  return f;
}

// Writer-filled slots.
constexpr LayoutField Slots(int pos, std::string_view name, int count, const RecordLayout& slot) {
  LayoutField f;
  f.kind = LayoutField::Kind::Slots;
  f.pos = pos;
  f.len = count * slot.length;
  f.name = name;
  f.slot = &slot;
  f.count = count;
  return f;
}

// Stepped slots: slot i reads role `role` as the `step` bytes from `from + i * step`.
constexpr LayoutField SteppedSlots(int pos, std::string_view name, int count,
                                   const RecordLayout& slot, int role, int from, int step,
                                   int presentPos = 0, int presentLen = 0) {
  LayoutField f = Slots(pos, name, count, slot);
  f.from[0] = {role, from, step};
  f.presentPos = presentPos;
  f.presentLen = presentLen;
  f.absentIsBlank = BlankWithout(slot.fields, role);
  return f;
}

// Stepped slots of which a slot whose presence bytes are all `absentChar` stays blank.
constexpr LayoutField OptionalSlots(int pos, std::string_view name, int count,
                                    const RecordLayout& slot, int role, int from, int step,
                                    int presentPos, int presentLen, char absentChar) {
  LayoutField f = SteppedSlots(pos, name, count, slot, role, from, step, presentPos, presentLen);
  f.absentChar = absentChar;
  f.absentIsBlank = true;
  return f;
}

constexpr LayoutField LineEnd(int pos) {
  LayoutField f;
  f.kind = LayoutField::Kind::LineEnd;
  f.pos = pos;
  f.len = 2;
  return f;
}

// The record of `layout` filled from `sources`, into `record` (its previous bytes replaced).
void FillRecord(std::string& record, const RecordLayout& layout, const LayoutSources& sources);
std::string FillRecord(const RecordLayout& layout, const LayoutSources& sources);

// Fills slot `index` (0-based) of the writer-filled slots field `slots` of a record.
void FillSlot(std::string& record, const LayoutField& slots, int index,
              const LayoutSources& sources);

// The slots field called `name`; throws std::logic_error when the layout has none (a table
// error, found by the first test that fills the layout).
const LayoutField& FindSlots(const RecordLayout& layout, std::string_view name);

// What is wrong with a table (empty when nothing): fields that do not start at 1, leave a gap,
// overlap, run past the record length or stop short of it; a CR LF that is not the last field;
// fills and absent values that do not divide their field; sources outside the roles or a
// stepped slot's window; the same for every slot layout inside it.
std::vector<std::string> LayoutFaults(const RecordLayout& layout);
