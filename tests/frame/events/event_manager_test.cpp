/*
 * Registers listeners under owner objects, dispatches events and compares which callbacks ran and
 * in what order. Listen adds a callback that appends one letter, and Hear dispatches once and
 * returns the letters gathered, so a string such as "aba" is the full record of one dispatch.
 */
#include "frame/events/event_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "engine/platform/log.h"

namespace {

using VHEventType::GameOver;
using VHEventType::OnTouchFish;

class EventManagerTest : public testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the registrations go while the
  // owners and heard_ still exist.
  ~EventManagerTest() override { DestroySingletons(); }

  void Listen(const Object& owner, char name) {
    EventManager::Register(GameOver, owner, [this, name] { heard_ += name; });
  }
  std::string Hear() {
    EventManager::Dispatch(GameOver);
    return std::exchange(heard_, "");
  }

  Object a_, b_, c_;
  std::string heard_;
};

TEST_F(EventManagerTest, CallsInOrderAndTakesBackOneRegistrationAtATime) {
  Listen(a_, 'a');
  Listen(b_, 'b');
  Listen(a_, 'a');
  EXPECT_EQ(Hear(), "aba");
  // a_ is registered twice, and one call takes back its earlier registration: "aba" becomes "ba".
  // c_ has none, which is harmless.
  EventManager::UnRegister(GameOver, a_);
  EventManager::UnRegister(GameOver, c_);
  EXPECT_EQ(Hear(), "ba");
  Listen(a_, 'a');
  EventManager::UnRegisterAll(a_);
  EXPECT_EQ(Hear(), "b");
}

TEST_F(EventManagerTest, ChangesDuringADispatchApplyToTheNextButTheDeadAreNeverCalled) {
  auto doomed = std::make_unique<Object>();
  // During the first dispatch b_ is still called although it has been unregistered, and c_ has to
  // wait for the second. Only the destroyed owner is skipped at once, since its callback must not
  // run after its death.
  EventManager::Register(GameOver, a_, [&] {
    EventManager::UnRegister(GameOver, a_);
    EventManager::UnRegister(GameOver, b_);
    Listen(c_, 'c');
    doomed.reset();
  });
  Listen(b_, 'b');
  Listen(*doomed, 'd');
  EXPECT_EQ(Hear(), "b");
  EXPECT_EQ(Hear(), "c");
  EXPECT_EQ(EventManager::ListenerCount(), 1);
}

TEST_F(EventManagerTest, HandsThePayloadToAMemberFunction) {
  struct Pond : Object {
    void Ripple(Vec2 at, float scale) { reach = at * scale; }
    Vec2 reach;
  } pond;
  EventManager::Register(OnTouchFish, pond, &Pond::Ripple);
  EventManager::Dispatch(OnTouchFish, {1, 2}, 3);
  EXPECT_EQ(pond.reach, Vec2(3, 6));
}

TEST_F(EventManagerTest, OnlyAnEventWithAPayloadReportsANeedlessUnregister) {
  const LogCapture log;
  EventManager::Register(OnTouchFish, a_, [](Vec2, float) {});
  EventManager::UnRegister(OnTouchFish, a_);
  EventManager::UnRegister(GameOver, a_);
  EXPECT_TRUE(log.Errors().empty());
  EventManager::UnRegister(OnTouchFish, a_);
  EXPECT_TRUE(log.Contains("该事件未注册：OnTouchFish"));
}

}  // namespace
