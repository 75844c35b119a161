#include "stage/filters/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace stage {

namespace {

// Shared by the caller and the pool tasks; a task that starts late finds no chunk left
// and returns, so the state is reference-counted rather than owned by the caller.
struct Job {
  std::function<void(int, int)> fn;
  int count = 0;
  int chunk = 1;
  int chunks = 0;
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::mutex m;
  std::condition_variable cv;

  void run() {
    for (;;) {
      const int c = next.fetch_add(1);
      if (c >= chunks) return;
      const int b = c * chunk;
      fn(b, std::min(count, b + chunk));
      if (done.fetch_add(1) + 1 == chunks) {
        std::lock_guard<std::mutex> lock(m);
        cv.notify_all();
      }
    }
  }
};

int workerCount() { return std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, 8); }

}  // namespace

void parallelFor(int count, int minChunk, const std::function<void(int, int)>& fn) {
  if (count <= 0) return;
  minChunk = std::max(1, minChunk);
  const int workers = workerCount();
  const int wanted = std::min(workers, (count + minChunk - 1) / minChunk);
  if (wanted <= 1) {
    fn(0, count);
    return;
  }
  auto job = std::make_shared<Job>();
  job->fn = fn;
  job->count = count;
  // A few chunks per worker evens out rows that cost more than others.
  job->chunks = std::min(wanted * 4, (count + minChunk - 1) / minChunk);
  job->chunk = (count + job->chunks - 1) / job->chunks;
  job->chunks = (count + job->chunk - 1) / job->chunk;
  for (int i = 1; i < wanted; ++i) QThreadPool::globalInstance()->start([job] { job->run(); });
  job->run();
  std::unique_lock<std::mutex> lock(job->m);
  job->cv.wait(lock, [&] { return job->done.load() == job->chunks; });
}

}  // namespace stage
