/*
 * Loads the progress window and draws its strip. Calculate turns a byte count into a pixel width
 * of picBack and paints only the columns between the strip's last end and the new one. FilledWidth
 * carries that end from call to call.
 */
#include "installer/frmProgress.h"

#include <cmath>

#include "installer/InstallerForms.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/ui/Shell.h"

namespace installer {

frmProgress::frmProgress()
    : Window(loadInstallerForm(QStringLiteral("frmProgress"))),
      lblOperation(requireControl<winport::ui::Label>(QStringLiteral("lblOperation"))),
      picBack(requireControl<winport::ui::PictureBox>(QStringLiteral("picBack"))) {
  setWindowIcon(installerIcon());
}

void frmProgress::Calculate(std::int64_t TotalProg, std::int64_t NewProg) {
  if (NewProg > TotalProg || NewProg == 0 || TotalProg <= 0) return;
  const double share = static_cast<double>(NewProg) / static_cast<double>(TotalProg);
  const int x = static_cast<int>(std::nearbyint(share * picBack.width()));
  // Example: 500 of 1000 bytes on a 200-pixel strip gives x = 100. A later call with 501 bytes
  // gives 100.2, which rounds to 100 again, so nothing is drawn.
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
