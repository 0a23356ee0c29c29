#pragma once
// The FTP transfer: every file of the representative folder (regular, not hidden, at most 1024)
// uploaded to the account of the settings, each local file deleted once the server confirmed
// its upload. Reports through the task log and the main log; the timer goes on whatever the
// result.

#include <string>

class RunContext;
class TTaskLog;

constexpr int kFtpFileLimit = 1024;

// 0 when every listed file was uploaded (or there was none), 9 when the connection, the login or
// an upload failed. `caFile`: certificates to trust instead of the system's, for a server with a
// certificate of its own; empty for the system's.
int FtpUpload(RunContext& run, TTaskLog& taskLog, const std::string& caFile = "");
