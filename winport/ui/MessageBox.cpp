#include "winport/ui/MessageBox.h"

#include <cstdio>
#include <vector>

#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>

#include "winport/ui/HostedControl.h"
#include "winport/ui/TitleBarWidth.h"

namespace winport::ui {
namespace {

QString escaped(QString text) {
  return text.replace(QLatin1Char('\t'), QLatin1String("\\t"))
      .replace(QLatin1Char('\r'), QLatin1String("\\r"))
      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

bool appendToLog(const QByteArray& path, const QString& line) {
  QFile log(QString::fromLocal8Bit(path));
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  return log.write((line + QLatin1Char('\n')).toUtf8()) >= 0;
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0xF0) {
    case mbstyle::IconStop:
      return QMessageBox::Critical;
    case mbstyle::IconQuestion:
      return QMessageBox::Question;
    case mbstyle::IconExclamation:
      return QMessageBox::Warning;
    case mbstyle::IconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int result;
};

std::vector<ButtonChoice> buttonsOf(int style) {
  using B = QMessageBox;
  switch (style & 0x0F) {
    case mbstyle::OkCancel:
      return {{B::Ok, mbresult::Ok}, {B::Cancel, mbresult::Cancel}};
    case mbstyle::AbortRetryIgnore:
      return {
          {B::Abort, mbresult::Abort}, {B::Retry, mbresult::Retry}, {B::Ignore, mbresult::Ignore}};
    case mbstyle::YesNoCancel:
      return {{B::Yes, mbresult::Yes}, {B::No, mbresult::No}, {B::Cancel, mbresult::Cancel}};
    case mbstyle::YesNo:
      return {{B::Yes, mbresult::Yes}, {B::No, mbresult::No}};
    case mbstyle::RetryCancel:
      return {{B::Retry, mbresult::Retry}, {B::Cancel, mbresult::Cancel}};
    default:
      return {{B::Ok, mbresult::Ok}};
  }
}

// Platforms that draw into memory only: nobody sees a box there, let alone answers it.
bool nobodyCanAnswer() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// The box sizes itself to its contents whenever it is laid out; an item of no height that spans
// a row of its grid makes the title's width one of them.
void keepTitleInView(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QMargins margins = grid->contentsMargins();
  const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1,
                grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> messageBoxWindow(const QString& text, int style, const QString& title,
                                              QWidget* owner) {
  auto box =
      std::make_unique<QMessageBox>(iconOf(style), title, text, QMessageBox::NoButton, owner);
  box->setTextFormat(Qt::PlainText);
  if (style & (mbstyle::RightToLeftReading | mbstyle::RightAligned))
    box->setLayoutDirection(Qt::RightToLeft);
  for (const ButtonChoice& choice : buttonsOf(style)) box->addButton(choice.button);
  keepTitleInView(*box);
  return box;
}

QString messageBoxLogLine(const QString& title, const QString& text, int style) {
  return escaped(title) + QLatin1Char('\t') + escaped(text) + QLatin1Char('\t') +
         QString::number(style);
}

int messageBox(const QString& text, int style, const QString& title, QWidget* owner) {
  // A modal box takes the pointer from whatever control was being pressed.
  HostedControl::cancelActivePress();
  const QByteArray logPath = qgetenv("WINPORT_MSGBOX_LOG");
  if (!logPath.isEmpty()) {
    appendToLog(logPath, messageBoxLogLine(title, text, style));
    return mbresult::Ok;
  }
  if (nobodyCanAnswer()) {
    // An unattended run must not wait for ever on a box nobody can see; its words still reach
    // whoever reads the program's output.
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
    return buttonsOf(style).front().result;
  }
  const std::unique_ptr<QMessageBox> box = messageBoxWindow(text, style, title, owner);
  box->exec();
  const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
  const std::vector<ButtonChoice> choices = buttonsOf(style);
  for (const ButtonChoice& choice : choices)
    if (choice.button == clicked) return choice.result;
  // Closed without a button: the box's cancel answer, or OK for a box without one.
  return choices.size() > 1 && choices.back().result == mbresult::Cancel ? mbresult::Cancel
                                                                         : choices.front().result;
}

}  // namespace winport::ui
