/*
 * Implements the conversions between stored property values and the types properties ask for.
 * numberOf is the shared path: it maps each number-like alternative to a double, including text
 * that parses or spells True or False, and gives nullopt otherwise. The integer, Boolean, double
 * and colour conversions take that double, round and range-check it where needed, and throw
 * PropertyTypeError through mismatch or with an "Overflow" message. sameValue compares any two
 * numeric kinds by that double and otherwise needs the same alternative.
 */
#include "winport/ui/PropertyValue.h"

#include <cmath>
#include <limits>

namespace winport::ui {
namespace {

[[noreturn]] void mismatch(const char* wanted) {
  throw PropertyTypeError(std::string("Type mismatch: the saved value is not a ") + wanted);
}

// A stored Boolean reads as a number the way the platform converts it: True is -1.
std::optional<double> numberOf(const PropertyValue& v) {
  return std::visit(
      [](const auto& x) -> std::optional<double> {
        using T = std::decay_t<decltype(x)>;
        // An empty value reads as 0, so it converts to 0 or False.
        if constexpr (std::is_same_v<T, std::monostate>)
          return 0.0;
        else if constexpr (std::is_same_v<T, bool>)
          return x ? -1.0 : 0.0;
        else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                           std::is_same_v<T, double>)
          return static_cast<double>(x);
        else if constexpr (std::is_same_v<T, ColourValue>)
          return static_cast<double>(x.value);
        else if constexpr (std::is_same_v<T, QString>) {
          bool ok = false;
          const double parsed = x.trimmed().toDouble(&ok);
          if (ok) return parsed;
          // Tried only when the text is no number: "true" in any case gives -1, as a stored True
          // does.
          if (x.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return -1.0;
          if (x.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return 0.0;
          return std::nullopt;
        } else
          return std::nullopt;
      },
      v);
}

template <class Integer>
Integer integerOf(const PropertyValue& v, const char* wanted) {
  const std::optional<double> number = numberOf(v);
  if (!number) mismatch(wanted);
  // Rounds to nearest in the default rounding mode, ties to even: 2.5 gives 2, 3.5 gives 4.
  const double rounded = std::nearbyint(*number);
  // Written so that "nan" (which parses as a number) overflows too instead of reaching the cast.
  if (!(rounded >= std::numeric_limits<Integer>::min() &&
        rounded <= std::numeric_limits<Integer>::max()))
    throw PropertyTypeError("Overflow");
  // In range here: 40000 for an Integer throws "Overflow", while -32768 passes.
  return static_cast<Integer>(rounded);
}

bool sameFont(const gdi::FontDescription& a, const gdi::FontDescription& b) {
  return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline && a.strikeOut == b.strikeOut && a.charset == b.charset;
}

bool isNumeric(const PropertyValue& v) {
  return std::holds_alternative<std::int16_t>(v) || std::holds_alternative<std::int32_t>(v) ||
         std::holds_alternative<double>(v) || std::holds_alternative<bool>(v);
}

}  // namespace

bool sameValue(const PropertyValue& a, const PropertyValue& b) {
  // Integer 1 equals Double 1.0, and True equals Long -1; text and colours are not numeric here,
  // so "1" differs from 1.
  if (isNumeric(a) && isNumeric(b)) return numberOf(a) == numberOf(b);
  if (a.index() != b.index()) return false;
  // Fonts are compared field by field through sameFont.
  if (const auto* fa = std::get_if<gdi::FontDescription>(&a))
    return sameFont(*fa, std::get<gdi::FontDescription>(b));
  return std::visit(
      [&b](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, gdi::FontDescription>)
          return false;  // handled above
        else
          return x == std::get<T>(b);
      },
      a);
}

std::int16_t toInt16(const PropertyValue& v) { return integerOf<std::int16_t>(v, "Integer"); }

std::int32_t toInt32(const PropertyValue& v) {
  // A colour reads as a Long by its bit pattern, without integerOf's range check.
  if (const auto* colour = std::get_if<ColourValue>(&v))
    return static_cast<std::int32_t>(colour->value);
  return integerOf<std::int32_t>(v, "Long");
}

bool toBool(const PropertyValue& v) {
  // Apart from a stored bool, any nonzero number is true: "2" is true, "0" and "False" are false.
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  const std::optional<double> number = numberOf(v);
  if (!number) mismatch("Boolean");
  return *number != 0.0;
}

double toDouble(const PropertyValue& v) {
  const std::optional<double> number = numberOf(v);
  if (!number) mismatch("number");
  return *number;
}

QString toText(const PropertyValue& v) {
  return std::visit(
      [](const auto& x) -> QString {
        using T = std::decay_t<decltype(x)>;
        // Empty gives empty text; only fonts and pictures fall through to mismatch.
        if constexpr (std::is_same_v<T, std::monostate>)
          return {};
        else if constexpr (std::is_same_v<T, QString>)
          return x;
        else if constexpr (std::is_same_v<T, bool>)
          return x ? QStringLiteral("True") : QStringLiteral("False");
        else if constexpr (std::is_same_v<T, ColourValue>)
          return QString::number(x.value);
        else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                           std::is_same_v<T, double>)
          return QString::number(x);
        else
          mismatch("String");
      },
      v);
}

gdi::OleColour toColour(const PropertyValue& v) {
  if (const auto* colour = std::get_if<ColourValue>(&v)) return colour->value;
  const std::optional<double> number = numberOf(v);
  if (!number) mismatch("colour");
  const double rounded = std::nearbyint(*number);
  // The range covers both signed and unsigned 32-bit values; negatives go through int32 so they
  // keep their 32-bit pattern.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::uint32_t>::max()))
    throw PropertyTypeError("Overflow");
  return rounded < 0 ? static_cast<gdi::OleColour>(static_cast<std::int32_t>(rounded))
                     : static_cast<gdi::OleColour>(rounded);
}

gdi::FontDescription toFont(const PropertyValue& v) {
  if (const auto* font = std::get_if<gdi::FontDescription>(&v)) return *font;
  // Only a stored font converts; an empty value throws here, unlike toPicture.
  mismatch("font");
}

Picture toPicture(const PropertyValue& v) {
  // An empty value reads as no picture.
  if (std::holds_alternative<std::monostate>(v)) return {};
  if (const auto* picture = std::get_if<Picture>(&v)) return *picture;
  mismatch("picture");
}

}  // namespace winport::ui
