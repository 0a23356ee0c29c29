/*
 * Edits the JV-Link emulator's settings, a store folder and a download pace, and hooks the dialog
 * into the emulator. The constructor fills the widgets from the given settings and Settings reads
 * them back. OK refuses a folder that is typed but is not an existing directory, while an empty
 * folder passes. UseEmulatorSettingDialog gives the emulator a callback that shows the dialog
 * modally and overwrites the caller's settings only when it is accepted.
 */
#include "gui/tfrm_emulator_setting.h"

#include "gui/dialog_buttons.h"
#include "gui/qt_text.h"
#include "jvlink/jvlink_emulator.h"
#include "util/host.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// Upper bound of the pace spin box.
constexpr int kMaxPace = 9999;

}  // namespace

TfrmEmulatorSetting::TfrmEmulatorSetting(const EmulatorSettings& settings, Host& host,
                                         QWidget* parent)
    : QDialog(parent), host_(host) {
  BuildForm();
  edtStoreDir->setText(Q(settings.storeDir));
  edtPace->setValue(settings.pace);
}

void TfrmEmulatorSetting::BuildForm() {
  setWindowTitle("JV-Link エミュレータの設定");
  setObjectName("frmEmulatorSetting");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;

  edtStoreDir = new QLineEdit(this);
  edtStoreDir->setObjectName("edtStoreDir");
  edtStoreDir->setMinimumWidth(320);
  edtStoreDir->setPlaceholderText("（プログラムのフォルダの store）");
  btnRefStore = new QPushButton("参照...", this);
  btnRefStore->setObjectName("btnRefStore");
  connect(btnRefStore, &QPushButton::clicked, this, &TfrmEmulatorSetting::btnRefStoreClick);
  grid->addWidget(new QLabel("ストアフォルダ：", this), 0, 0);
  grid->addWidget(edtStoreDir, 0, 1);
  grid->addWidget(btnRefStore, 0, 2);

  edtPace = new QSpinBox(this);
  edtPace->setObjectName("edtPace");
  // The spin box clamps the pace to 0 through kMaxPace, so it needs no check at OK; per the label,
  // 0 means all files at once.
  edtPace->setRange(0, kMaxPace);
  grid->addWidget(new QLabel("ダウンロード速度：", this), 1, 0);
  auto* paceRow = new QHBoxLayout;
  paceRow->addWidget(edtPace);
  paceRow->addWidget(new QLabel("ファイル／0.5秒（0：一度に全て）", this));
  paceRow->addStretch();
  grid->addLayout(paceRow, 1, 1, 1, 2);
  layout->addLayout(grid);

  btnOk = AddOkCancelButtons(this, layout);
  connect(btnOk, &QPushButton::clicked, this, &TfrmEmulatorSetting::btnOkClick);
}

EmulatorSettings TfrmEmulatorSetting::Settings() const {
  EmulatorSettings settings;
  // Trimmed, so a folder of only spaces becomes empty and passes the check at OK.
  settings.storeDir = U(edtStoreDir->text().trimmed());
  settings.pace = edtPace->value();
  return settings;
}

void TfrmEmulatorSetting::btnRefStoreClick() {
  QString folder = QFileDialog::getExistingDirectory(this, "ストアフォルダの指定",
                                                     edtStoreDir->text());
  // A cancelled folder dialog returns an empty string and keeps the current text.
  if (!folder.isEmpty()) edtStoreDir->setText(folder);
}

void TfrmEmulatorSetting::btnOkClick() {
  const std::string folder = Settings().storeDir;
  std::error_code error;
  // The error_code overload does not throw; a failed check counts as not a directory.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    host_.warn("指定されたストアフォルダが存在しません。\r\n\r\n" + folder);
    edtStoreDir->setFocus();
    return;
  }
  accept();
}

void UseEmulatorSettingDialog(JvLinkEmulator& emulator, Host& host, QWidget* parent) {
  // The emulator may outlive the window it was given.
  QPointer<QWidget> owner(parent);
  // host is captured by reference and must outlive every call; owner turns null once the parent is
  // destroyed, and the dialog then opens without a parent.
  emulator.SetSetupDialog([&host, owner](EmulatorSettings& settings) {
    TfrmEmulatorSetting dialog(settings, host, owner.data());
    if (dialog.exec() != QDialog::Accepted) return false;
    // The settings change only on OK, and the return value tells the emulator whether they did.
    settings = dialog.Settings();
    return true;
  });
}
