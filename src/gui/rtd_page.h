#pragma once
// The page "速報オッズ": a race day of the week, the output layout, and which data kinds,
// courses and races to fetch, with the day's payouts as an option. The course boxes show the
// courses of the chosen race day; with no race day chosen the choice is hidden.

#include "app/rtd_page_rules.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class TRadioGroup;

class TRtdPage : public QWidget {
  Q_OBJECT

 public:
  // `coursesOf` gives the course boxes of a race day (an item of the list).
  using CoursesOf = std::function<RtdCourseBoxes(int raceDay)>;

  explicit TRtdPage(CoursesOf coursesOf, QWidget* parent = nullptr);

  // The race-day list's items, item `selected` chosen (-1 for none).
  void ShowRaceDays(const std::vector<std::string>& items, int selected);
  void ShowInput(const RtdPageInput& input);
  void StoreInput(RtdPageInput& input) const;

 private:
  // The course boxes of the chosen race day (listRtdKaisaibi clicked, the list filled).
  void ShowRtdJo();
  void ShowChecks(const RtdPageInput& input);
  void btnRtdParaAllClick();
  void btnRtdParaClrClick();

  CoursesOf coursesOf_;
  QListWidget* listRtdKaisaibi = nullptr;
  TRadioGroup* radioRtdKind = nullptr;
  QGroupBox* groupRtdPara = nullptr;
  QCheckBox* checkRtdOdds = nullptr;
  QCheckBox* checkRtdJikei1 = nullptr;
  QCheckBox* checkRtdJikei2 = nullptr;
  std::array<QCheckBox*, 3> checkRtdJo{};
  std::array<QCheckBox*, 12> checkRtdR{};
  QCheckBox* checkHaito = nullptr;
};
