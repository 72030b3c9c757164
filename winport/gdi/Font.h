#pragma once
// Fonts as the windows describe them (face, points, attributes, character set). The faces the
// windows name are mapped onto fonts that Debian packages install; the size in pixels is
// points x 96 / 72 rounded with halves to even (8.25 pt is 11 px).

#include <cstdint>

#include <QFont>
#include <QString>

namespace winport::gdi {

struct FontDescription {
  QString face = QStringLiteral("MS Sans Serif");
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charset = 0;
};

int pointsToPixels(double points);
// The installed family that stands in for a face (unknown faces fall back to the sans font).
QString installedFamilyFor(const QString& face);

class Font {
 public:
  // The default font of a fresh context: MS Sans Serif 8.25 pt.
  Font();
  explicit Font(FontDescription description);

  const FontDescription& description() const { return description_; }
  int pixelSize() const { return pixelSize_; }
  // Mapped family, pixel size, attributes, no antialiasing. Qt widgets showing this font use
  // this too, so text looks the same everywhere.
  const QFont& toQFont() const { return qfont_; }

 private:
  FontDescription description_;
  int pixelSize_ = 0;
  QFont qfont_;
};

}  // namespace winport::gdi
