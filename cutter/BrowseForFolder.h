#pragma once
// The folder picker as the cutter asks for it: the title as the picker's instruction, the given
// window as owner.

#include <QString>
#include <QWidget>

namespace cutter {

// The chosen folder's path without a trailing "/" (except for the root itself); "" when the
// picker was cancelled.
QString BrowseForFolder(const QString& title, QWidget* owner);

}  // namespace cutter
