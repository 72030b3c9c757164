#pragma once
// The program's own title and icon, as a Windows program has them for all its windows: every
// window without an icon of its own carries the program's icon (message boxes too), and a window
// the window system draws no title bar for takes the program's title as its name, which task
// bars and window lists show (Window does this when it is shown).

#include <QIcon>
#include <QString>

namespace winport::ui {

// Once at start-up, after the application object exists.
void setProgramIdentity(const QString& title, const QIcon& icon);
// Empty until set.
QString programTitle();

}  // namespace winport::ui
