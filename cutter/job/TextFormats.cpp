#include "cutter/job/TextFormats.h"

#include <filesystem>
#include <system_error>

#include <QLocale>

#include "winport/text/PathText.h"

namespace cutter {
namespace {

constexpr QChar kSelectionSeparator{0};

// bytes * multiplier / divisor rounded to the nearest integer, halves to even, without overflow
// for any file length (multiplier < divisor).
std::uint64_t scaledRoundedHalfEven(std::uint64_t bytes, std::uint64_t multiplier,
                                    std::uint64_t divisor) {
  const std::uint64_t part = (bytes % divisor) * multiplier;
  std::uint64_t whole = bytes / divisor * multiplier + part / divisor;
  const std::uint64_t twiceRest = 2 * (part % divisor);
  if (twiceRest > divisor || (twiceRest == divisor && whole % 2 == 1)) ++whole;
  return whole;
}

// A count of hundredths or thousandths in its shortest decimal form: no grouping, no trailing
// zeros. A file's length in megabytes has at most 13 whole digits, so two decimals stay within
// 15 significant digits.
QString decimalText(std::uint64_t scaled, std::uint64_t scale, int decimals) {
  QString text = QString::number(scaled / scale);
  QString fraction = QString::number(scaled % scale).rightJustified(decimals, QLatin1Char('0'));
  while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
  if (!fraction.isEmpty()) text += QLocale().decimalPoint() + fraction;
  return text;
}

}  // namespace

QString GetFileSize(const QString& sFilename, std::int32_t& cMeasure) {
  std::error_code error;
  const std::uintmax_t bytes =
      std::filesystem::file_size(winport::text::filePath(sFilename), error);
  if (error) return QStringLiteral("-1");
  if (cMeasure == SizeChosenBySize)
    cMeasure = bytes < 1024 ? SizeInBytes : bytes < 1048576 ? SizeInKilobytes : SizeInMegabytes;
  switch (cMeasure) {
    case SizeInBytes:
      return QString::number(bytes) +
             (bytes == 1 ? QStringLiteral(" Byte") : QStringLiteral(" Bytes"));
    case SizeInMegabytes:
      // bytes / 1048576 to two decimals: hundredths = bytes * 100 / 1048576 = bytes * 25 / 262144.
      return decimalText(scaledRoundedHalfEven(bytes, 25, 262144), 100, 2) + QStringLiteral(" MB");
    case SizeInKilobytes:
      // bytes / 1024 to three decimals: thousandths = bytes * 1000 / 1024 = bytes * 125 / 128.
      return decimalText(scaledRoundedHalfEven(bytes, 125, 128), 1000, 3) + QStringLiteral(" KB");
    default:
      return QString();
  }
}

QString TimeText(std::int32_t milliseconds) {
  const std::int64_t magnitude = milliseconds < 0 ? -std::int64_t{milliseconds} : milliseconds;
  return (milliseconds < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 60000) +
         QLatin1Char(':') +
         QString::number(magnitude / 1000 % 60).rightJustified(2, QLatin1Char('0')) +
         QLatin1Char('.') + QString::number(magnitude % 1000).rightJustified(3, QLatin1Char('0'));
}

QString FileNameFromPath(const QString& path) {
  if (const qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash >= 0)
    return path.mid(slash + 1);
  if (const qsizetype backslash = path.lastIndexOf(QLatin1Char('\\')); backslash >= 0)
    return path.mid(backslash + 1);
  return QString(path).replace(QLatin1Char(':'), QLatin1Char('_'));
}

QString RemoveExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}

QStringList SelectedFiles(const QString& selection) {
  if (!selection.contains(kSelectionSeparator)) return {selection};
  const QStringList parts = selection.split(kSelectionSeparator);
  QString folder = parts.front();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  QStringList files;
  files.reserve(parts.size() - 1);
  for (qsizetype n = 1; n < parts.size(); ++n) files << folder + parts[n];
  return files;
}

}  // namespace cutter
