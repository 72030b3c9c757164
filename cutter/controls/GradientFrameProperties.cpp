/*
 * Loads and saves GradientFrameProperties through a property bag. A single list in forEachProperty
 * pairs each key with its field and its default. readFrom and writeTo both walk that list, so the
 * two always cover the same keys in the same order. When reading, the field's type picks the
 * matching read call. When writing, colours are wrapped as ColourValue and other fields are stored
 * as they are. gradientFrameOwnFont supplies the font the frame gives its surface.
 */
#include "cutter/controls/GradientFrameProperties.h"

namespace cutter::controls {

namespace {

using winport::ui::PropertyBag;
using winport::ui::PropertyValue;

// Calls visit(key, value, default) for every property, in the order of the control's interface.
template <class Properties, class Visitor>
void forEachProperty(Properties& values, Visitor&& visit) {
  // Built once, on first use, from the member defaults of GradientFrameProperties, and shared by
  // reading and writing.
  static const GradientFrameProperties defaults;
  // These keys are the names stored in the bag; reading passes the matching default with each key.
  visit("HeaderAngle", values.HeaderAngle, defaults.HeaderAngle);
  visit("BackAngle", values.BackAngle, defaults.BackAngle);
  visit("BackDarkColor", values.BackDarkColor, defaults.BackDarkColor);
  visit("BackLightColor", values.BackLightColor, defaults.BackLightColor);
  visit("BorderColor", values.BorderColor, defaults.BorderColor);
  visit("Caption", values.Caption, defaults.Caption);
  visit("HeaderDarkColor", values.HeaderDarkColor, defaults.HeaderDarkColor);
  visit("HeaderLightColor", values.HeaderLightColor, defaults.HeaderLightColor);
  visit("Style", values.Style, defaults.Style);
  visit("TextColor", values.TextColor, defaults.TextColor);
  visit("HeaderHeight", values.HeaderHeight, defaults.HeaderHeight);
  visit("HeaderFont", values.HeaderFont, defaults.HeaderFont);
  visit("CaptionAlignment", values.CaptionAlignment, defaults.CaptionAlignment);
  visit("IconResID", values.IconResID, defaults.IconResID);
  visit("Curvature", values.Curvature, defaults.Curvature);
}

// Colours are the only unsigned 32-bit properties, so the type picks the bag's colour form.
void readInto(const PropertyBag& bag, const QString& key, std::int16_t& value, std::int16_t def) {
  value = bag.readInt16(key, def);
}
void readInto(const PropertyBag& bag, const QString& key, std::int32_t& value, std::int32_t def) {
  value = bag.readInt32(key, def);
}
void readInto(const PropertyBag& bag, const QString& key, winport::gdi::OleColour& value,
              winport::gdi::OleColour def) {
  value = bag.readColour(key, def);
}
void readInto(const PropertyBag& bag, const QString& key, QString& value, const QString& def) {
  value = bag.readText(key, def);
}
void readInto(const PropertyBag& bag, const QString& key, winport::gdi::FontDescription& value,
              const winport::gdi::FontDescription& def) {
  value = bag.readFont(key, def);
}
void readInto(const PropertyBag& bag, const QString& key, PropertyValue& value,
              const PropertyValue& def) {
  value = bag.read(key, def);
}

// This exact overload wins over the template for colours, so they reach the bag as ColourValue and
// not as plain integers.
PropertyValue bagValue(winport::gdi::OleColour colour) { return winport::ui::ColourValue{colour}; }
template <class T>
PropertyValue bagValue(const T& value) {
  return PropertyValue{value};
}

}  // namespace

// The frame's own font: bold Tahoma at 8.25 points with charset 0.
winport::gdi::FontDescription gradientFrameOwnFont() {
  winport::gdi::FontDescription font;
  font.face = QStringLiteral("Tahoma");
  font.points = 8.25;
  font.bold = true;
  font.charset = 0;
  return font;
}

void GradientFrameProperties::readFrom(const PropertyBag& bag) {
  // value is a reference to the member, so each readInto overload assigns the field in place.
  forEachProperty(*this, [&bag](const char* key, auto& value, const auto& def) {
    readInto(bag, QString::fromLatin1(key), value, def);
  });
}

void GradientFrameProperties::writeTo(PropertyBag& bag) const {
  forEachProperty(*this, [&bag](const char* key, const auto& value, const auto& def) {
    // Each value goes to the bag together with its default, both in the same bag form.
    bag.write(QString::fromLatin1(key), bagValue(value), bagValue(def));
  });
}

}  // namespace cutter::controls
