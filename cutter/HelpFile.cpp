/*
 * Builds the help file's path: help.chm in the folder the program runs from.
 */
#include "cutter/HelpFile.h"

#include "winport/machine/Program.h"
#include "winport/ui/PathText.h"

namespace cutter {

QString helpFilePath() {
  return winport::ui::pathText(winport::machine::programFolder().native()) +
         QStringLiteral("/help.chm");
}

}  // namespace cutter
