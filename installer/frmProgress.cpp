#include "installer/frmProgress.h"

#include <cmath>

#include "winport/gdi/DeviceContext.h"
#include "winport/ui/Shell.h"

// The window definitions are compiled into this static library; a resource file that nothing
// references would be dropped by the linker, so it is registered by name before first use.
static void registerInstallerForms() { Q_INIT_RESOURCE(installer_forms); }

namespace installer {

frmProgress::frmProgress()
    : Window((registerInstallerForms(),
              winport::ui::loadWindowDefinition(QStringLiteral(":/installer/frmProgress.json")))),
      lblOperation(requireControl<winport::ui::Label>(QStringLiteral("lblOperation"))),
      picBack(requireControl<winport::ui::PictureBox>(QStringLiteral("picBack"))) {}

void frmProgress::Calculate(std::int64_t TotalProg, std::int64_t NewProg) {
  if (NewProg > TotalProg || NewProg == 0 || TotalProg <= 0) return;
  const double share = static_cast<double>(NewProg) / static_cast<double>(TotalProg);
  const int x = static_cast<int>(std::nearbyint(share * picBack.width()));
  if (x == FilledWidth) return;

  {
    winport::gdi::DeviceContext dc(picBack.surface());
    dc.selectObject(
        winport::gdi::Pen::solid(winport::gdi::translateColour(picBack.foreColour(), 0)));
    const int height = picBack.height();
    for (; FilledWidth < x; ++FilledWidth) {
      dc.moveTo({FilledWidth, 0});
      dc.lineTo({FilledWidth, height});
    }
  }
  picBack.requestRepaint();
  winport::ui::doEvents();
  FilledWidth = x;
}

}  // namespace installer
