// Gives every test program that links test_support_gui its one application object, made before
// the first test and destroyed after the last: widgets, fonts and text measuring need it. Tests
// run it on Qt's offscreen platform (QT_QPA_PLATFORM=offscreen, set by the test registration).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <QApplication>
#include <gtest/gtest.h>

namespace tests::support {
namespace {

// The name Qt gives each thread of a thread pool that has no name of its own.
constexpr std::string_view kQtPoolThreadName = "Thread (pooled)";

bool qtPoolThreadsRemain() {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name == kQtPoolThreadName) return true;
  }
  return false;
}

// Qt's pool threads (drawing a large image converts it on them) are detached. Destroying the
// application waits for each to finish its work, but the thread itself still has to exit, and
// only then does Qt release the thread's own data, from a thread-specific-data destructor. When
// the test program gets to its exit first, Qt's exit-time cleanup deletes that key, the
// destructor never runs, and the leak checker reports Qt's per-thread data (152 bytes, allocated
// in libQt6Core) as leaked. So the program waits here until those threads are gone.
void waitForQtPoolThreadsToExit() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (qtPoolThreadsRemain() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class ApplicationEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "brenlow_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    app_.reset();
    waitForQtPoolThreadsToExit();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
}  // namespace tests::support
