/*
 * Queues lines in memory and lets one thread append them to a file, so that those who log don't
 * wait for the disk. WriteLog fills the queue under the mutex; the thread takes the whole queue at
 * once and writes it unlocked. Counts of accepted and written lines tell ReadLog when the file has
 * caught up. Release closes the queue and joins the thread, which first writes what is left.
 */
#include "core/log/log_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/error.h"
#include "core/io/file_utils.h"
#include "core/utils/local_time.h"
#include "engine/device/console.h"
#include "engine/device/stored_file.h"

namespace tz {

CLogWriter::CLogWriter(std::string log_path) : log_path_(std::move(log_path)) {
  engine::Guarded([this] { Start(); });
}

namespace {

// Opening a FIFO to write waits for a reader, so what is no file is set aside first.
std::FILE* OpenToAppend(const std::string& path) {
  const auto open_file = [&] {
    // With O_NONBLOCK, opening a FIFO that has no reader fails at once instead of hanging.
    return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                0644);
  };
  int fd = open_file();
  struct stat status = {};
  if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
    close(fd);
    fd = -1;
    errno = EINVAL;
  }
  // A file of the wrong kind gets here with EINVAL and is moved out of the way for a second try.
  // The three errors excluded concern permissions or space, so they go straight to the throw.
  if (fd < 0 && errno != EACCES && errno != EROFS && errno != ENOSPC) {
    engine::stored_file::SetAside(path, "it is not a file");
    fd = open_file();
  }
  if (fd < 0) base::Throw("cannot open {}: {}", path, std::generic_category().message(errno));
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* const file = fdopen(fd, "ab");
  if (!file) close(fd);
  return file;
}

}  // namespace

void CLogWriter::Start() {
  FileUtils::CreateDirectory(log_path_);
  file_path_ = log_path_ + fmt::format("l_{}.txt", FormatLocalTime("%Y%m%d"));
  std::FILE* const file = OpenToAppend(file_path_);
  if (!file) base::Throw("cannot open {}: {}", file_path_, std::generic_category().message(errno));
  open_ = true;
  // The thread owns the file from here on and closes it after its last write.
  thread_ = std::thread([this, file] {
    WriteUntilReleased(file);
    std::fclose(file);
  });
}

// Checks the shape alone, 2 + 8 + 4 = 14 characters with digits in the middle, so "l_99999999.txt"
// passes too.
bool CLogWriter::IsDayFile(std::string_view file_name) {
  constexpr std::string_view kPrefix = "l_", kSuffix = ".txt";
  constexpr size_t kDateLength = 8;
  if (file_name.size() != kPrefix.size() + kDateLength + kSuffix.size()) return false;
  if (!file_name.starts_with(kPrefix) || !file_name.ends_with(kSuffix)) return false;
  return std::ranges::all_of(file_name.substr(kPrefix.size(), kDateLength),
                             [](char c) { return c >= '0' && c <= '9'; });
}

void CLogWriter::WriteLog(std::string line) {
  {
    const std::lock_guard lock(mutex_);
    if (!open_) return;
    waiting_.push_back(std::move(line));
    ++accepted_count_;
  }
  lines_waiting_.notify_one();
}

void CLogWriter::WriteUntilReleased(std::FILE* file) {
  std::vector<std::string> batch;
  std::unique_lock lock(mutex_);
  while (true) {
    lines_waiting_.wait(lock, [this] { return !waiting_.empty() || !open_; });
    // An empty queue after the wait means the writer was closed. Lines still queued at that time
    // are written first, in a last round.
    if (waiting_.empty()) return;
    batch.swap(waiting_);
    lock.unlock();

    // A write that fails has nowhere to be reported.
    for (const std::string& line : batch) {
      std::fwrite(line.data(), 1, line.size(), file);
      std::fputc('\n', file);
    }
    std::fflush(file);

    lock.lock();
    // Counted only after the flush, since ReadLog takes the count as proof that the lines can be
    // read from the file.
    written_count_ += batch.size();
    batch.clear();
    lines_written_.notify_all();
  }
}

std::string CLogWriter::ReadLog() {
  {
    std::unique_lock lock(mutex_);
    // The target is fixed at the time of the call, so lines that other threads add meanwhile don't
    // prolong the wait.
    const uint64_t wanted = accepted_count_;
    lines_written_.wait(lock, [&] { return written_count_ >= wanted; });
  }
  try {
    return engine::stored_file::Read(file_path_, engine::stored_file::kLogBytes);
  } catch (const base::Error&) {
    return {};
  }
}

void CLogWriter::Release() {
  {
    const std::lock_guard lock(mutex_);
    open_ = false;
  }
  lines_waiting_.notify_one();
  // Release may be called several times, the destructor's call included, but a thread can be
  // joined only once. Concurrent callers wait here until that join is done.
  std::call_once(joined_, [this] {
    if (thread_.joinable()) thread_.join();
  });
}

}  // namespace tz
