/*
 * Starts the main window for a test and reads back its drop-down entries and its writer's format
 * name.
 */
#include "LoadedForm.h"

#include <gtest/gtest.h>

#include "tests/support/RegisteredServer.h"

namespace cutter::test {

LoadedForm::LoadedForm(Engine engine) {
  // The windows_ member is built before this body runs, so registration lands in this form's own
  // folder; Engine::Missing registers nothing.
  if (engine == Engine::Registered) {
    EXPECT_EQ(tests::support::registerServer(ENGINEFILE_PATH), winport::com::kOk);
  }
  form_ = std::make_unique<Form1>();
  form_->Form_Load();
}

QStringList itemsOf(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

std::string writerFormat(Form1& form) {
  char text[256] = {};
  EXPECT_EQ(form.engineObjects().FileW1()->get_FormatString(text, sizeof text, nullptr),
            winport::com::kOk);
  return text;
}

}  // namespace cutter::test
