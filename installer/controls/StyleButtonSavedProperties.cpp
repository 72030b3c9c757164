// StyleButton's saved properties: the 23 keys in the order they are read and written, each with
// its default and where its value goes. Every key is written on every save (a picture property
// without a picture leaves no entry); keys are read in any letter case.
#include <array>
#include <exception>
#include <optional>

#include "installer/controls/StyleButton.h"
#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "winport/gdi/SystemColours.h"
#include "winport/ui/PropertyValue.h"

namespace installer::controls {

using winport::ui::PropertyBag;
using winport::ui::PropertyValue;

struct StyleButton::SavedKey {
  const char* key;
  // The value a missing key reads as, worked out when the load reaches the key.
  PropertyValue (*fallback)(const StyleButton& button);
  // The stored value in the key's type; throws winport::ui::PropertyTypeError.
  PropertyValue (*convert)(const PropertyValue& stored);
  void (*load)(StyleButton& button, const PropertyValue& value);
  // The value a save writes; nullopt leaves no entry.
  std::optional<PropertyValue> (*save)(const StyleButton& button);
};

namespace {

PropertyValue asInt32(const PropertyValue& v) { return winport::ui::toInt32(v); }
PropertyValue asInt16(const PropertyValue& v) { return winport::ui::toInt16(v); }
PropertyValue asBool(const PropertyValue& v) { return winport::ui::toBool(v); }
PropertyValue asText(const PropertyValue& v) { return winport::ui::toText(v); }
PropertyValue asColour(const PropertyValue& v) {
  return static_cast<std::int32_t>(winport::ui::toColour(v));
}
PropertyValue asFont(const PropertyValue& v) { return winport::ui::toFont(v); }
PropertyValue asPicture(const PropertyValue& v) { return winport::ui::toPicture(v); }

std::int32_t int32Of(const PropertyValue& v) { return std::get<std::int32_t>(v); }
bool boolOf(const PropertyValue& v) { return std::get<bool>(v); }
winport::gdi::OleColour colourOf(const PropertyValue& v) {
  return static_cast<winport::gdi::OleColour>(std::get<std::int32_t>(v));
}
PropertyValue savedColour(winport::gdi::OleColour colour) {
  return static_cast<std::int32_t>(colour);
}
PropertyValue systemColourValue(winport::gdi::SystemColour index) {
  return savedColour(winport::gdi::systemColour(index));
}
std::optional<PropertyValue> savedPicture(const winport::ui::Picture& picture) {
  if (picture.isEmpty()) return std::nullopt;
  return PropertyValue{picture};
}

}  // namespace

std::span<const StyleButton::SavedKey> StyleButton::savedKeys() {
  using B = StyleButton;
  using V = PropertyValue;
  using O = std::optional<PropertyValue>;
  static const std::array<SavedKey, 23> kKeys{{
      {"BTYPE", [](const B&) { return V{std::int32_t{buttontype::btDoubleBevel}}; }, asInt32,
       [](B& b, const V& v) { b.state_.properties.ButtonType = int32Of(v); },
       [](const B& b) { return O{b.state_.properties.ButtonType}; }},
      {"TX", [](const B&) { return V{QString()}; }, asText,
       [](B& b, const V& v) { b.state_.properties.Caption = std::get<QString>(v); },
       [](const B& b) { return O{b.state_.properties.Caption}; }},
      // The window's enabled flag follows at the end of the load.
      {"ENAB", [](const B&) { return V{true}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.Enabled = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.Enabled}; }},
      {"FONT", [](const B& b) { return V{b.surfaceFont()}; }, asFont,
       [](B& b, const V& v) { b.setSurfaceFont(std::get<winport::gdi::FontDescription>(v)); },
       [](const B& b) { return O{b.surfaceFont()}; }},
      {"COLTYPE", [](const B&) { return V{std::int32_t{colorscheme::csSystem}}; }, asInt32,
       [](B& b, const V& v) { b.state_.properties.ColorScheme = int32Of(v); },
       [](const B& b) { return O{b.state_.properties.ColorScheme}; }},
      {"FOCUSR", [](const B&) { return V{true}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.ShowFocusRect = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.ShowFocusRect}; }},
      {"BCOL", [](const B&) { return systemColourValue(winport::gdi::SystemColour::ButtonFace); },
       asColour, [](B& b, const V& v) { b.state_.properties.BackColor = colourOf(v); },
       [](const B& b) { return O{savedColour(b.state_.properties.BackColor)}; }},
      {"BCOLO", [](const B& b) { return savedColour(b.state_.properties.BackColor); }, asColour,
       [](B& b, const V& v) { b.state_.properties.BackOver = colourOf(v); },
       [](const B& b) { return O{savedColour(b.state_.properties.BackOver)}; }},
      {"FCOL", [](const B&) { return systemColourValue(winport::gdi::SystemColour::ButtonText); },
       asColour, [](B& b, const V& v) { b.state_.properties.ForeColor = colourOf(v); },
       [](const B& b) { return O{savedColour(b.state_.properties.ForeColor)}; }},
      {"FCOLO", [](const B& b) { return savedColour(b.state_.properties.ForeColor); }, asColour,
       [](B& b, const V& v) { b.state_.properties.ForeOver = colourOf(v); },
       [](const B& b) { return O{savedColour(b.state_.properties.ForeOver)}; }},
      {"MCOL", [](const B&) { return savedColour(0xC0C0C0); }, asColour,
       [](B& b, const V& v) { b.state_.properties.MaskColor = colourOf(v); },
       [](const B& b) { return O{savedColour(b.state_.properties.MaskColor)}; }},
      // A code the surface does not know leaves the pointer as it was.
      {"MPTR", [](const B&) { return V{std::int16_t{0}}; }, asInt16,
       [](B& b, const V& v) { b.HostedControl::setMousePointer(std::get<std::int16_t>(v)); },
       [](const B& b) { return O{static_cast<std::int16_t>(b.mousePointer())}; }},
      {"MICON", [](const B&) { return V{winport::ui::Picture{}}; }, asPicture,
       [](B& b, const V& v) { b.HostedControl::setMouseIcon(std::get<winport::ui::Picture>(v)); },
       [](const B& b) { return O{b.mouseIcon()}; }},
      {"PICN", [](const B&) { return V{winport::ui::Picture{}}; }, asPicture,
       [](B& b, const V& v) {
         b.state_.properties.PictureNormal = std::get<winport::ui::Picture>(v);
       },
       [](const B& b) { return savedPicture(b.state_.properties.PictureNormal); }},
      {"PICH", [](const B&) { return V{winport::ui::Picture{}}; }, asPicture,
       [](B& b, const V& v) {
         b.state_.properties.PictureOver = std::get<winport::ui::Picture>(v);
       },
       [](const B& b) { return savedPicture(b.state_.properties.PictureOver); }},
      {"UMCOL", [](const B&) { return V{true}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.UseMaskColor = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.UseMaskColor}; }},
      {"SOFT", [](const B&) { return V{false}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.SoftBevel = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.SoftBevel}; }},
      {"PICPOS", [](const B&) { return V{std::int32_t{pictureposition::ppLeft}}; }, asInt32,
       [](B& b, const V& v) { b.state_.properties.PicturePosition = int32Of(v); },
       [](const B& b) { return O{b.state_.properties.PicturePosition}; }},
      {"NGREY", [](const B&) { return V{false}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.UseGreyscale = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.UseGreyscale}; }},
      {"FX", [](const B&) { return V{std::int32_t{specialeffect::fxNone}}; }, asInt32,
       [](B& b, const V& v) { b.state_.properties.SpecialEffect = int32Of(v); },
       [](const B& b) { return O{b.state_.properties.SpecialEffect}; }},
      // Through the property, with all its effects: it replaces the pointer and cursor read by
      // the two keys before it and sends its change notice.
      {"HAND", [](const B&) { return V{false}; }, asBool,
       [](B& b, const V& v) { b.setHandPointer(boolOf(v)); },
       [](const B& b) { return O{b.state_.properties.HandPointer}; }},
      {"CHECK", [](const B&) { return V{false}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.CheckBoxBehaviour = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.CheckBoxBehaviour}; }},
      {"VALUE", [](const B&) { return V{false}; }, asBool,
       [](B& b, const V& v) { b.state_.properties.Value = boolOf(v); },
       [](const B& b) { return O{b.state_.properties.Value}; }},
  }};
  return kKeys;
}

// A stored value that does not convert to its key's type reads as the key's default, and a
// value the host refuses (a pointer code it does not know, a cursor the program lacks) is left
// out; either way the load goes on, so the keys after it and the closing steps still apply.
void StyleButton::onReadProperties(const PropertyBag& bag) {
  for (const SavedKey& saved : savedKeys()) {
    const QString key = QString::fromLatin1(saved.key);
    PropertyValue value = saved.fallback(*this);
    if (const std::optional<PropertyValue> stored = bag.find(key)) {
      try {
        value = saved.convert(*stored);
      } catch (const winport::ui::PropertyTypeError&) {
      }
    } else {
      value = saved.convert(value);
    }
    try {
      saved.load(*this, value);
    } catch (const std::exception&) {
    }
  }
  QWidget::setEnabled(state_.properties.Enabled);
  MeasurePicture(state_);
  layoutCaption();
  updateAccessKey();
}

void StyleButton::onWriteProperties(PropertyBag& bag) {
  for (const SavedKey& saved : savedKeys()) {
    if (const std::optional<PropertyValue> value = saved.save(*this))
      bag.write(QString::fromLatin1(saved.key), *value);
  }
}

}  // namespace installer::controls
