/*
 * Gives a default-built OsVersion, so every caller sees the same fixed values.
 */
#include "winport/theme/Version.h"

namespace winport::theme {

OsVersion osVersion() { return OsVersion{}; }

}  // namespace winport::theme
