/*
 * Runs one io_context on a thread of its own until the destructor releases the work guard and
 * joins.
 */
#include "net/socket/io_thread.h"

#include "base/process_state.h"

namespace tz {
namespace {

struct ProcessShare {
  std::shared_ptr<IoThread> thread = std::make_shared<IoThread>();
};

}  // namespace

std::shared_ptr<IoThread> IoThread::Share() {
  return base::ProcessState<ProcessShare>::Get().thread;
}

// The guard comes before the thread, since run() returns at once when it finds no work.
IoThread::IoThread()
    : keep_running_(context_.get_executor()), thread_([this] { context_.run(); }) {}

IoThread::~IoThread() {
  keep_running_.reset();
  thread_.join();
}

}  // namespace tz
