#include "cutter/Forms.h"

#include "cutter/controls/GradientFrame.h"
#include "cutter/controls/SkinScrollBar.h"
#include "vendor/xpsuite2005/Registration.h"

// The windows' definitions and pictures are compiled into this static library; a resource file
// that nothing references would be dropped by the linker, so it is registered by name.
static void registerCutterForms() { Q_INIT_RESOURCE(cutter_forms); }

namespace cutter {

winport::ui::WindowDefinition loadFormDefinition(const QString& name) {
  registerCutterForms();
  xpsuite2005::registerControlTypes();
  controls::GradientFrame::registerControlType();
  controls::SkinScrollBar::registerControlType();
  return winport::ui::loadWindowDefinition(QStringLiteral(":/cutter/") + name +
                                           QStringLiteral(".json"));
}

QIcon programIcon() {
  registerCutterForms();
  QIcon icon;
  for (const char* size : {"16", "32", "48"})
    icon.addFile(QStringLiteral(":/cutter/icon%1.png").arg(QLatin1String(size)));
  return icon;
}

winport::ui::Picture rowIcon() {
  registerCutterForms();
  return winport::ui::Picture{QImage(QStringLiteral(":/cutter/RowIcon.png")), {}};
}

}  // namespace cutter
