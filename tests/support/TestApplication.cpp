// Gives every test program that links test_support_gui its one application object, made before
// the first test and destroyed after the last: widgets, fonts and text measuring need it. Tests
// run it on Qt's offscreen platform (QT_QPA_PLATFORM=offscreen, set by the test registration).
#include <gtest/gtest.h>
#include <QApplication>

#include <memory>

namespace tests::support {
namespace {

class ApplicationEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "brenlow_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
}  // namespace tests::support
