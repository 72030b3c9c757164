#pragma once
// A window as data: its frame, size, colours, font and pictures, and its controls with their
// places (twips), captions, colours, fonts, kind-specific settings and, for self-drawn controls,
// their property bags. Every window of the programs is one JSON document in this format, compiled
// into the program as a Qt resource and loaded when the window loads.
//
// JSON layout (every member optional unless marked):
//   { "name": "Form1" (required), "caption": "", "border": "none"|"fixedSingle"|"fixedDialog"|
//     "sizable", "controlBox": true, "minButton": false, "maxButton": false,
//     "clientSize": [w, h] (twips), "centre": true, "rightToLeft": false, "showInTaskbar": true,
//     "backColour": 12345, "font": <font>, "picture": <picture>, "icon": <picture>,
//     "scaleMode": "twips"|"pixels",
//     "menus": [ { "name": "kkk", "items": [ { "name": "mn", "caption": "..." } ] } ],
//     "controls": [ <control> ] }
//   <control> = { "name" (required), "type" (required), "index": n (control arrays),
//     "place": [left, top, width, height] (twips; width/height may be omitted or -1 for auto),
//     "caption", "visible", "enabled", "tabIndex", "toolTip", "backColour", "foreColour",
//     "transparent", "font": <font>, "mousePointer", "mouseIcon": <picture>,
//     "settings": { kind-specific values }, "bag": [ { "key": k, <value> } ],
//     "controls": [ <control> ] (children of a container) }
//   <font> = { "face", "points", "bold", "italic", "underline", "strikeOut", "charset" }
//   <picture> = { "png": base64, "hotSpot": [x, y] } or { "resource": ":/path.png", "hotSpot" }
//   <value> = "int16"|"int32"|"bool"|"double"|"text"|"colour": v  |  "font": <font>  |
//             "picture": <picture>  |  "empty": null   (the bag keeps the listed order)
// Colours are 0x00BBGGRR numbers (or 0x800000ii for system colours).

#include <optional>
#include <stdexcept>
#include <vector>

#include <QJsonObject>
#include <QRect>
#include <QString>

#include "winport/gdi/Colour.h"
#include "winport/gdi/Font.h"
#include "winport/ui/Picture.h"
#include "winport/ui/PropertyBag.h"

namespace winport::ui {

class WindowDefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ControlDefinition {
  QString name;
  QString type;
  int index = -1;  // position in a control array; -1 when the control is not in one
  QRect place;     // twips; a width or height of -1 means "sized by the control"
  QString caption;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;
  QString toolTip;
  std::optional<gdi::OleColour> backColour;
  std::optional<gdi::OleColour> foreColour;
  bool transparent = false;
  std::optional<gdi::FontDescription> font;
  int mousePointer = 0;
  Picture mouseIcon;
  QJsonObject settings;  // kind-specific (see StandardControls.h)
  PropertyBag bag;       // self-drawn controls
  std::vector<ControlDefinition> controls;
};

struct MenuItemDefinition {
  QString name;
  QString caption;
};

struct MenuDefinition {
  QString name;
  std::vector<MenuItemDefinition> items;
};

enum class BorderStyle { None, FixedSingle, FixedDialog, Sizable };
enum class ScaleMode { Twips, Pixels };

struct WindowDefinition {
  QString name;
  QString caption;
  BorderStyle border = BorderStyle::Sizable;
  bool controlBox = true;
  bool minButton = false;
  bool maxButton = false;
  QSize clientSize;  // twips
  bool centre = true;
  bool rightToLeft = false;
  bool showInTaskbar = true;
  ScaleMode scaleMode = ScaleMode::Twips;
  std::optional<gdi::OleColour> backColour;
  gdi::FontDescription font;
  Picture picture;
  Picture icon;
  std::vector<MenuDefinition> menus;
  std::vector<ControlDefinition> controls;
};

// Throws WindowDefinitionError for malformed JSON or a missing required member.
WindowDefinition parseWindowDefinition(const QByteArray& json);
QByteArray serialiseWindowDefinition(const WindowDefinition& definition);
// A <picture> member (as in "settings" of an Image); an absent member gives no picture.
Picture pictureFromJson(const QJsonValue& value);

// Reads a definition from a file or Qt resource path (":/forms/Form1.json").
WindowDefinition loadWindowDefinition(const QString& path);

}  // namespace winport::ui
