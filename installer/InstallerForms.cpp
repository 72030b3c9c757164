#include "installer/InstallerForms.h"

#include "installer/controls/StyleButton.h"

// The window definitions and pictures are compiled into this static library; a resource file
// that nothing references would be dropped by the linker, so it is registered by name.
static void registerInstallerForms() { Q_INIT_RESOURCE(installer_forms); }

namespace installer {

winport::ui::WindowDefinition loadInstallerForm(const QString& name) {
  registerInstallerForms();
  controls::StyleButton::registerControlType();
  return winport::ui::loadWindowDefinition(QStringLiteral(":/installer/") + name +
                                           QStringLiteral(".json"));
}

QIcon installerIcon() {
  registerInstallerForms();
  QIcon icon;
  for (const char* size : {"16", "32"})
    icon.addFile(QStringLiteral(":/installer/icon%1.png").arg(QLatin1String(size)));
  return icon;
}

}  // namespace installer
