/*
 * Registers each control's type name with winport::ui's control registry, paired with a creator
 * that builds a new control under the given parent widget.
 */
#include "vendor/xpsuite2005/Registration.h"

#include "vendor/xpsuite2005/XPButton.h"
#include "vendor/xpsuite2005/XPCheckBox.h"
#include "winport/ui/ControlRegistry.h"

namespace xpsuite2005 {

void registerControlTypes() {
  winport::ui::registerControlType(QString::fromLatin1(XPButton::kTypeName),
                                   [](QWidget* parent) { return new XPButton(parent); });
  winport::ui::registerControlType(QString::fromLatin1(XPCheckBox::kTypeName),
                                   [](QWidget* parent) { return new XPCheckBox(parent); });
}

}  // namespace xpsuite2005
