#pragma once
// Message boxes with a text, a button-and-icon code in the Windows style and a title, always as
// plain text. Opening one cancels the press of any control first, as a modal box does. With
// WINPORT_MSGBOX_LOG set, nothing is shown: one UTF-8 line "title<TAB>text<TAB>style" is appended
// to that file (TAB, CR and LF in the texts written as \t, \r and \n) and the answer is OK.
// On a platform that shows nothing (offscreen, minimal) the box's "title: text" goes to the
// standard error stream and the answer is its first button's. A shown box is at least as wide as
// its title needs in the window system's title bar, and carries the program's icon.

#include <memory>

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace winport::ui {

namespace mbstyle {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int IconStop = 16;
inline constexpr int IconQuestion = 32;
inline constexpr int IconExclamation = 48;
inline constexpr int IconInformation = 64;
inline constexpr int RightAligned = 0x80000;
inline constexpr int RightToLeftReading = 0x100000;
}  // namespace mbstyle

namespace mbresult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mbresult

// The answer (an mbresult code).
int messageBox(const QString& text, int style, const QString& title, QWidget* owner = nullptr);

// The window a shown box is, before it is shown; its buttons are the style's standard buttons.
std::unique_ptr<QMessageBox> messageBoxWindow(const QString& text, int style, const QString& title,
                                              QWidget* owner = nullptr);

// The seam's line for one box, without the line end.
QString messageBoxLogLine(const QString& title, const QString& text, int style);

}  // namespace winport::ui
