// Runs the tests. A fault that a test does not take with log::TakeFaults() fails it.
#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

class FailOnFault : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : bawl::log::TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);  // GoogleTest takes ownership.
  return RUN_ALL_TESTS();
}
