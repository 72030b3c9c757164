#include "cutter/CutterForms.h"

#include "cutter/controls/GradientFrame.h"
#include "cutter/controls/SkinScrollBar.h"
#include "vendor/xpsuite2005/Registration.h"
#include "winport/ui/FormResources.h"

// The windows' definitions and pictures are compiled into this static library; a resource file
// that nothing references would be dropped by the linker, so it is registered by name.
static void registerCutterForms() { Q_INIT_RESOURCE(cutter_forms); }

namespace cutter {

winport::ui::WindowDefinition loadCutterForm(const QString& name) {
  registerCutterForms();
  xpsuite2005::registerControlTypes();
  controls::GradientFrame::registerControlType();
  controls::SkinScrollBar::registerControlType();
  return winport::ui::loadFormResource(QStringLiteral("cutter"), name);
}

QIcon cutterIcon() {
  registerCutterForms();
  return winport::ui::iconResource(QStringLiteral("cutter"), {16, 32, 48});
}

winport::ui::Picture rowIcon() {
  registerCutterForms();
  return winport::ui::Picture{QImage(QStringLiteral(":/cutter/RowIcon.png")), {}};
}

}  // namespace cutter
