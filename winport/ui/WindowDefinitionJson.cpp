// The JSON form of window definitions (layout in WindowDefinition.h).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "winport/ui/WindowDefinition.h"

namespace winport::ui {
namespace {

// Every parse error leaves through here as a WindowDefinitionError whose message starts with a
// location such as "Form1.Command1".
[[noreturn]] void fail(const QString& what) { throw WindowDefinitionError(what.toStdString()); }

// Rejects a member that is absent, not a string or an empty string with "<where>: missing
// "<key>"", so "name": "" fails just like a missing name.
QString requiredText(const QJsonObject& o, const char* key, const QString& where) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isString() || v.toString().isEmpty())
    fail(where + QStringLiteral(": missing \"") + QLatin1String(key) + QLatin1Char('"'));
  return v.toString();
}

// An absent or null colour gives no colour, so the window or control keeps its own; any other
// value is read as a 64-bit integer and converted to OleColour, and a non-number reads as 0.
std::optional<gdi::OleColour> colourOf(const QJsonValue& v) {
  if (v.isUndefined() || v.isNull()) return std::nullopt;
  return static_cast<gdi::OleColour>(v.toInteger());
}

// ---- fonts and pictures ----

gdi::FontDescription fontOf(const QJsonObject& o) {
  // Face and size start from FontDescription's own defaults and change only where the member is
  // present; the style flags and charset default to off and 0, so {} gives the default face with
  // no style.
  gdi::FontDescription font;
  font.face = o.value(QLatin1String("face")).toString(font.face);
  font.points = o.value(QLatin1String("points")).toDouble(font.points);
  font.bold = o.value(QLatin1String("bold")).toBool(false);
  font.italic = o.value(QLatin1String("italic")).toBool(false);
  font.underline = o.value(QLatin1String("underline")).toBool(false);
  font.strikeOut = o.value(QLatin1String("strikeOut")).toBool(false);
  font.charset = static_cast<std::uint8_t>(o.value(QLatin1String("charset")).toInt(0));
  return font;
}

// Face and points are always written, and the flags and charset only when set, so each left-out
// member reads back through fontOf as the default it had.
QJsonObject fontJson(const gdi::FontDescription& font) {
  QJsonObject o{{QLatin1String("face"), font.face}, {QLatin1String("points"), font.points}};
  if (font.bold) o.insert(QLatin1String("bold"), true);
  if (font.italic) o.insert(QLatin1String("italic"), true);
  if (font.underline) o.insert(QLatin1String("underline"), true);
  if (font.strikeOut) o.insert(QLatin1String("strikeOut"), true);
  if (font.charset != 0) o.insert(QLatin1String("charset"), font.charset);
  return o;
}

// A member that is not an object (absent, null, text) gives an empty picture; "png" wins when both
// "png" and "resource" appear, and with neither the bytes stay empty.
Picture pictureOf(const QJsonValue& value, const QString& where) {
  if (!value.isObject()) return {};
  const QJsonObject o = value.toObject();
  // A missing or short hotSpot array reads each absent coordinate as 0.
  const QJsonArray hot = o.value(QLatin1String("hotSpot")).toArray();
  const QPoint hotSpot(hot.at(0).toInt(0), hot.at(1).toInt(0));
  QByteArray bytes;
  if (o.contains(QLatin1String("png"))) {
    bytes = QByteArray::fromBase64(o.value(QLatin1String("png")).toString().toLatin1());
  } else if (o.contains(QLatin1String("resource"))) {
    QFile file(o.value(QLatin1String("resource")).toString());
    // The path may name a file or a Qt resource; one that cannot be opened is an error, not an
    // empty picture.
    if (!file.open(QIODevice::ReadOnly))
      fail(where + QStringLiteral(": cannot read ") + file.fileName());
    bytes = file.readAll();
  }
  Picture picture = Picture::fromBytes(bytes, hotSpot);
  // Only bytes that were given but did not decode are an error; no bytes at all pass through as
  // whatever Picture::fromBytes makes of them.
  if (!bytes.isEmpty() && picture.isEmpty()) fail(where + QStringLiteral(": unreadable picture"));
  return picture;
}

QJsonObject pictureJson(const Picture& picture) {
  // Every picture is written back as inline PNG, so one read from a "resource" path is saved as
  // base64 data rather than as the path.
  QJsonObject o{{QLatin1String("png"), QString::fromLatin1(picture.toPng().toBase64())}};
  // A (0, 0) hot spot is left out because pictureOf reads a missing hotSpot as (0, 0).
  if (!picture.hotSpot.isNull())
    o.insert(QLatin1String("hotSpot"), QJsonArray{picture.hotSpot.x(), picture.hotSpot.y()});
  return o;
}

// ---- property bag values ----

PropertyValue valueOf(const QJsonObject& o, const QString& where) {
  // The first type member found in this order decides the alternative, so an entry holding both
  // "int16" and "text" becomes an int16; "key" sits beside the type member and is not tested.
  if (o.contains(QLatin1String("int16")))
    return static_cast<std::int16_t>(o.value(QLatin1String("int16")).toInt());
  if (o.contains(QLatin1String("int32")))
    return static_cast<std::int32_t>(o.value(QLatin1String("int32")).toInteger());
  if (o.contains(QLatin1String("bool"))) return o.value(QLatin1String("bool")).toBool();
  if (o.contains(QLatin1String("double"))) return o.value(QLatin1String("double")).toDouble();
  if (o.contains(QLatin1String("text"))) return o.value(QLatin1String("text")).toString();
  if (o.contains(QLatin1String("colour")))
    return ColourValue{static_cast<gdi::OleColour>(o.value(QLatin1String("colour")).toInteger())};
  if (o.contains(QLatin1String("font"))) return fontOf(o.value(QLatin1String("font")).toObject());
  if (o.contains(QLatin1String("picture")))
    return pictureOf(o.value(QLatin1String("picture")), where);
  if (o.contains(QLatin1String("empty"))) return std::monostate{};
  // An entry with only a "key", or only unknown members, ends here, e.g. "Form1.Slider1.Max: a bag
  // value needs a type".
  fail(where + QStringLiteral(": a bag value needs a type"));
}

// The inverse of valueOf, one member per alternative; any alternative not tested before the final
// branch is written as a picture, and a colour is widened to qint64 so a system colour such as
// 0x80000005 is stored as a positive number that colourOf reads back.
QJsonObject valueJson(const PropertyValue& value) {
  return std::visit(
      [](const auto& x) -> QJsonObject {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return {{QLatin1String("empty"), QJsonValue()}};
        else if constexpr (std::is_same_v<T, std::int16_t>)
          return {{QLatin1String("int16"), x}};
        else if constexpr (std::is_same_v<T, std::int32_t>)
          return {{QLatin1String("int32"), x}};
        else if constexpr (std::is_same_v<T, bool>)
          return {{QLatin1String("bool"), x}};
        else if constexpr (std::is_same_v<T, double>)
          return {{QLatin1String("double"), x}};
        else if constexpr (std::is_same_v<T, QString>)
          return {{QLatin1String("text"), x}};
        else if constexpr (std::is_same_v<T, ColourValue>)
          return {{QLatin1String("colour"), static_cast<qint64>(x.value)}};
        else if constexpr (std::is_same_v<T, gdi::FontDescription>)
          return {{QLatin1String("font"), fontJson(x)}};
        else
          return {{QLatin1String("picture"), pictureJson(x)}};
      },
      value);
}

// ---- controls ----

ControlDefinition controlOf(const QJsonObject& o, const QString& windowName) {
  ControlDefinition c;
  c.name = requiredText(o, "name", windowName);
  // The location for this control's messages and its bag entries, e.g. "Form1.Command1"; children
  // build theirs from the window name, not from this one.
  const QString where = windowName + QLatin1Char('.') + c.name;
  c.type = requiredText(o, "type", where);
  c.index = o.value(QLatin1String("index")).toInt(-1);
  // Missing place members give left and top 0 and width and height -1, so "place": [120, 240]
  // leaves the control to size itself.
  const QJsonArray place = o.value(QLatin1String("place")).toArray();
  c.place = QRect(place.at(0).toInt(0), place.at(1).toInt(0), place.at(2).toInt(-1),
                  place.at(3).toInt(-1));
  c.caption = o.value(QLatin1String("caption")).toString();
  c.visible = o.value(QLatin1String("visible")).toBool(true);
  c.enabled = o.value(QLatin1String("enabled")).toBool(true);
  c.tabIndex = o.value(QLatin1String("tabIndex")).toInt(-1);
  c.toolTip = o.value(QLatin1String("toolTip")).toString();
  c.backColour = colourOf(o.value(QLatin1String("backColour")));
  c.foreColour = colourOf(o.value(QLatin1String("foreColour")));
  c.transparent = o.value(QLatin1String("transparent")).toBool(false);
  // A font member that is not an object is ignored, and the control keeps no font of its own.
  if (o.value(QLatin1String("font")).isObject())
    c.font = fontOf(o.value(QLatin1String("font")).toObject());
  c.mousePointer = o.value(QLatin1String("mousePointer")).toInt(0);
  c.mouseIcon = pictureOf(o.value(QLatin1String("mouseIcon")), where);
  c.settings = o.value(QLatin1String("settings")).toObject();
  // Bag entries are written in array order; each needs a non-empty "key", which is appended to the
  // location of its value.
  for (const QJsonValue entry : o.value(QLatin1String("bag")).toArray()) {
    const QString key = requiredText(entry.toObject(), "key", where);
    c.bag.write(key, valueOf(entry.toObject(), where + QLatin1Char('.') + key));
  }
  // Children are parsed recursively with the window's name, so a nested control's messages read
  // "Form1.Child" without naming its container.
  for (const QJsonValue child : o.value(QLatin1String("controls")).toArray())
    c.controls.push_back(controlOf(child.toObject(), windowName));
  return c;
}

// Only members that differ from controlOf's defaults are written, so each left-out member parses
// back as the default it had; name, type and place are always written.
QJsonObject controlJson(const ControlDefinition& c) {
  QJsonObject o{{QLatin1String("name"), c.name}, {QLatin1String("type"), c.type}};
  if (c.index >= 0) o.insert(QLatin1String("index"), c.index);
  QJsonArray place{c.place.x(), c.place.y()};
  // Width and height are written unless both are -1: (120, 240, -1, -1) saves as [120, 240], while
  // (120, 240, 900, -1) saves all four so the -1 height survives.
  if (c.place.width() >= 0 || c.place.height() >= 0) place << c.place.width() << c.place.height();
  o.insert(QLatin1String("place"), place);
  if (!c.caption.isEmpty()) o.insert(QLatin1String("caption"), c.caption);
  if (!c.visible) o.insert(QLatin1String("visible"), false);
  if (!c.enabled) o.insert(QLatin1String("enabled"), false);
  if (c.tabIndex >= 0) o.insert(QLatin1String("tabIndex"), c.tabIndex);
  if (!c.toolTip.isEmpty()) o.insert(QLatin1String("toolTip"), c.toolTip);
  if (c.backColour) o.insert(QLatin1String("backColour"), static_cast<qint64>(*c.backColour));
  if (c.foreColour) o.insert(QLatin1String("foreColour"), static_cast<qint64>(*c.foreColour));
  if (c.transparent) o.insert(QLatin1String("transparent"), true);
  if (c.font) o.insert(QLatin1String("font"), fontJson(*c.font));
  if (c.mousePointer != 0) o.insert(QLatin1String("mousePointer"), c.mousePointer);
  if (!c.mouseIcon.isEmpty()) o.insert(QLatin1String("mouseIcon"), pictureJson(c.mouseIcon));
  if (!c.settings.isEmpty()) o.insert(QLatin1String("settings"), c.settings);
  if (!c.bag.isEmpty()) {
    QJsonArray bag;  // a list, so that the bag keeps the order it was written in
    for (const auto& [key, value] : c.bag.entries()) {
      QJsonObject entry = valueJson(value);
      entry.insert(QLatin1String("key"), key);
      bag.append(entry);
    }
    o.insert(QLatin1String("bag"), bag);
  }
  if (!c.controls.empty()) {
    QJsonArray children;
    for (const ControlDefinition& child : c.controls) children.append(controlJson(child));
    o.insert(QLatin1String("controls"), children);
  }
  return o;
}

// ---- windows ----

const std::pair<BorderStyle, const char*> kBorders[] = {{BorderStyle::None, "none"},
                                                        {BorderStyle::FixedSingle, "fixedSingle"},
                                                        {BorderStyle::FixedDialog, "fixedDialog"},
                                                        {BorderStyle::Sizable, "sizable"}};

// Only an absent border means sizable; null, a number or an unknown name such as "thin" reads as
// text matching no entry of kBorders and fails with the window's name.
BorderStyle borderOf(const QJsonValue& v, const QString& where) {
  if (v.isUndefined()) return BorderStyle::Sizable;
  for (const auto& [style, name] : kBorders)
    if (v.toString() == QLatin1String(name)) return style;
  fail(where + QStringLiteral(": unknown border \"") + v.toString() + QLatin1Char('"'));
}

// A value outside the four listed styles is written as "sizable".
const char* borderName(BorderStyle style) {
  for (const auto& [s, name] : kBorders)
    if (s == style) return name;
  return "sizable";
}

}  // namespace

// Text that is not JSON, or JSON whose top level is not an object, fails with the parser's
// message; most missing members then take the defaults WindowDefinition declares, but a missing
// clientSize gives 0 by 0 twips.
WindowDefinition parseWindowDefinition(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (document.isNull() || !document.isObject())
    fail(QStringLiteral("window definition: ") + error.errorString());
  const QJsonObject o = document.object();
  WindowDefinition w;
  // The name is read first because the later messages use it as their location, e.g. "Form1:
  // unknown border".
  w.name = requiredText(o, "name", QStringLiteral("window definition"));
  w.caption = o.value(QLatin1String("caption")).toString();
  w.border = borderOf(o.value(QLatin1String("border")), w.name);
  w.controlBox = o.value(QLatin1String("controlBox")).toBool(true);
  w.minButton = o.value(QLatin1String("minButton")).toBool(false);
  w.maxButton = o.value(QLatin1String("maxButton")).toBool(false);
  const QJsonArray size = o.value(QLatin1String("clientSize")).toArray();
  w.clientSize = QSize(size.at(0).toInt(0), size.at(1).toInt(0));
  w.centre = o.value(QLatin1String("centre")).toBool(true);
  w.rightToLeft = o.value(QLatin1String("rightToLeft")).toBool(false);
  w.showInTaskbar = o.value(QLatin1String("showInTaskbar")).toBool(true);
  // Only the exact text "pixels" selects pixels; any other or missing value means twips.
  w.scaleMode = o.value(QLatin1String("scaleMode")).toString() == QLatin1String("pixels")
                    ? ScaleMode::Pixels
                    : ScaleMode::Twips;
  w.backColour = colourOf(o.value(QLatin1String("backColour")));
  if (o.value(QLatin1String("font")).isObject())
    w.font = fontOf(o.value(QLatin1String("font")).toObject());
  // Pictures may come from resource files, so loading can fail here with "<window>: cannot read
  // <path>".
  w.picture = pictureOf(o.value(QLatin1String("picture")), w.name);
  w.icon = pictureOf(o.value(QLatin1String("icon")), w.name);
  for (const QJsonValue menuValue : o.value(QLatin1String("menus")).toArray()) {
    const QJsonObject menu = menuValue.toObject();
    // A menu needs a non-empty name and so does each item, whose location is e.g. "Form1.Popup"; a
    // missing caption reads as empty text.
    MenuDefinition m{requiredText(menu, "name", w.name), {}};
    for (const QJsonValue item : menu.value(QLatin1String("items")).toArray())
      m.items.push_back({requiredText(item.toObject(), "name", w.name + QLatin1Char('.') + m.name),
                         item.toObject().value(QLatin1String("caption")).toString()});
    w.menus.push_back(std::move(m));
  }
  for (const QJsonValue control : o.value(QLatin1String("controls")).toArray())
    w.controls.push_back(controlOf(control.toObject(), w.name));
  return w;
}

// Name, border, clientSize, font and controls are always written, even when empty; the rest only
// when they differ from what parseWindowDefinition assumes for a missing member.
QByteArray serialiseWindowDefinition(const WindowDefinition& w) {
  QJsonObject o{
      {QLatin1String("name"), w.name},
      {QLatin1String("border"), QLatin1String(borderName(w.border))},
      {QLatin1String("clientSize"), QJsonArray{w.clientSize.width(), w.clientSize.height()}},
      {QLatin1String("font"), fontJson(w.font)}};
  if (!w.caption.isEmpty()) o.insert(QLatin1String("caption"), w.caption);
  if (!w.controlBox) o.insert(QLatin1String("controlBox"), false);
  if (w.minButton) o.insert(QLatin1String("minButton"), true);
  if (w.maxButton) o.insert(QLatin1String("maxButton"), true);
  if (!w.centre) o.insert(QLatin1String("centre"), false);
  if (w.rightToLeft) o.insert(QLatin1String("rightToLeft"), true);
  if (!w.showInTaskbar) o.insert(QLatin1String("showInTaskbar"), false);
  if (w.scaleMode == ScaleMode::Pixels)
    o.insert(QLatin1String("scaleMode"), QLatin1String("pixels"));
  if (w.backColour) o.insert(QLatin1String("backColour"), static_cast<qint64>(*w.backColour));
  if (!w.picture.isEmpty()) o.insert(QLatin1String("picture"), pictureJson(w.picture));
  if (!w.icon.isEmpty()) o.insert(QLatin1String("icon"), pictureJson(w.icon));
  if (!w.menus.empty()) {
    QJsonArray menus;
    for (const MenuDefinition& m : w.menus) {
      QJsonArray items;
      // Item captions are written even when empty.
      for (const MenuItemDefinition& item : m.items)
        items.append(QJsonObject{{QLatin1String("name"), item.name},
                                 {QLatin1String("caption"), item.caption}});
      menus.append(QJsonObject{{QLatin1String("name"), m.name}, {QLatin1String("items"), items}});
    }
    o.insert(QLatin1String("menus"), menus);
  }
  QJsonArray controls;
  for (const ControlDefinition& c : w.controls) controls.append(controlJson(c));
  o.insert(QLatin1String("controls"), controls);
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Messages about this picture use "picture" as their location, e.g. "picture: unreadable picture".
Picture pictureFromJson(const QJsonValue& value) {
  return pictureOf(value, QStringLiteral("picture"));
}

// QFile reads a Qt resource path such as ":/forms/Form1.json" like a file; a path that cannot be
// opened fails before any parsing.
WindowDefinition loadWindowDefinition(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    fail(QStringLiteral("cannot read window definition ") + path);
  return parseWindowDefinition(file.readAll());
}

}  // namespace winport::ui
