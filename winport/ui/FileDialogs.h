#pragma once
// The open dialog and the folder picker, with what the programs expect back. Tests queue answers
// with ScopedDialogAnswers; while answers are queued no dialog is shown. Outside the process,
// WINPORT_DIALOG_ANSWERS=<file> answers every dialog with the file's next line instead: the chosen
// paths (one folder's files) separated by TAB, as the file system's bytes; an empty line, or no
// line left, is a cancel. Paths come back as pathText (PathText.h), so no name is lost.

#include <deque>

#include <QString>
#include <QStringList>
#include <QWidget>

namespace winport::ui {

struct OpenFileRequest {
  QString title;
  // "Description|*.a; *.b|Other|*.c" pairs, as the programs write them.
  QString filter;
  bool multiSelect = false;
  QWidget* owner = nullptr;
};

// "" when cancelled; one full path when one file was chosen; otherwise the folder, a NUL, and the
// chosen names separated by NULs.
QString showOpenDialog(const OpenFileRequest& request);
// The chosen folder's path, "" when cancelled.
QString browseForFolder(const QString& title, QWidget* owner = nullptr);

// The selection text for chosen paths (all in one folder), as showOpenDialog gives it.
QString openDialogSelectionText(const QStringList& paths);

// Answers for the next dialogs, in order: the chosen paths (empty list: cancelled; a folder
// picker takes the first path).
class ScopedDialogAnswers {
 public:
  explicit ScopedDialogAnswers(std::deque<QStringList> answers);
  ~ScopedDialogAnswers();
  ScopedDialogAnswers(const ScopedDialogAnswers&) = delete;
  ScopedDialogAnswers& operator=(const ScopedDialogAnswers&) = delete;
  std::size_t remaining() const { return answers_.size(); }

 private:
  std::deque<QStringList> answers_;
  std::deque<QStringList>* previous_;
};

}  // namespace winport::ui
