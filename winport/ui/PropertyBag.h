#pragma once
// The property bag of one control instance: its saved properties as key/value pairs in the
// order written. Keys are stored in lower case, as saved forms hold them, and matched without
// regard to letter case, so a control may spell them as it likes. A read gives the stored value
// converted to the asked type, or the default when the key is absent. A write with a default stores
// nothing when the value equals that default (and drops an entry stored before), as hosts do to
// keep bags small.

#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "winport/ui/PropertyValue.h"

namespace winport::ui {

class PropertyBag {
 public:
  using Entry = std::pair<QString, PropertyValue>;

  bool contains(const QString& key) const;
  // The stored value as it is, or nullopt.
  std::optional<PropertyValue> find(const QString& key) const;

  // Typed reads: stored value converted (PropertyTypeError when it does not convert) or default.
  PropertyValue read(const QString& key, const PropertyValue& defaultValue) const;
  std::int16_t readInt16(const QString& key, std::int16_t defaultValue) const;
  std::int32_t readInt32(const QString& key, std::int32_t defaultValue) const;
  bool readBool(const QString& key, bool defaultValue) const;
  QString readText(const QString& key, const QString& defaultValue) const;
  gdi::OleColour readColour(const QString& key, gdi::OleColour defaultValue) const;
  gdi::FontDescription readFont(const QString& key, const gdi::FontDescription& defaultValue) const;

  // Stores the value under the key in lower case (replacing an entry of the same key).
  void write(const QString& key, const PropertyValue& value);
  // Stores the value unless it equals the default; an equal value removes a stored entry.
  void write(const QString& key, const PropertyValue& value, const PropertyValue& defaultValue);
  void remove(const QString& key);

  const std::vector<Entry>& entries() const { return entries_; }
  bool isEmpty() const { return entries_.empty(); }

  friend bool operator==(const PropertyBag& a, const PropertyBag& b);

 private:
  std::vector<Entry>::const_iterator locate(const QString& key) const;
  std::vector<Entry> entries_;
};

}  // namespace winport::ui
