/*
 * Factories live in one map keyed by the lower-cased type name; registration fills it and creation
 * looks names up in it.
 */
#include "winport/ui/ControlRegistry.h"

#include <map>

namespace winport::ui {
namespace {

std::map<QString, ControlFactory>& factories() {
  // A function-local static is built on first use, whatever order other start-up code runs in.
  static std::map<QString, ControlFactory> byLowerCaseName;
  return byLowerCaseName;
}

}  // namespace

void registerControlType(const QString& typeName, ControlFactory factory) {
  // "Grid" and "GRID" share one key, so a later registration overwrites the earlier one.
  factories()[typeName.toLower()] = std::move(factory);
}

HostedControl* createControl(const QString& typeName, QWidget* parent) {
  const auto found = factories().find(typeName.toLower());
  // An unknown name calls no factory and yields nullptr.
  return found == factories().end() ? nullptr : found->second(parent);
}

}  // namespace winport::ui
