#pragma once
// The cutter's small text helpers: the size text of a file, the time text of a millisecond count,
// the last part of a path and a name without its extension, and the selection text of the
// multi-select open dialog (one full path, or the folder, a NUL and the chosen names separated by
// NULs).

#include <cstdint>

#include <QString>
#include <QStringList>

namespace cutter {

// Unit codes of GetFileSize.
enum SizeUnit : std::int32_t {
  SizeInBytes = 0,
  SizeInMegabytes = 1,
  SizeInKilobytes = 2,
  SizeChosenBySize = 3,  // replaced by the code the size calls for
};

// The size text of a file ("1023 Bytes", "1.062 KB", "4.77 MB"), numbers rounded halves to even
// and written with the locale's decimal separator; "" for an unknown unit code and "-1" when the
// file's length cannot be read. A SizeChosenBySize code is replaced by the unit chosen.
QString GetFileSize(const QString& sFilename, std::int32_t& cMeasure);

// "m:ss.mmm": minutes not padded, seconds two digits, milliseconds three.
QString TimeText(std::int32_t milliseconds);

// The text after the last "/", else after the last "\", else the text with ":" made "_".
QString FileNameFromPath(const QString& path);
// The text before its last "."; a name without "." is kept whole.
QString RemoveExtension(const QString& name);

// The files of a selection text as full paths, in their order; a single path is the one file.
QStringList SelectedFiles(const QString& selection);

}  // namespace cutter
