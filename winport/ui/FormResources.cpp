/*
 * Turns a folder plus a window name or icon sizes into resource paths and loads them.
 */
#include "winport/ui/FormResources.h"

namespace winport::ui {

WindowDefinition loadFormResource(const QString& folder, const QString& name) {
  return loadWindowDefinition(QStringLiteral(":/%1/%2.json").arg(folder, name));
}

QIcon iconResource(const QString& folder, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes)
    icon.addFile(QStringLiteral(":/%1/icon%2.png").arg(folder).arg(size));
  return icon;
}

}  // namespace winport::ui
