#include "core/frame/main_driver.h"

#include "base/error.h"
#include "core/log/glog.h"
#include "core/utils/function_misc.h"

namespace tz {
namespace {

struct StaticActions : AsynQueue<base::Action> {
  StaticActions() : AsynQueue(20) {}
};

}  // namespace

void MainDriver::Invoke(base::Action action) { actions_.AddQueue(std::move(action)); }

void MainDriver::Update() {
  std::vector<base::Action>& batch = actions_.DequeueList();
  for (const base::Action& action : batch) {
    try {
      if (!action) base::Throw("MainDriver: the action is empty");
      action();
    } catch (const std::exception& error) {
      GLog::Error(FunctionMisc::Describe(error), true);
    }
  }
  batch.clear();
}

void StaticAsynQueue::AddQueue(base::Action action) {
  base::ProcessState<StaticActions>::Get().AddQueue(std::move(action));
}

void StaticAsynQueue::Update() {
  std::vector<base::Action>& batch = base::ProcessState<StaticActions>::Get().DequeueList();
  for (const base::Action& action : batch) FunctionMisc::SecurityRunFunc(action);
  batch.clear();
}

}  // namespace tz
