#pragma once
// Makes XPButton and XPCheckBox available to window definitions by their type names.

namespace xpsuite2005 {

void registerControlTypes();

}  // namespace xpsuite2005
