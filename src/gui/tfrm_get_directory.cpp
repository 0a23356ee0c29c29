/*
 * Shows a modal folder picker: a path edit and a tree of the file system's folders. A move in the
 * tree writes that folder, plus the default subfolder, into the edit, and OK checks the edit's
 * text before accepting. The tree's current row and opened_ are set once, during construction.
 * opened_ is scrolled back into view while the model loads folders in the background, and is
 * cleared by the next change of the tree's current row. AskDirectory runs the dialog and reads
 * ChosenDirectory after exec returns.
 */
#include "gui/tfrm_get_directory.h"

#include "config/settings_rules.h"

#include "config/tconfig.h"
#include "gui/dialog_buttons.h"
#include "gui/qt_text.h"
#include "util/host.h"

#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The folder without its trailing "/"; the root stays "/".
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // For example "/data//" becomes "/data" and "///" becomes "/"; an empty string stays empty.
  return folder;
}

// Uses the error_code overload, so a missing or unreadable path gives false instead of throwing.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

TfrmGetDirectory::TfrmGetDirectory(const std::string& caption, const std::string& startPath,
                                   const std::string& defaultSubfolder, const TConfig& config,
                                   Host& host, QWidget* parent)
    : QDialog(parent), config_(config), host_(host), defaultSubfolder_(defaultSubfolder) {
  // BuildForm must come first, since the steps below use edtPath and lstDirectory, which it
  // creates.
  BuildForm();
  if (!caption.empty()) setWindowTitle(Q(caption));
  if (!startPath.empty()) {
    // A start path that is not an existing folder still goes into the edit as given; only the tree
    // is left where it was.
    if (IsFolder(startPath)) ShowFolderInTree(startPath);
    edtPath->setText(Q(startPath));
  } else {
    // Without a start path the tree opens on the program's folder, and the edit shows that folder
    // with defaultSubfolder_ appended, e.g. AppDir + "/out" for a subfolder "out".
    ShowFolderInTree(config_.AppDir);
    edtPath->setText(Q(defaultSubfolder_.empty() ? config_.AppDir
                                                 : config_.AppDir + "/" + defaultSubfolder_));
  }
  // Only the user's moves in the tree rewrite the path edit.
  connect(lstDirectory->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // Clearing opened_ makes KeepFolderInSight do nothing from now on, so later background
            // loads no longer pull the view back. The connection is made after ShowFolderInTree,
            // so the initial setCurrentIndex never reaches this handler.
            opened_ = QPersistentModelIndex();
            DirectoryChanged(folders_->filePath(current));
          });
  // Each batch of folders the model adds or re-sorts can move the opened row, so the scroll is
  // redone after both signals.
  connect(folders_, &QFileSystemModel::rowsInserted, this, &TfrmGetDirectory::KeepFolderInSight);
  connect(folders_, &QFileSystemModel::layoutChanged, this, &TfrmGetDirectory::KeepFolderInSight);
}

void TfrmGetDirectory::showEvent(QShowEvent* event) {
  // Centring depends on the view's height, which is settled once the dialog is shown, so the
  // scroll is repeated after the base handler.
  QDialog::showEvent(event);
  KeepFolderInSight();
}

void TfrmGetDirectory::BuildForm() {
  setWindowTitle("ディレクトリの設定");
  setObjectName("frmGetDirectory");
  resize(420, 420);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("ディレクトリを指定して下さい", this);
  auto* groupLayout = new QVBoxLayout(group);

  auto* pathRow = new QHBoxLayout;
  edtPath = new QLineEdit(group);
  edtPath->setObjectName("edtPath");
  pathRow->addWidget(new QLabel("ディレクトリ：", group));
  pathRow->addWidget(edtPath, 1);
  groupLayout->addLayout(pathRow);

  folders_ = new QFileSystemModel(this);
  // Lists only folders and drive roots, without the "." and ".." entries.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // Starts the model's loading from the file-system root, so that folders below it can be given an
  // index by ShowFolderInTree.
  folders_->setRootPath("/");
  lstDirectory = new QTreeView(group);
  lstDirectory->setObjectName("lstDirectory");
  lstDirectory->setModel(folders_);
  // Column 0 holds the name; the other columns are hidden, and so is the header below, leaving a
  // plain folder tree.
  for (int column = 1; column < folders_->columnCount(); ++column) {
    lstDirectory->hideColumn(column);
  }
  lstDirectory->header()->hide();
  groupLayout->addWidget(lstDirectory, 1);
  layout->addWidget(group, 1);

  btnOk = AddOkCancelButtons(this, layout);
  connect(btnOk, &QPushButton::clicked, this, &TfrmGetDirectory::btnOkClick);
}

void TfrmGetDirectory::ShowFolderInTree(const std::string& folder) {
  QModelIndex index = folders_->index(Q(folder));
  // A path the model gives no row for leaves the tree and opened_ as they were.
  if (!index.isValid()) return;
  lstDirectory->setCurrentIndex(index);
  opened_ = index;
  KeepFolderInSight();
}

// The tree reads folders in the background: each folder it reads above the opened one pushes it
// down, out of sight, unless it is scrolled to again.
void TfrmGetDirectory::KeepFolderInSight() {
  if (opened_.isValid()) lstDirectory->scrollTo(opened_, QAbstractItemView::PositionAtCenter);
}

void TfrmGetDirectory::DirectoryChanged(const QString& folder) {
  // Example: "/home/u/" with a subfolder "out" gives "/home/u/out"; the root "/" gives "/out",
  // with no doubled slash; an empty or blank subfolder leaves the folder unchanged.
  std::string path = WithoutTrailingSlash(U(folder.trimmed()));
  std::string subfolder = U(Q(defaultSubfolder_).trimmed());
  if (!subfolder.empty()) path += (path == "/" ? "" : "/") + subfolder;
  edtPath->setText(Q(path));
}

std::string TfrmGetDirectory::ChosenDirectory() const {
  // Only trailing slashes are removed; any other spaces or characters in the edit are returned as
  // typed.
  return WithoutTrailingSlash(U(edtPath->text()));
}

// A relative path would name a folder under whatever the current folder happens to be.
bool TfrmGetDirectory::Refused(const std::string& path) const {
  // The blank check comes first, so front() is never reached on an empty string. AppDir and
  // TempDir are compared as exact strings, and "out" fails on its first character.
  return U(Q(path).trimmed()).empty() || path.front() != '/' || path == config_.AppDir ||
         path == config_.TempDir;
}

void TfrmGetDirectory::btnOkClick() {
  const std::string path = U(edtPath->text());
  if (Refused(path)) {
    host_.warn(kUnsuitableDirectory);
    edtPath->setFocus();
    return;
  }
  // Existence is checked only after the refusals, so a refused path is never offered for creation.
  if (!IsFolder(path)) {
    if (host_.ask("ディレクトリ " + path + " は存在しません" + "\r\n" + "新しく作成しますか？") !=
        Answer::Yes) {
      edtPath->setFocus();
      return;
    }
    std::error_code error;
    // Missing parent folders are created too. Success is judged by the re-check below rather than
    // by the call's result, since create_directories returns false when nothing had to be created.
    fs::create_directories(path, error);
    if (!IsFolder(path)) {
      host_.error("フォルダを作成できませんでした。\r\n\r\n" + path);
      edtPath->setFocus();
      return;
    }
  }
  // Only a path that was not refused and that now names an existing folder reaches accept.
  accept();
}

std::optional<std::string> AskDirectory(const std::string& caption, const std::string& startPath,
                                        const std::string& defaultSubfolder,
                                        const TConfig& config, Host& host, QWidget* parent) {
  // The dialog lives in this stack frame, so ChosenDirectory is read after exec returns but before
  // the dialog is destroyed.
  TfrmGetDirectory dialog(caption, startPath, defaultSubfolder, config, host, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ChosenDirectory();
}
