// cutter-artwork: draws the cutter's pictures into a folder: the main window's skin (640 x 480),
// the program icon (16, 32 and 48 px), the hand pointer (32 x 32, hot spot at the fingertip) and
// the job list's row icon (16 x 16). The pictures kept in cutter/forms/ were made by it:
//
//   cutter-artwork cutter/forms
//
// The skin's title band carries the marks that the main window's invisible hotspots lie over, so
// their rectangles here are the hotspots' places, converted from twips as the window converts them.

#include <algorithm>
#include <cstdio>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "winport/ui/Twips.h"

namespace {

// The hotspots' places (left, top, width, height in twips) on the main window.
QRect hotspot(int left, int top, int width, int height) {
  using winport::ui::pixelsFromTwips;
  return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
          pixelsFromTwips(height)};
}
const QRect kCloseMark = hotspot(9360, 120, 135, 135);
const QRect kMinimiseMark = hotspot(9080, 120, 135, 135);
const QRect kAboutButton = hotspot(8480, 360, 1000, 375);
const QRect kHelpButton = hotspot(7320, 360, 1005, 375);

constexpr int kTitleBandHeight = 60;
const QColor kBandTop(0x4C, 0x93, 0xDD);
const QColor kBandBottom(0x2A, 0x67, 0xB4);
const QColor kSurfaceTop(0xF1, 0xF7, 0xFD);
const QColor kSurfaceBottom(0xDD, 0xEA, 0xF8);
const QColor kCutMarker(0xFF, 0x9A, 0x2E);

QFont uiFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The program's emblem: a blue tile with a waveform, the part between two orange markers kept.
void drawEmblem(QPainter& painter, const QRectF& tile) {
  const qreal size = tile.width();
  QLinearGradient face(tile.topLeft(), tile.bottomLeft());
  face.setColorAt(0, QColor(0x62, 0xAC, 0xF4));
  face.setColorAt(1, QColor(0x1F, 0x5C, 0xB0));
  const qreal radius = size * 0.22;
  painter.setPen(size >= 32 ? QPen(QColor(0x18, 0x4A, 0x8E), 1) : Qt::NoPen);
  painter.setBrush(face);
  painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

  // Bars on whole pixels, so that even the smallest icon stays sharp.
  static constexpr double kBarHeights[] = {0.30, 0.55, 0.80, 0.45, 0.95, 0.60, 0.35};
  const int bars = size >= 32 ? 7 : 5;
  const int pitch = static_cast<int>(size * 0.72) / bars;
  const int barWidth = std::max(1, pitch / 2);
  const int left = static_cast<int>(tile.left()) + (static_cast<int>(size) - bars * pitch) / 2;
  const int middle = static_cast<int>(tile.center().y());
  for (int i = 0; i < bars; ++i) {
    const int height = std::max(2, static_cast<int>(size * 0.62 * kBarHeights[i + (7 - bars) / 2]));
    const bool kept = i >= bars / 4 && i < bars - bars / 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kept ? QColor(Qt::white) : QColor(255, 255, 255, 120));
    painter.drawRect(
        QRect(left + i * pitch + (pitch - barWidth) / 2, middle - height / 2, barWidth, height));
  }
  if (size < 24) return;
  // The cut markers: thin orange lines with a small flag at the top.
  const qreal markerWidth = std::max<qreal>(1.0, size / 24);
  for (const qreal x : {left + (bars / 4) * pitch - 0.5, left + (bars - bars / 4) * pitch - 0.5}) {
    painter.setPen(QPen(kCutMarker, markerWidth));
    painter.drawLine(QPointF(x, tile.top() + size * 0.16), QPointF(x, tile.bottom() - size * 0.16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCutMarker);
    const qreal flag = size * 0.09;
    QPolygonF triangle;
    triangle << QPointF(x - flag, tile.top() + size * 0.12)
             << QPointF(x + flag, tile.top() + size * 0.12)
             << QPointF(x, tile.top() + size * 0.12 + flag * 1.3);
    painter.drawPolygon(triangle);
  }
}

// A square picture with nothing drawn on it yet.
QImage transparentSquare(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage icon(int size) {
  QImage image = transparentSquare(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  drawEmblem(painter, QRectF(0, 0, size, size));
  return image;
}

// A title-band button: a glassy pill with its text centred.
void drawBandButton(QPainter& painter, const QRect& place, const QString& text) {
  const QRectF pill = QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient glass(pill.topLeft(), pill.bottomLeft());
  glass.setColorAt(0, QColor(255, 255, 255, 80));
  glass.setColorAt(1, QColor(255, 255, 255, 30));
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
  painter.setBrush(glass);
  painter.drawRoundedRect(pill, 6, 6);
  painter.setPen(Qt::white);
  painter.setFont(uiFont(12, true));
  painter.drawText(place, Qt::AlignCenter, text);
}

// A small round backing a little larger than the mark, so the mark reads as a button.
void drawMarkBacking(QPainter& painter, const QRect& mark) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 45));
  painter.drawRoundedRect(QRectF(mark).adjusted(-3, -3, 3, 3), 3, 3);
}

QImage skin() {
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient surface(0, kTitleBandHeight, 0, 480);
  surface.setColorAt(0, kSurfaceTop);
  surface.setColorAt(1, kSurfaceBottom);
  painter.fillRect(image.rect(), surface);

  QLinearGradient band(0, 0, 0, kTitleBandHeight);
  band.setColorAt(0, kBandTop);
  band.setColorAt(1, kBandBottom);
  painter.fillRect(QRect(0, 0, 640, kTitleBandHeight), band);
  painter.fillRect(QRect(0, 0, 640, 1), QColor(255, 255, 255, 90));
  painter.fillRect(QRect(0, kTitleBandHeight - 1, 640, 1), QColor(0x1B, 0x4C, 0x8C));
  for (int y = 0; y < 4; ++y)  // a soft shadow under the band
    painter.fillRect(QRect(0, kTitleBandHeight + y, 640, 1), QColor(0x1B, 0x4C, 0x8C, 40 - y * 10));

  drawEmblem(painter, QRectF(12, 10, 40, 40));
  painter.setFont(uiFont(22, true));
  painter.setPen(QColor(0, 0, 0, 60));
  painter.drawText(QRect(65, 1, 400, kTitleBandHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Brenlow Snipwell"));
  painter.setPen(Qt::white);
  painter.drawText(QRect(64, 0, 400, kTitleBandHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Brenlow Snipwell"));

  drawBandButton(painter, kHelpButton, QStringLiteral("Help"));
  drawBandButton(painter, kAboutButton, QStringLiteral("About"));

  drawMarkBacking(painter, kMinimiseMark);
  drawMarkBacking(painter, kCloseMark);
  painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  const QRectF minimise = QRectF(kMinimiseMark).adjusted(1, 1, -1, -1);
  painter.fillRect(QRectF(minimise.left(), minimise.bottom() - 1, minimise.width(), 2), Qt::white);
  const QRectF close = QRectF(kCloseMark).adjusted(1, 1, -1, -1);
  painter.drawLine(close.topLeft(), close.bottomRight());
  painter.drawLine(close.topRight(), close.bottomLeft());
  painter.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

// A pointing hand whose fingertip is at (12, 1): white with a black outline, three fingers folded.
QImage handPointer() {
  QImage image = transparentSquare(32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  QPainterPath hand;
  hand.addRoundedRect(QRectF(9.5, 0.5, 6, 17), 3, 3);  // the pointing finger
  for (const QRectF& finger : {QRectF(15.5, 8.5, 4, 10), QRectF(19.5, 9.5, 4, 10),
                               QRectF(23.5, 11.5, 4, 9)})  // the folded fingers
    hand.addRoundedRect(finger, 2, 2);
  hand.addRoundedRect(QRectF(9.5, 14.5, 18, 14), 5, 5);  // the palm
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-2.5, -2.5, 11, 5), 2.5, 2.5);
  hand.addPath(QTransform().translate(8, 19).rotate(50).map(thumb));
  hand.setFillRule(Qt::WindingFill);

  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawPath(hand.simplified());
  // The gaps between the folded fingers.
  for (const QLineF& gap :
       {QLineF(15.5, 11, 15.5, 16), QLineF(19.5, 11, 19.5, 16), QLineF(23.5, 13, 23.5, 17)})
    painter.drawLine(gap);
  return image;
}

// The job list's row icon: a page with a folded corner and a blue waveform, on the image list's
// transparent colour (&HC0C0C0), drawn without smoothing so that no edge pixel mixes with it.
QImage rowIcon() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter painter(&image);
  const QColor ink(0x2A, 0x67, 0xB4);
  painter.setPen(ink);
  painter.setBrush(QColor(0xF4, 0xF9, 0xFF));
  painter.drawPolygon(QPolygon({{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}}));
  painter.drawPolyline(QPolygon({{10, 0}, {10, 3}, {13, 3}}));
  static constexpr int kHeights[] = {3, 7, 5, 9, 4};
  for (int i = 0; i < 5; ++i)
    painter.fillRect(QRect(4 + i * 2, 10 - (kHeights[i] + 1) / 2, 1, kHeights[i]), ink);
  return image;
}

bool save(const QImage& image, const QString& folder, const char* name) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cutter-artwork: cannot write %s\n", path.toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cutter-artwork <folder>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const bool written =
      save(skin(), folder, "skin.png") && save(icon(16), folder, "icon16.png") &&
      save(icon(32), folder, "icon32.png") && save(icon(48), folder, "icon48.png") &&
      save(handPointer(), folder, "hand.png") && save(rowIcon(), folder, "RowIcon.png");
  return written ? 0 : 1;
}
