/*
 * Joins the program folder's text and "/help.chm" with a forward slash.
 */
#include "cutter/job/HelpFile.h"

#include "winport/machine/Program.h"
#include "winport/text/PathText.h"

namespace cutter {

QString helpFilePath() {
  return winport::text::pathText(winport::machine::programFolder().native()) +
         QStringLiteral("/help.chm");
}

}  // namespace cutter
