// Text output: "&" prefixes, line and word breaking, alignment, and glyphs drawn by QPainter
// without antialiasing into a coverage mask that our own code copies in the text colour.
#include <algorithm>
#include <optional>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/detail/Surface.h"

namespace winport::gdi {
namespace {

struct Line {
  QString text;
  std::optional<qsizetype> underlined;  // index of the access-key character in `text`
};

// Removes the "&" markers: "&x" underlines x, "&&" shows one "&".
Line stripPrefixes(const QString& text) {
  Line out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
      ++i;
      if (text[i] != QLatin1Char('&')) out.underlined = out.text.size();
    } else if (text[i] == QLatin1Char('&')) {
      continue;  // a trailing "&" shows nothing
    }
    out.text += text[i];
  }
  return out;
}

QStringList splitParagraphs(const QString& text) {
  QString unified = text;
  unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return unified.split(QLatin1Char('\n'));
}

// Greedy breaking at blanks: a line takes words while they fit; a word wider than the width
// stands alone on its line. Blanks at a break are dropped.
QStringList wrapParagraph(const QString& paragraph, int width, const QFontMetrics& metrics) {
  QStringList lines;
  QString current;
  const QStringList words = paragraph.split(QLatin1Char(' '));
  for (const QString& word : words) {
    const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
    if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << current;
      current = word;
    } else {
      current = candidate;
    }
  }
  lines << current;
  return lines;
}

// Splits the text into lines and moves the access-key underline onto the line that holds it.
std::vector<Line> layoutLines(const QString& text, TextFlags flags, int width,
                              const QFontMetrics& metrics) {
  const Line whole = (flags & TextFlag::NoPrefix) ? Line{text, std::nullopt} : stripPrefixes(text);
  if (flags & TextFlag::SingleLine) return {whole};
  // Text of no characters is no line at all: it measures 0 x 0 (one line only on a single line).
  if (text.isEmpty()) return {};
  std::vector<Line> lines;
  qsizetype consumed = 0;
  for (const QString& paragraph : splitParagraphs(whole.text)) {
    const QStringList pieces = (flags & TextFlag::WordBreak)
                                   ? wrapParagraph(paragraph, width, metrics)
                                   : QStringList{paragraph};
    qsizetype searchFrom = 0;
    for (const QString& piece : pieces) {
      const qsizetype at = paragraph.indexOf(piece, searchFrom);
      Line line{piece, std::nullopt};
      if (whole.underlined) {
        const qsizetype local = *whole.underlined - consumed - at;
        if (at >= 0 && local >= 0 && local < piece.size()) line.underlined = local;
      }
      if (at >= 0) searchFrom = at + piece.size();
      lines.push_back(line);
    }
    consumed += paragraph.size() + 1;
  }
  return lines;
}

// Draws one line's glyphs with its left top at `at`, clipped to `clip`.
void drawLineGlyphs(const detail::Surface& s, const Line& line, Point at, const Rect& clip,
                    const QFont& font, Colour colour, bool rightToLeft) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(line.text);
  const int height = metrics.height();
  if (width <= 0 || height <= 0) return;
  QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(QRect(0, 0, width, height),
                     Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     line.text);
  }
  const Rect area = clip.intersected(s.bounds());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) < 128) continue;
      const Point p{at.x + x, at.y + y};
      if (area.contains(p)) s.setPixel(p.x, p.y, colour);
    }
  }
  if (line.underlined) {
    const int from = metrics.horizontalAdvance(line.text.left(*line.underlined));
    const int to = metrics.horizontalAdvance(line.text.left(*line.underlined + 1));
    const int y = at.y + metrics.ascent() + std::max(1, metrics.underlinePos());
    for (int x = at.x + from; x < at.x + to; ++x) {
      if (area.contains({x, y})) s.setPixel(x, y, colour);
    }
  }
}

}  // namespace

int DeviceContext::drawText(const QString& text, Rect& rect, TextFlags flags) {
  const QFont& font = font_.toQFont();
  const QFontMetrics metrics(font);
  const std::vector<Line> lines = layoutLines(text, flags, rect.width(), metrics);
  const int lineHeight = metrics.height();
  const int totalHeight = lineHeight * static_cast<int>(lines.size());

  if (flags & TextFlag::CalcRect) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line.text));
    rect.right = rect.left + widest;
    rect.bottom = rect.top + totalHeight;
    return totalHeight;
  }

  const detail::Surface s = surface();
  if (s.isNull()) return totalHeight;
  const Rect clip = (flags & TextFlag::NoClip) ? s.bounds() : rect;
  int y = rect.top;
  if ((flags & TextFlag::SingleLine) && (flags & TextFlag::VCentre)) {
    y = rect.top + (rect.height() - lineHeight) / 2;
  }
  for (const Line& line : lines) {
    const int width = metrics.horizontalAdvance(line.text);
    int x = rect.left;
    if (flags & TextFlag::Centre) {
      x = rect.left + (rect.width() - width) / 2;
    } else if (flags & TextFlag::Right) {
      x = rect.right - width;
    }
    if (backMode_ == BackMode::Opaque) {
      fillRect(Rect::fromSize(x, y, width, lineHeight).intersected(clip),
               Brush::solid(backColour_));
    }
    drawLineGlyphs(s, line, {x, y}, clip, font, textColour_, flags & TextFlag::RtlReading);
    y += lineHeight;
  }
  return totalHeight;
}

Size DeviceContext::textExtent(const QString& text) const {
  const QFontMetrics metrics(font_.toQFont());
  return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace winport::gdi
