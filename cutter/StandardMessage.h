#pragma once
// A standard message box of the cutter: an OK button, no icon, the program's title.

#include <QString>
#include <QWidget>

namespace cutter {

inline constexpr const char* kProgramTitle = "Brenlow Snipwell";

void showStandardMessage(const QString& text, QWidget* owner = nullptr);

}  // namespace cutter
