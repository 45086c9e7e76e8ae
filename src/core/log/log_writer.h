#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tz {

// Appends lines to the file of the day it started on, in order, from a thread of its own. Every
// operation is for any thread.
class CLogWriter {
 public:
  // When the file cannot be opened, the console says why and every line is dropped.
  explicit CLogWriter(std::string log_path);
  ~CLogWriter() { Release(); }

  const std::string& LogPath() const { return log_path_; }

  // Whether a file of the log folder is one of the writer's day files, "l_yyyyMMdd.txt".
  static bool IsDayFile(std::string_view file_name);

  void WriteLog(std::string line);

  // Both wait until the lines given so far are in the file.
  std::string ReadLog();
  void Release();

 private:
  void Start();
  void WriteUntilReleased(std::FILE* file);

  const std::string log_path_;  // the folder, ending in "/"
  std::string file_path_;

  std::mutex mutex_;
  std::condition_variable lines_waiting_;
  std::condition_variable lines_written_;
  std::vector<std::string> waiting_;
  uint64_t accepted_count_ = 0;
  uint64_t written_count_ = 0;
  bool open_ = false;

  std::once_flag joined_;
  std::thread thread_;
};

}  // namespace tz
