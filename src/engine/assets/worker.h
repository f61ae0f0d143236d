#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/render/bitmap.h"

// The one thread beside the main loop. It decodes pictures, and touches nothing else.
class Worker {
 public:
  std::future<Bitmap> Decode(std::function<Bitmap()> decode);

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::packaged_task<Bitmap()>> jobs_;
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};
