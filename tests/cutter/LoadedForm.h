#pragma once
// The main window after its start-up, in a Windows folder of its own: with the audio engine
// registered from the built library, or with nothing registered (the engine not installed).

#include <memory>
#include <string>

#include <QComboBox>
#include <QStringList>

#include "cutter/Form1.h"
#include "tests/support/TemporaryFolder.h"

namespace cutter::test {

enum class Engine { Registered, Missing };

class LoadedForm {
 public:
  explicit LoadedForm(Engine engine);
  Form1& operator*() { return *form_; }
  Form1* operator->() { return form_.get(); }

 private:
  tests::support::TemporaryWindowsFolder windows_;
  std::unique_ptr<Form1> form_;
};

// The entries of a drop-down list, in order.
QStringList itemsOf(const QComboBox& list);

// The name of the output format the window's writer FileW1 is set to.
std::string writerFormat(Form1& form);

}  // namespace cutter::test
