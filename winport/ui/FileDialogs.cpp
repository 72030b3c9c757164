#include "winport/ui/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "winport/text/PathText.h"
#include "winport/ui/HostedControl.h"

namespace winport::ui {
namespace {

std::deque<QStringList>*& queuedAnswers() {
  static std::deque<QStringList>* answers = nullptr;
  return answers;
}

// The next line of the answers file named by WINPORT_DIALOG_ANSWERS, so a program can be driven
// from outside: the chosen paths separated by TAB, an empty line (or no line left) a cancel. The
// file is read afresh each time, so a driver may append answers while the program runs; lines are
// counted per file name.
std::optional<QStringList> nextAnswerFromFile() {
  const QByteArray fileName = qgetenv("WINPORT_DIALOG_ANSWERS");
  if (fileName.isEmpty()) return std::nullopt;
  static QByteArray answeredFile;
  static qsizetype linesTaken = 0;
  if (fileName != answeredFile) {
    answeredFile = fileName;
    linesTaken = 0;
  }
  QFile file(text::pathText(fileName.toStdString()));
  QList<QByteArray> lines;
  if (file.open(QIODevice::ReadOnly)) lines = file.readAll().split('\n');
  // The text after the last line end is a line only when it holds something.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  if (linesTaken >= lines.size()) return QStringList();
  QStringList paths;
  for (const QByteArray& path : lines[linesTaken++].split('\t'))
    if (!path.isEmpty()) paths << text::pathText(path.toStdString());
  return paths;
}

// Queued answers of the test in this process first, then the answers file.
std::optional<QStringList> nextQueuedAnswer() {
  std::deque<QStringList>* answers = queuedAnswers();
  if (answers == nullptr || answers->empty()) return nextAnswerFromFile();
  QStringList answer = answers->front();
  answers->pop_front();
  return answer;
}

// "Audio|*.wav; *.mp3|All|*.*" becomes Qt's "Audio (*.wav *.mp3);;All (*.*)".
QString qtFilterOf(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

QString openDialogSelectionText(const QStringList& paths) {
  if (paths.isEmpty()) return {};
  if (paths.size() == 1) return QDir::toNativeSeparators(paths.front());
  QStringList parts{QDir::toNativeSeparators(QFileInfo(paths.front()).absolutePath())};
  for (const QString& path : paths) parts << QFileInfo(path).fileName();
  return parts.join(QChar(0));
}

QString showOpenDialog(const OpenFileRequest& request) {
  HostedControl::cancelActivePress();
  if (std::optional<QStringList> answer = nextQueuedAnswer()) {
    if (!request.multiSelect && answer->size() > 1)
      answer->erase(answer->begin() + 1, answer->end());
    return openDialogSelectionText(*answer);
  }
  const QString filter = qtFilterOf(request.filter);
  const QStringList chosen =
      request.multiSelect
          ? QFileDialog::getOpenFileNames(request.owner, request.title, QString(), filter)
          : QStringList{
                QFileDialog::getOpenFileName(request.owner, request.title, QString(), filter)};
  QStringList paths = chosen;
  paths.removeAll(QString());
  return openDialogSelectionText(paths);
}

QString browseForFolder(const QString& title, QWidget* owner) {
  HostedControl::cancelActivePress();
  if (const std::optional<QStringList> answer = nextQueuedAnswer())
    return answer->isEmpty() ? QString() : answer->front();
  return QFileDialog::getExistingDirectory(owner, title);
}

ScopedDialogAnswers::ScopedDialogAnswers(std::deque<QStringList> answers)
    : answers_(std::move(answers)), previous_(queuedAnswers()) {
  queuedAnswers() = &answers_;
}

ScopedDialogAnswers::~ScopedDialogAnswers() { queuedAnswers() = previous_; }

}  // namespace winport::ui
