/*
 * Collects the files of the representative folder and stores them one by one over a single FTP
 * connection, under their own names, deleting each local file once its store succeeds. The first
 * failure, whether FtpURL does not parse, the login fails or a store fails, ends the transfer with
 * 9, and files not yet reached stay in the folder.
 */
#include "timer/ftp_upload.h"

#include "config/folder_helpers.h"
#include "run/run_context.h"
#include "timer/ftp_client.h"
#include "timer/task_log.h"
#include "util/busy_cursor.h"
#include "util/result_codes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

// Read-only files are uploaded but, as everywhere in the program, never deleted.
void DeleteUploaded(const std::string& path) {
  struct stat status {};
  // 0222 tests the three write bits, so a file with none of them is kept, and so is a file whose
  // stat fails.
  if (::stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) != 0) ::unlink(path.c_str());
}

}  // namespace

int FtpUpload(RunContext& run, TTaskLog& taskLog, const std::string& caFile) {
  const TConfig& config = run.config();
  const std::string& folder = config.OutDir[0];
  TFileList files(kFtpFileLimit);
  files.Collect(folder, "*.*");
  if (files.Count() == 0) return kResultOk;

  taskLog.AddTaskLog("FTP転送開始", 0, 0);
  int result = kResultOk;
  {
    BusyCursor busy(run.host());
    std::optional<FtpServerAddress> server = ParseFtpUrl(config.FtpURL);
    // The client is built even when FtpURL does not parse, with an empty address; Connect is then
    // never called because !server short-circuits.
    FtpClient client({server.value_or(FtpServerAddress{}), config.FtpUserName,
                      config.FtpPassword, caFile});
    if (!server || !client.Connect()) {
      run.AddLog("!! FTPサーバの接続に失敗しました．", 0, 0);
      run.AddLog("> " + (server ? client.LastError() : "FtpURL = " + config.FtpURL), 0, 0);
      return kResultFailed;
    }
    for (int i = 0; i < files.Count(); ++i) {
      const std::string& name = files.NameAt(static_cast<std::size_t>(i));
      std::string path = folder + "/" + name;
      if (!client.Store(path, name)) {
        run.AddLog("!! FTPアップロードに失敗しました．", 0, 0);
        run.AddLog("> " + client.LastError(), 0, 0);
        result = kResultFailed;
        break;
      }
      DeleteUploaded(path);
    }
  }
  taskLog.AddTaskLog("FTP転送終了", 0, 0);
  return result;
}
