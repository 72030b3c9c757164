#include "winport/gdi/Font.h"

#include <array>
#include <cmath>

namespace winport::gdi {
namespace {

struct FaceMapping {
  const char* face;
  const char* family;
};

// Faces the windows name, and the Debian font (fonts-dejavu-core, fonts-liberation2) that stands
// in for each. Glyphs are drawn without antialiasing, at 11 to 13 pixels for the windows' text:
// there DejaVu's own hinting keeps every glyph on whole pixels with a background column between
// neighbours, where Liberation Sans' hinted one-bit glyphs fill their whole advance ("00" becomes
// one chain of loops, letters touch). So the dialog faces, and any face not listed, take DejaVu
// Sans Condensed, whose widths are close to theirs; the Verdana-like DejaVu Sans stands in for
// Verdana, and Arial keeps the Liberation Sans its widths were designed against.
constexpr std::array<FaceMapping, 5> faceTable = {{
    {"MS Sans Serif", "DejaVu Sans Condensed"},
    {"Microsoft Sans Serif", "DejaVu Sans Condensed"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans Condensed"},
    {"Verdana", "DejaVu Sans"},
}};
constexpr const char* fallbackFamily = "DejaVu Sans Condensed";

}  // namespace

int pointsToPixels(double points) { return static_cast<int>(std::nearbyint(points * 96.0 / 72.0)); }

QString installedFamilyFor(const QString& face) {
  for (const auto& mapping : faceTable) {
    if (face.compare(QLatin1String(mapping.face), Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(mapping.family);
    }
  }
  return QString::fromLatin1(fallbackFamily);
}

Font::Font() : Font(FontDescription{}) {}

Font::Font(FontDescription description)
    : description_(std::move(description)), pixelSize_(pointsToPixels(description_.points)) {
  qfont_.setFamily(installedFamilyFor(description_.face));
  qfont_.setPixelSize(pixelSize_ > 0 ? pixelSize_ : 1);
  qfont_.setBold(description_.bold);
  qfont_.setItalic(description_.italic);
  qfont_.setUnderline(description_.underline);
  qfont_.setStrikeOut(description_.strikeOut);
  qfont_.setStyleStrategy(QFont::NoAntialias);
  qfont_.setHintingPreference(QFont::PreferFullHinting);
}

}  // namespace winport::gdi
