/*
 * Queues decode jobs under the lock and runs them one by one, oldest first, on the worker's own
 * thread.
 */
#include "engine/assets/worker.h"

std::future<Bitmap> Worker::Decode(std::function<Bitmap()> decode) {
  const std::lock_guard lock(mutex_);
  wake_.notify_one();
  return jobs_.emplace_back(std::move(decode)).get_future();
}

void Worker::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while the job runs, so that Decode need not wait for a picture.
    lock.unlock();
    job();
    lock.lock();
  }
}
