#include "cutter/HelpFile.h"

#include <QFile>

#include "winport/machine/Program.h"

namespace cutter {

QString helpFilePath() {
  return QFile::decodeName(winport::machine::programFolder().c_str()) + QStringLiteral("/help.chm");
}

}  // namespace cutter
