#pragma once
// Regions as Windows keeps them: unions of rectangles, built from rectangles, rounded
// rectangles and ellipses with Windows' pixel rules, combined with and/or/xor/difference.

#include <vector>

#include <QRegion>

#include "winport/gdi/Geometry.h"

namespace winport::gdi {

enum class RegionCombine { And, Or, Xor, Diff };

class Region {
 public:
  Region() = default;  // empty
  static Region rectangle(const Rect& r);
  // Windows' rule: the right and bottom edges move in by one first; the corner ellipse's width
  // and height are clamped to the rectangle's size.
  static Region roundRectangle(const Rect& r, int ellipseWidth, int ellipseHeight);
  // The ellipse inscribed in the rectangle.
  static Region ellipse(const Rect& r);

  Region combined(const Region& other, RegionCombine how) const;

  bool isEmpty() const { return region_.isEmpty(); }
  bool contains(Point p) const { return region_.contains(QPoint(p.x, p.y)); }
  Rect boundingBox() const;
  std::vector<Rect> rects() const;
  // For QWidget::setMask: the window shows only these pixels.
  const QRegion& toQRegion() const { return region_; }

  friend bool operator==(const Region& a, const Region& b) { return a.region_ == b.region_; }

 private:
  explicit Region(QRegion region) : region_(std::move(region)) {}
  QRegion region_;
};

}  // namespace winport::gdi
