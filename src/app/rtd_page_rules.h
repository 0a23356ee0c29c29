#pragma once
// The rules of the real-time odds page's controls: which course boxes the chosen race day shows
// (ShowRtdJo), "全選択" and "全クリア". The window and the command line both follow them.

#include "app/page_inputs.h"

#include <array>
#include <string>

class TSchedule;

// A course box: the course of one slot of the race day.
struct RtdCourseBox {
  std::string code = "00";  // "01" to "10"; "00" when the slot holds no course
  std::string caption;      // the course's name (UTF-8)
  bool shown() const { return code != "00"; }
};
using RtdCourseBoxes = std::array<RtdCourseBox, 3>;

// The boxes of race day `day` (an item of listRtdKaisaibi); all hidden for no day.
RtdCourseBoxes RtdCoursesOf(const TSchedule& schedule, int day);

// A hidden course box is unchecked; the shown ones keep their checks.
void ShowRtdJo(RtdPageInput& input, const RtdCourseBoxes& boxes);
// "全選択": the three data kinds, the shown course boxes and the twelve races.
void SelectAllRtdPara(RtdPageInput& input, const RtdCourseBoxes& boxes);
// "全クリア": the data kinds, the course boxes and the races. Neither touches "速報払戻金".
void ClearAllRtdPara(RtdPageInput& input);
