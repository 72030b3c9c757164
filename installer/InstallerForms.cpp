#include "installer/InstallerForms.h"

#include "installer/controls/StyleButton.h"
#include "winport/ui/FormResources.h"

// The window definitions and pictures are compiled into this static library; a resource file
// that nothing references would be dropped by the linker, so it is registered by name.
static void registerInstallerForms() { Q_INIT_RESOURCE(installer_forms); }

namespace installer {

winport::ui::WindowDefinition loadInstallerForm(const QString& name) {
  registerInstallerForms();
  controls::StyleButton::registerControlType();
  return winport::ui::loadFormResource(QStringLiteral("installer"), name);
}

QIcon installerIcon() {
  registerInstallerForms();
  return winport::ui::iconResource(QStringLiteral("installer"), {16, 32});
}

}  // namespace installer
