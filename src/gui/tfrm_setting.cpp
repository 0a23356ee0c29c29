/*
 * Shows the settings, and the schedule's switch date, in the option dialog's controls when it is
 * built, and copies the controls back into the settings only on OK. OK checks three things in
 * order: some page stays visible, every output folder passes OutputFolderRefusal, and the switch
 * hour and minute are in range. A refusal shows the page and field concerned and changes nothing.
 * SettingsTakeOver then copies each control with Take, which marks a change only where a value
 * differs, and the settings are saved only when one did. The two apply handlers change the
 * schedule at once, apart from OK, and set scheduleChanged_ for the caller.
 */
#include "gui/tfrm_setting.h"

#include "app/app_core.h"
#include "config/folder_helpers.h"
#include "config/settings_rules.h"
#include "gui/qt_text.h"
#include "gui/right_edit.h"
#include "gui/tfrm_get_directory.h"
#include "sets/schedule.h"
#include "util/date_text.h"
#include "util/host.h"
#include "util/integer_text.h"
#include "util/result_codes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Tab indexes of pageSetting, in the order BuildForm adds the tabs; reordering the tabs there
// without this enum would send refusals to the wrong page.
enum Page { kPageBasic, kPageFolder, kPageSet, kPageLegacy, kPageCustom, kPageAutoDate };

// Tab indexes of pageFolder, in the order BuildFolderPage adds its two sub-pages.
enum FolderPage { kFolderPageKobetsu, kFolderPageLegacy };

// Slots 2 to 15 are on the folder sub-page "旧仕様変換".
bool IsLegacySlot(int slot) { return slot >= 2 && slot <= 15; }

// Settings behind the checkFunc boxes, in the order of the captions in the form code, so box i
// shows and takes kFuncFields[i].
constexpr bool TConfig::*kFuncFields[kFuncPages] = {
    &TConfig::FuncSet,    &TConfig::FuncLegacy,           &TConfig::FuncRtd,
    &TConfig::FuncCustom, &TConfig::FuncKobetsuChikuseki, &TConfig::FuncKobetsuSokuho};

// Taken into CustomMaxField when its field holds no number or a negative one.
constexpr std::uint16_t kDefaultCustomMaxField = 255;
constexpr const char* kChanged = "変更されました";

// The value is converted to the field's type before comparing, so an int or string from a control
// compares with the stored field; an equal value leaves `changed` as it was, which lets one flag
// gather the result of many calls.
template <typename Field, typename Value>
void Take(Field& field, Value value, bool& changed) {
  Field taken = static_cast<Field>(value);
  if (field == taken) return;
  field = taken;
  changed = true;
}

// A radio group or drop-down without a chosen item leaves its setting as it is.
template <typename Field>
void TakeIndex(Field& field, int index, bool& changed) {
  // checkedId gives -1 with no button checked, and currentIndex gives -1 with no item chosen.
  if (index >= 0) Take(field, index, changed);
}

void ShowIndex(QButtonGroup* group, int index) {
  // A stored value with no button of that id leaves the group as it was, with nothing checked if
  // nothing was.
  if (QAbstractButton* button = group->button(index)) button->setChecked(true);
}

std::string Text(const QLineEdit* edit) { return U(edit->text()); }

// A decimal number of a number field, 0 when it is not one.
int NumberOf(const QLineEdit* edit) { return ParseInteger(Text(edit)).value_or(0); }

// A switch hour or minute: a decimal number from 0 to `max`.
std::optional<int> ClockField(const QLineEdit* edit, int max) {
  // Empty or non-numeric text gives nullopt, as does a number out of range: with max 59, "60" is
  // refused.
  std::optional<int> value = ParseInteger(Text(edit));
  if (!value || *value < 0 || *value > max) return std::nullopt;
  return value;
}

}  // namespace

// The substitute year is filled from the schedule's current year only here; ShowSettings leaves it
// alone, and both tab widgets start on their first page.
TfrmSetting::TfrmSetting(TAppCore& core, Host& host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      config_(core.Config()),
      schedule_(core.Schedule()) {
  BuildForm();
  edtDaitaiYear->setText(Q(schedule_.CurrentYear()));
  ShowSettings();
  pageSetting->setCurrentIndex(kPageBasic);
  pageFolder->setCurrentIndex(kFolderPageKobetsu);
}

void TfrmSetting::ShowSettings() {
  // Only shows stored values; nothing is written back until SettingsTakeOver.
  for (int i = 0; i < kFuncPages; ++i) checkFunc[i]->setChecked(config_.*kFuncFields[i]);
  comboFirstPage->setCurrentIndex(config_.FirstPage);
  ShowIndex(radioRealTimeDefault, config_.RealTimeDefault);
  // The FTP group is hidden unless FtpEnabled is set, but its fields are still filled and taken
  // over when hidden.
  groupFtp->setVisible(config_.FtpEnabled);
  edtFtpURL->setText(Q(config_.FtpURL));
  edtFtpUserName->setText(Q(config_.FtpUserName));
  edtFtpPassword->setText(Q(config_.FtpPassword));
  ShowIndex(radioNamingPattern, config_.NamingPattern);
  checkControlPopup->setChecked(config_.ControlPopup);

  for (int n = 0; n < kOutDirSlots; ++n) edtDirName[n]->setText(Q(config_.OutDir[n]));
  // FromTime is indexed by data kind from 1, so edit k shows FromTime[k + 1] and FromTime[0] is
  // never shown.
  for (int k = 0; k < kFromTimeKinds; ++k) edtFromTime[k]->setText(Q(config_.FromTime[k + 1]));

  checkLegLzhOut->setChecked(config_.LegLzhOut);
  ShowIndex(radioLegSeisekiType, config_.LegSeisekiType);
  ShowIndex(radioLegDenmaType, config_.LegDenmaType);
  checkLegKyuKyu->setChecked(config_.LegKyuKyu);
  ShowIndex(radioLegChihoType, config_.LegChihoType);
  edtLegChihoFromTime->setText(Q(config_.LegChihoFromTime));
  checkLegChihoHuseigoYokusei->setChecked(config_.LegChihoHuseigoYokusei);
  checkIgnoreShuseiData->setChecked(config_.IgnoreShuseiData);

  checkCustomFieldAlarm->setChecked(config_.CustomFieldAlarm);
  edtCustomMaxField->setText(QString::number(config_.CustomMaxField));

  // KijunYobi counts from 1 and the combo from 0; SettingsTakeOver adds the 1 back.
  comboKijunYobi->setCurrentIndex(config_.KijunYobi - 1);
  edtKijunHH->setText(QString::number(config_.KijunHH));
  edtKijunNN->setText(QString::number(config_.KijunNN));
  // The switch date belongs to the schedule, not the settings; OK never stores it, only its apply
  // button does.
  edtKijunDate->setText(Q(schedule_.KijunDate));
  edtAutoDateSpan->setText(QString::number(config_.AutoDateSpan));
}

void TfrmSetting::btnOkClick() {
  // At least one function box must stay checked; otherwise the basic page, which holds the boxes,
  // is shown and nothing is taken.
  bool anyPage = false;
  for (QCheckBox* box : checkFunc) anyPage = anyPage || box->isChecked();
  if (!anyPage) {
    host_.warn(kAllPagesHidden);
    pageSetting->setCurrentIndex(kPageBasic);
    return;
  }
  // Checked before anything is taken over, so that a refusal leaves the settings untouched.
  if (FoldersRefused() || SwitchTimeRefused()) return;
  if (!SettingsTakeOver()) {
    reject();
    return;
  }
  // A failed save has been reported; the settings changed in memory all the same.
  config_.SaveSettings();
  accept();
}

// Stops at the first refused slot, so one message is shown; the folder page and, for slots 2 to
// 15, the legacy sub-page are selected so that the field is visible when it gets focus.
bool TfrmSetting::FoldersRefused() {
  for (int n = 0; n < kOutDirSlots; ++n) {
    std::optional<std::string> refusal = OutputFolderRefusal(config_, Text(edtDirName[n]));
    if (!refusal) continue;
    host_.warn(*refusal);
    pageSetting->setCurrentIndex(kPageFolder);
    pageFolder->setCurrentIndex(IsLegacySlot(n) ? kFolderPageLegacy : kFolderPageKobetsu);
    edtDirName[n]->setFocus();
    return true;
  }
  return false;
}

// The hour is checked before the minute; whichever fails first gets focus on the auto-date page,
// with the same message for both.
bool TfrmSetting::SwitchTimeRefused() {
  for (auto [edit, max] :
       {std::pair{edtKijunHH, kMaxSwitchHour}, std::pair{edtKijunNN, kMaxSwitchMinute}}) {
    if (ClockField(edit, max)) continue;
    host_.error(kSwitchTimeRefused);
    pageSetting->setCurrentIndex(kPageAutoDate);
    edit->setFocus();
    return true;
  }
  return false;
}

bool TfrmSetting::SettingsTakeOver() {
  bool changed = false;
  for (int n = 0; n < kOutDirSlots; ++n) Take(config_.OutDir[n], Text(edtDirName[n]), changed);
  Take(config_.FtpURL, Text(edtFtpURL), changed);
  Take(config_.FtpUserName, Text(edtFtpUserName), changed);
  Take(config_.FtpPassword, Text(edtFtpPassword), changed);
  // Radio groups and combos go through TakeIndex so that no choice keeps the stored value.
  TakeIndex(config_.NamingPattern, radioNamingPattern->checkedId(), changed);
  Take(config_.ControlPopup, checkControlPopup->isChecked(), changed);
  for (int i = 0; i < kFuncPages; ++i) {
    Take(config_.*kFuncFields[i], checkFunc[i]->isChecked(), changed);
  }
  TakeIndex(config_.FirstPage, comboFirstPage->currentIndex(), changed);
  TakeIndex(config_.RealTimeDefault, radioRealTimeDefault->checkedId(), changed);
  for (int k = 0; k < kFromTimeKinds; ++k) {
    Take(config_.FromTime[k + 1], Text(edtFromTime[k]), changed);
  }
  Take(config_.LegLzhOut, checkLegLzhOut->isChecked(), changed);
  TakeIndex(config_.LegDenmaType, radioLegDenmaType->checkedId(), changed);
  TakeIndex(config_.LegSeisekiType, radioLegSeisekiType->checkedId(), changed);
  TakeIndex(config_.LegChihoType, radioLegChihoType->checkedId(), changed);
  Take(config_.LegChihoFromTime, Text(edtLegChihoFromTime), changed);
  Take(config_.LegChihoHuseigoYokusei, checkLegChihoHuseigoYokusei->isChecked(), changed);
  Take(config_.LegKyuKyu, checkLegKyuKyu->isChecked(), changed);
  Take(config_.IgnoreShuseiData, checkIgnoreShuseiData->isChecked(), changed);
  Take(config_.CustomFieldAlarm, checkCustomFieldAlarm->isChecked(), changed);
  // Empty, non-numeric or negative text falls back to 255 instead of keeping the old value; "30"
  // becomes 30.
  std::optional<int> maxField = ParseInteger(Text(edtCustomMaxField));
  Take(config_.CustomMaxField, maxField && *maxField >= 0 ? *maxField : kDefaultCustomMaxField,
       changed);
  int weekday = comboKijunYobi->currentIndex();
  // Combo index 0 is stored as KijunYobi 1.
  if (weekday >= 0) Take(config_.KijunYobi, weekday + 1, changed);
  // btnOkClick has already passed both fields through SwitchTimeRefused, so value_or keeps the old
  // value only when this runs on its own.
  Take(config_.KijunHH, ClockField(edtKijunHH, kMaxSwitchHour).value_or(config_.KijunHH), changed);
  Take(config_.KijunNN, ClockField(edtKijunNN, kMaxSwitchMinute).value_or(config_.KijunNN), changed);
  return changed;
}

// The picker starts from the slot's text, or from the representative folder (slot 0) when the slot
// is empty. No choice, or a refused folder, leaves the edit as it was. Nothing reaches the
// settings before OK.
void TfrmSetting::btnRefDirClick(int slot) {
  QLineEdit* edit = edtDirName[slot];
  std::string start = Text(edit).empty() ? config_.OutDir[0] : Text(edit);
  std::optional<std::string> chosen =
      AskDirectory("データ出力フォルダの指定", start, "", config_, host_, this);
  if (!chosen) return;
  if (std::optional<std::string> refusal = OutputFolderRefusal(config_, *chosen)) {
    host_.warn(*refusal);
    edit->setFocus();
    return;
  }
  edit->setText(Q(*chosen));
}

void TfrmSetting::btnKijunDateApplyClick() {
  // The mask's slashes and blanks are removed so ParseDate8 gets the bare eight digits.
  std::string date = U(edtKijunDate->text().remove('/').remove(' '));
  if (!ParseDate8(date)) {
    host_.warn("切替基準日の日付が正しくありません。");
    edtKijunDate->setFocus();
    return;
  }
  if (!host_.confirm("切替基準日を強制変更します")) return;
  // KijunDate is set before Load so that the reload uses it; if Load does not return kResultOk,
  // the new date stays but no message is shown here and scheduleChanged_ is not set.
  schedule_.KijunDate = date;
  if (schedule_.Load() != kResultOk) return;
  host_.info(kChanged);
  scheduleChanged_ = true;
}

void TfrmSetting::btnDaitaiApplyClick() {
  // NumberOf turns empty or non-numeric text into 0, and the parts are padded so that year, month
  // and day join into eight-digit dates.
  const std::string year = DecimalMinDigits(NumberOf(edtDaitaiYear), 4);
  const std::string oldMonth = DecimalMinDigits(NumberOf(edtDaitaiOldMonth), 2);
  const std::string oldDay = DecimalMinDigits(NumberOf(edtDaitaiOldDay), 2);
  const std::string newMonth = DecimalMinDigits(NumberOf(edtDaitaiNewMonth), 2);
  const std::string newDay = DecimalMinDigits(NumberOf(edtDaitaiNewDay), 2);
  const int course = comboDaitaiJyo->currentIndex();
  // Only the new date is checked; the old date is passed as typed and padded.
  const std::string newDate = year + newMonth + newDay;
  // Without a course no line can be found, and the question would name none.
  if (course < 0) {
    host_.warn("代替開催の場名が選択されていません。");
    comboDaitaiJyo->setFocus();
    return;
  }
  // A line dated on no real day would drop the meeting from the schedule.
  if (!ParseDate8(newDate)) {
    host_.warn("変更後の日付が正しくありません。");
    edtDaitaiNewMonth->setFocus();
    return;
  }
  if (host_.ask(oldMonth + "月" + oldDay + "日の" + U(comboDaitaiJyo->currentText()) + "開催を" +
                "\r\n" + newMonth + "月" + newDay + "日に変更します。" + "\r\n" + "\r\n" +
                "よろしいですか？") != Answer::Yes) {
    return;
  }
  // Combo index plus one, as two digits: the first entry of kIndividualCourses gives "01".
  const std::string courseCode = DecimalMinDigits(course + 1, 2);
  // Each outcome has its own message, and only Done marks the schedule as changed for the caller.
  switch (schedule_.SubstituteRaceDay(year + oldMonth + oldDay, courseCode, newDate)) {
    case SubstituteResult::Done:
      host_.info(kChanged);
      scheduleChanged_ = true;
      return;
    case SubstituteResult::NoSchedule:
      host_.warn("スケジュール・データがありません。\r\n"
                 "メニューより「スケジュール・データの更新」を実行して下さい。");
      return;
    case SubstituteResult::NotFound:
      host_.warn("指定された日付・場名のデータが見つかりませんでした。\r\n\r\n"
                 "変更前後の日付、場名をご確認下さい。");
      return;
    case SubstituteResult::WriteFailed:
      host_.error("スケジュール・データを書き込めませんでした。\r\n\r\n" + schedule_.FilePath());
      return;
  }
}
