#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.h"

// Sums of 1/60 s fall a hair short of round times; without this much grace a wait would take a step too many.
inline constexpr double kTimeGrace = 1e-4;

// What tweens, timers and routines have in common: they advance each step until they or their owner end.
class Job : public Object {
 public:
  explicit Job(const Object& job_owner) : owner(job_owner.Life()) {}

  bool IsActive() const { return Life().IsAlive() && owner.IsAlive(); }
  bool BelongsTo(const Object& object) const { return owner == object.Life(); }
  void End() { Expire(); }

  Lifeline owner;
  bool unscaled = false;
};

// Every job of one kind. Ended jobs are freed only after a step, so a callback may end any job, its own too.
template <class T>
class Jobs : public Singleton<Jobs<T>> {
 public:
  T& Add(std::unique_ptr<T> job) { return *jobs_.emplace_back(std::move(job)); }

  // Hands a job over to a new keeper; null when it is not in the list.
  std::unique_ptr<T> Take(const T& job) {
    for (auto each = jobs_.rbegin(); each != jobs_.rend(); ++each) {
      if (each->get() == &job) return std::move(*each);
    }
    return nullptr;
  }

  // Jobs added meanwhile are not visited.
  template <class Visit>
  static void ForEachActive(Visit visit) {
    Jobs* list = Jobs::IfAlive();
    if (!list) return;
    for (std::size_t i = 0, count = list->jobs_.size(); i < count; ++i) {
      if (T* job = list->jobs_[i].get(); job && job->IsActive()) visit(*job);
    }
  }

  static void EndAllOf(const Object& owner) {
    ForEachActive([&](T& job) {
      if (job.BelongsTo(owner)) job.End();
    });
  }

  static int CountActive() {
    int count = 0;
    ForEachActive([&](T&) { ++count; });
    return count;
  }

  static void Step(float scaled_seconds, float unscaled_seconds) {
    ForEachActive([=](T& job) { job.Advance(job.unscaled ? unscaled_seconds : scaled_seconds); });
    if (Jobs* list = Jobs::IfAlive()) list->FreeEnded();
  }

 private:
  void FreeEnded() {
    // By index: the destructor of something a callback captured may add jobs.
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
      if (jobs_[i] && !jobs_[i]->IsActive()) jobs_[i].reset();
    }
    std::erase(jobs_, nullptr);
  }

  std::vector<std::unique_ptr<T>> jobs_;
};
