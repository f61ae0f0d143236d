#include <gmock/gmock.h>

#include "engine/engine.h"

namespace {

// No test can lean on, or trip over, a singleton that another one left behind.
class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { Engine::DestroyAll(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return RUN_ALL_TESTS();
}
