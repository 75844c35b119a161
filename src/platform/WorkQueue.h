#pragma once
// One worker thread that runs jobs in the order they were posted: the slow part of saving a
// picture (encoding, writing) runs there, off the application's thread. Destroying the
// queue finishes every job posted, so an exit never leaves a picture half-written.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class WorkQueue {
 public:
  WorkQueue() = default;
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Runs `job` on the worker thread after the jobs posted before it.
  void post(std::function<void()> job);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;  // started with the first job
};

}  // namespace platform
