/*
 * Fills fixed-width records from layout tables and checks those tables. FillRecord sets the whole
 * record to the layout's fill byte, then FillFields walks the fields in table order and writes
 * copies, fills, rule results and stepped slots. For stepped slots it calls itself on the slot
 * layout with a new base offset and a copy of the sources in which only the window role changes.
 * Writer-filled slots are left for FillSlot. LayoutFaults walks the same tables without a record,
 * carrying the position it expects next and the window a stepped slot's fields may read.
 */
#include "legacy/record_layout.h"

#include "util/fixed_width.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Kind = LayoutField::Kind;

// Writes `text` into the field at `base + pos`: cut to whole characters of the field's width;
// the rest of the field keeps the record's blank bytes.
// The tables are checked to lie inside their record, so the engine writes without bounds checks.
void Put(std::string& record, int at, int len, std::string_view text) {
  std::string_view fitted = FitToWidth(text, len);
  // Positions are 1-based, so position `at` is byte at - 1; the base offset of any enclosing slot
  // is already added into `at`.
  char* out = record.data() + (at - 1);
  // Most fields are a few bytes long: a plain loop beats a call.
  if (fitted.size() <= 8) {
    for (char c : fitted) *out++ = c;
  } else {
    std::copy(fitted.begin(), fitted.end(), out);
  }
}

void Repeat(std::string& record, int at, int len, std::string_view unit) {
  // With no unit the field keeps the record's fill byte, which is how a Copy or Rule with no
  // absent value stays blank.
  if (unit.empty()) return;
  auto out = record.begin() + (at - 1);
  if (unit.size() == 1) {
    std::fill(out, out + len, unit[0]);
    return;
  }
  // Only whole units are written: a 3-byte unit over a 7-byte field writes bytes 1 to 6 and leaves
  // the last byte blank, a case LayoutFaults reports.
  for (int i = 0; i + static_cast<int>(unit.size()) <= len; i += static_cast<int>(unit.size())) {
    std::copy(unit.begin(), unit.end(), out + i);
  }
}

bool Absent(const LayoutField& field, const LayoutSources& sources) {
  for (const SourceField& source : field.from) {
    // One missing record makes the whole field absent, even when its other sources are present;
    // the role indexes the array as it stands, so tables must pass LayoutFaults' role range test.
    if (source.role >= 0 && !sources[static_cast<std::size_t>(source.role)]) return true;
  }
  return false;
}

std::string_view Cut(const SourceField& source, const LayoutSources& sources) {
  // Called only after Absent has returned false, so the optional holds a value.
  return CutField(*sources[static_cast<std::size_t>(source.role)], source.pos, source.len);
}

bool AllOf(std::string_view text, char unit) {
  return std::all_of(text.begin(), text.end(), [unit](char c) { return c == unit; });
}

void FillFields(std::string& record, int base, const RecordLayout& layout,
                const LayoutSources& sources);

void FillSlotAt(std::string& record, int base, const LayoutField& slots, int index,
                const LayoutSources& sources) {
  // The slot's base is the byte before its first position: for the 129-byte horse slots at 725 of
  // JracSei1.dat, slot 2 gets base 724 + 258 = 982, so its field at position 1 lands at 983.
  FillFields(record, base + slots.pos - 1 + index * slots.slot->length, *slots.slot, sources);
}

void FillStepped(std::string& record, int base, const LayoutField& slots,
                 const LayoutSources& sources) {
  const SourceField& window = slots.from[0];
  const auto& whole = sources[static_cast<std::size_t>(window.role)];
  if (!whole) return;
  // Only the window role is replaced for each slot; every other role stays as the caller passed
  // it.
  LayoutSources slotSources = sources;
  auto& seen = slotSources[static_cast<std::size_t>(window.role)];
  for (int i = 0; i < slots.count; ++i) {
    // Window i starts at pos + i * step: the win payouts at 103 with step 13 read bytes 103-115,
    // 116-128 and 129-141 of the HR record.
    std::string_view view = CutField(*whole, window.pos + i * window.len, window.len);
    if (view.empty()) continue;  // beyond the end of a short record: blank
    bool present = slots.presentLen == 0 ||
                   !AllOf(CutField(view, slots.presentPos, slots.presentLen), slots.absentChar);
    if (!present && slots.absentIsBlank) continue;
    // Set anew for every slot, so an absent slot never sees the previous slot's window. With
    // nullopt its fields take their absent units: a win group whose payout bytes are all spaces is
    // written as zeros.
    seen = present ? std::optional<std::string_view>(view) : std::nullopt;
    FillSlotAt(record, base, slots, i, slotSources);
  }
}

void FillFields(std::string& record, int base, const RecordLayout& layout,
                const LayoutSources& sources) {
  for (const LayoutField& field : layout.fields) {
    // `base` is 0 for the record's own fields and the byte before the slot for a slot's fields.
    const int at = base + field.pos;
    switch (field.kind) {
      case Kind::Fill:
        Repeat(record, at, field.len, field.text);
        break;
      case Kind::LineEnd:
        Put(record, at, field.len, "\r\n");
        break;
      case Kind::Copy:
        if (Absent(field, sources)) {
          Repeat(record, at, field.len, field.text);
        } else {
          // One byte more than the field, so that a double-byte character the field would cut
          // in half is seen whole and left out.
          const SourceField& source = field.from[0];
          Put(record, at, field.len,
              CutField(*sources[static_cast<std::size_t>(source.role)], source.pos,
                       source.len + 1));
        }
        break;
      case Kind::Rule: {
        if (Absent(field, sources)) {
          Repeat(record, at, field.len, field.text);
          break;
        }
        RuleInput input;
        input.width = field.len;
        bool anything = false;
        for (std::size_t i = 0; i < field.from.size(); ++i) {
          // Unused rule inputs stay empty views, so the rule sees them as empty parts.
          if (field.from[i].role < 0) continue;
          input.part[i] = Cut(field.from[i], sources);
          anything = anything || !input.part[i].empty();
        }
        // A record too short to hold any of the rule's fields leaves the field blank.
        if (anything) Put(record, at, field.len, field.rule(input));
        break;
      }
      case Kind::Slots:
        // Writer-filled slots write nothing here, and their bytes keep the fill byte until
        // FillSlot fills them.
        if (field.stepped()) FillStepped(record, base, field, sources);
        break;
    }
  }
}

}  // namespace

void FillRecord(std::string& record, const RecordLayout& layout, const LayoutSources& sources) {
  // Every byte starts as the fill byte, so fields that write nothing, short sources and partial
  // units stay blank; filling the caller's string lets a writer reuse one buffer for many records.
  record.assign(static_cast<std::size_t>(layout.length), layout.fill);
  FillFields(record, 0, layout, sources);
}

std::string FillRecord(const RecordLayout& layout, const LayoutSources& sources) {
  std::string record;
  FillRecord(record, layout, sources);
  return record;
}

void FillSlot(std::string& record, const LayoutField& slots, int index,
              const LayoutSources& sources) {
  // An index outside the slots is ignored and leaves the record unchanged.
  if (index < 0 || index >= slots.count) return;
  // Base 0: `slots` must be a field of the record's top-level layout, not of a slot nested inside
  // it.
  FillSlotAt(record, 0, slots, index, sources);
}

const LayoutField& FindSlots(const RecordLayout& layout, std::string_view name) {
  // Only the top-level fields are searched, so slots nested in a slot layout are not found.
  for (const LayoutField& field : layout.fields) {
    if (field.kind == Kind::Slots && field.name == name) return field;
  }
  throw std::logic_error("layout " + std::string(layout.name) + " has no slots " +
                         std::string(name));
}

namespace {

void CheckFields(const RecordLayout& layout, const std::string& where,
                 std::vector<std::string>& faults, int windowRole, int windowLength);

std::string At(const std::string& where, const LayoutField& field) {
  return where + " at " + std::to_string(field.pos) + ": ";
}

void CheckUnit(const std::string& at, std::string_view unit, int len, const char* what,
               std::vector<std::string>& faults) {
  if (!unit.empty() && len % static_cast<int>(unit.size()) != 0) {
    faults.push_back(at + what + " does not divide the field");
  }
}

void CheckSources(const std::string& at, const LayoutField& field, int windowRole,
                  int windowLength, std::vector<std::string>& faults) {
  int used = 0;
  for (const SourceField& source : field.from) {
    if (source.role < 0) continue;
    ++used;
    if (source.role >= kMaxLayoutRoles) faults.push_back(at + "role out of range");
    if (source.pos < 1 || source.len < 1) faults.push_back(at + "empty source field");
    // Inside a stepped slot the window role may be read only within its `step` bytes:
    // kPayoutOfNumber's popularity at 12 for 2 ends at 13, exactly the length of a 13-byte number
    // entry.
    if (source.role == windowRole && source.pos + source.len - 1 > windowLength) {
      faults.push_back(at + "source beyond the slot's window");
    }
  }
  if (used == 0) faults.push_back(at + "no source");
}

void CheckSlots(const std::string& at, const LayoutField& field, const std::string& where,
                std::vector<std::string>& faults, int windowRole, int windowLength) {
  if (field.slot == nullptr || field.count < 1) {
    faults.push_back(at + "slots without a slot layout");
    return;
  }
  // Writer-filled slots pass the enclosing window on unchanged; stepped slots check their own
  // window against it, then narrow it to their role and step.
  int role = windowRole;
  int length = windowLength;
  if (field.stepped()) {
    CheckSources(at, field, windowRole, windowLength, faults);
    role = field.from[0].role;
    length = field.from[0].len;
    if (field.presentLen > 0 && field.presentPos + field.presentLen - 1 > length) {
      faults.push_back(at + "presence test beyond the slot's window");
    }
  }
  CheckFields(*field.slot, where + "/" + std::string(field.name), faults, role, length);
}

void CheckFields(const RecordLayout& layout, const std::string& where,
                 std::vector<std::string>& faults, int windowRole, int windowLength) {
  // `next` is where the following field must start, so a single comparison reports both gaps and
  // overlaps; checking goes on after a fault so that all faults are collected.
  int next = 1;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const LayoutField& field = layout.fields[i];
    const std::string at = At(where, field);
    if (field.len < 1) faults.push_back(at + "empty field");
    if (field.pos < next) faults.push_back(at + "overlaps the field before");
    if (field.pos > next) faults.push_back(at + "gap from " + std::to_string(next));
    next = field.pos + field.len;
    switch (field.kind) {
      case Kind::Fill:
        if (field.text.empty()) faults.push_back(at + "fill without a unit");
        CheckUnit(at, field.text, field.len, "the fill unit", faults);
        break;
      case Kind::Copy:
      case Kind::Rule:
        if (field.kind == Kind::Rule && field.rule == nullptr) faults.push_back(at + "no rule");
        CheckSources(at, field, windowRole, windowLength, faults);
        CheckUnit(at, field.text, field.len, "the absent unit", faults);
        break;
      case Kind::Slots:
        CheckSlots(at, field, where, faults, windowRole, windowLength);
        break;
      case Kind::LineEnd:
        // A LineEnd must be the last field and exactly two bytes long.
        if (i + 1 != layout.fields.size() || field.len != 2) {
          faults.push_back(at + "CR LF that is not the record's last two bytes");
        }
        break;
    }
  }
  // The last field must end on the record's last byte: JracSei1.dat's LineEnd at 3047 leaves next
  // at 3049, its length 3048 plus one.
  if (next != layout.length + 1) {
    faults.push_back(where + ": fields end at " + std::to_string(next - 1) + ", not at " +
                     std::to_string(layout.length));
  }
}

}  // namespace

std::vector<std::string> LayoutFaults(const RecordLayout& layout) {
  std::vector<std::string> faults;
  // Role -1 means no window, so top-level sources may read any position.
  CheckFields(layout, std::string(layout.name), faults, -1, 0);
  return faults;
}
