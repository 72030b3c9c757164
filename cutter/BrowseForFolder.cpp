/*
 * Trims trailing slashes from the picked path, so "/a/b//" becomes "/a/b" while "/" stays the
 * root.
 */
#include "cutter/BrowseForFolder.h"

#include "winport/ui/FileDialogs.h"

namespace cutter {

QString BrowseForFolder(const QString& title, QWidget* owner) {
  QString folder = winport::ui::browseForFolder(title, owner);
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

}  // namespace cutter
