#include "winport/gdi/Font.h"

#include <array>
#include <cmath>

namespace winport::gdi {
namespace {

struct FaceMapping {
  const char* face;
  const char* family;
};

// Faces the windows name, and the Debian font (fonts-dejavu-core, fonts-liberation2) whose
// widths come closest: the Verdana-like DejaVu Sans for Verdana, its condensed cut for the
// narrower Tahoma (the frames' captions, which the plain cut overruns), the Arial-compatible
// Liberation Sans for the others.
constexpr std::array<FaceMapping, 5> faceTable = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans Condensed"},
    {"Verdana", "DejaVu Sans"},
}};
constexpr const char* fallbackFamily = "Liberation Sans";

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
