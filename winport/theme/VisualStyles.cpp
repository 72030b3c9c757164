/*
 * Keeps one process-wide pointer to the installed service; each scope swaps itself in and restores
 * the previous one, so scopes nest when ended in reverse order.
 */
#include "winport/theme/VisualStyles.h"

namespace winport::theme {
namespace {

VisualStyles*& installedStyles() {
  static VisualStyles* styles = nullptr;
  return styles;
}

}  // namespace

VisualStyles& visualStyles() {
  static NoVisualStyles none;
  VisualStyles* installed = installedStyles();
  // With nothing installed, one static NoVisualStyles answers.
  return installed != nullptr ? *installed : none;
}

ScopedVisualStyles::ScopedVisualStyles(VisualStyles& styles) : previous_(installedStyles()) {
  installedStyles() = &styles;
}

ScopedVisualStyles::~ScopedVisualStyles() { installedStyles() = previous_; }

}  // namespace winport::theme
