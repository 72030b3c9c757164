#pragma once
// The container's ambient properties that a hosted control reads (the standard OLE set the
// controls use). A change reaches each control as an ambient-change notice with the name.

#include <QString>

#include "winport/gdi/Font.h"

namespace winport::ui {

namespace ambientname {
inline constexpr const char* UserMode = "UserMode";
inline constexpr const char* DisplayName = "DisplayName";
inline constexpr const char* Font = "Font";
inline constexpr const char* DisplayAsDefault = "DisplayAsDefault";
}  // namespace ambientname

struct AmbientProperties {
  bool userMode = true;  // False while the container is being designed
  QString displayName;   // the instance's name on its container
  gdi::FontDescription font;
  bool displayAsDefault = false;
};

}  // namespace winport::ui
