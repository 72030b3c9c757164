/*
 * Implements the bag as a vector searched linearly. locate is the single case-insensitive lookup
 * under contains, find, the typed reads, write and remove. Typed reads go through readConverted,
 * which runs a PropertyValue conversion only when the key is present, so a conversion error can
 * come only from a stored value. Equality compares keys exactly and values with sameValue, in
 * entry order.
 */
#include "winport/ui/PropertyBag.h"

#include <algorithm>

namespace winport::ui {

std::vector<PropertyBag::Entry>::const_iterator PropertyBag::locate(const QString& key) const {
  // The first match wins; write replaces an entry rather than adding one, so one key has at most
  // one entry.
  return std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& entry) {
    return entry.first.compare(key, Qt::CaseInsensitive) == 0;
  });
}

bool PropertyBag::contains(const QString& key) const { return locate(key) != entries_.end(); }

std::optional<PropertyValue> PropertyBag::find(const QString& key) const {
  const auto found = locate(key);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

PropertyValue PropertyBag::read(const QString& key, const PropertyValue& defaultValue) const {
  return find(key).value_or(defaultValue);
}

namespace {
template <class T, class Convert>
T readConverted(const PropertyBag& bag, const QString& key, const T& defaultValue,
                Convert convert) {
  const std::optional<PropertyValue> stored = bag.find(key);
  // The default is returned as given and never converted; a stored value that fails to convert
  // throws.
  return stored ? convert(*stored) : defaultValue;
}
}  // namespace

std::int16_t PropertyBag::readInt16(const QString& key, std::int16_t defaultValue) const {
  return readConverted(*this, key, defaultValue, toInt16);
}
std::int32_t PropertyBag::readInt32(const QString& key, std::int32_t defaultValue) const {
  return readConverted(*this, key, defaultValue, toInt32);
}
bool PropertyBag::readBool(const QString& key, bool defaultValue) const {
  return readConverted(*this, key, defaultValue, toBool);
}
QString PropertyBag::readText(const QString& key, const QString& defaultValue) const {
  return readConverted(*this, key, defaultValue, toText);
}
gdi::OleColour PropertyBag::readColour(const QString& key, gdi::OleColour defaultValue) const {
  return readConverted(*this, key, defaultValue, toColour);
}
gdi::FontDescription PropertyBag::readFont(const QString& key,
                                           const gdi::FontDescription& defaultValue) const {
  return readConverted(*this, key, defaultValue, toFont);
}

void PropertyBag::write(const QString& key, const PropertyValue& value) {
  const auto found = locate(key);
  if (found == entries_.end()) {
    // New keys are appended and lowered, e.g. "BackColor" is stored as "backcolor".
    entries_.emplace_back(key.toLower(), value);
    return;
  }
  // locate yields a const iterator, so its index is used to assign through the vector; the stored
  // key keeps its spelling.
  entries_[static_cast<std::size_t>(found - entries_.begin())].second = value;
}

void PropertyBag::write(const QString& key, const PropertyValue& value,
                        const PropertyValue& defaultValue) {
  // sameValue equates numbers across types, so Long 5 written with an Integer default of 5 removes
  // the entry.
  if (sameValue(value, defaultValue)) {
    remove(key);
    return;
  }
  write(key, value);
}

void PropertyBag::remove(const QString& key) {
  const auto found = locate(key);
  if (found != entries_.end()) entries_.erase(found);
}

bool operator==(const PropertyBag& a, const PropertyBag& b) {
  // Entry order counts: equal entries written in different orders make the bags unequal.
  return std::equal(a.entries_.begin(), a.entries_.end(), b.entries_.begin(), b.entries_.end(),
                    [](const PropertyBag::Entry& x, const PropertyBag::Entry& y) {
                      return x.first == y.first && sameValue(x.second, y.second);
                    });
}

}  // namespace winport::ui
