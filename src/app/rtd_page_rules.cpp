/*
 * Builds the race day's three course boxes from the schedule and applies the page's check rules to
 * RtdPageInput. Hiding a box unchecks it, select-all checks only the shown boxes, and clear-all
 * unchecks every box.
 */
#include "app/rtd_page_rules.h"

#include "sets/schedule.h"
#include "util/code_converters.h"
#include "util/cp932.h"

RtdCourseBoxes RtdCoursesOf(const TSchedule& schedule, int day) {
  RtdCourseBoxes boxes;
  if (day < 0) return boxes;
  for (int slot = 1; slot <= kCoursesPerDay; ++slot) {
    RtdCourseBox& box = boxes[static_cast<std::size_t>(slot - 1)];
    std::string code = schedule.GetJoCode(day, slot);
    // A slot with an empty or "00" code keeps the default "00" box, so shown() is false for it.
    // For example, a day with two courses leaves box 3 hidden.
    if (code.empty() || code == "00") continue;
    box.code = code;
    box.caption = Utf8FromCp932Lossy(JraTrackName(code));
  }
  return boxes;
}

void ShowRtdJo(RtdPageInput& input, const RtdCourseBoxes& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].shown()) input.checkRtdJo[i] = false;
  }
}

void SelectAllRtdPara(RtdPageInput& input, const RtdCourseBoxes& boxes) {
  input.checkRtdOdds = input.checkRtdJikei1 = input.checkRtdJikei2 = true;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].shown()) input.checkRtdJo[i] = true;
  }
  input.checkRtdR.fill(true);
}

void ClearAllRtdPara(RtdPageInput& input) {
  input.checkRtdOdds = input.checkRtdJikei1 = input.checkRtdJikei2 = false;
  input.checkRtdJo.fill(false);
  input.checkRtdR.fill(false);
}
