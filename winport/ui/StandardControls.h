#pragma once
// The standard controls of the windows, on Qt widgets, with the behaviour the windows use.
// Kinds by "type" in a window definition, with their "settings":
//   Label        "autoSize", "alignment": "left"|"right"|"centre", "wordWrap", "rightToLeft"
//                (reading order); caption, colours,
//                font, transparent, toolTip, mouse pointer/icon; emits clicked()
//   TextBox      "locked" (read-only), "text"
//   ListBox      "multiSelect", "items": [texts]
//   ComboBox     "items": [texts] (a drop-down list: no typing)
//   OptionButton "value": true; option buttons of one container (and one array) exclude each other
//   CheckBox     "value": 0|1
//   PictureBox   "border": true (3-D), "scaleMode": "pixels"|"twips"; a persistent surface
//   Image        "picture": <picture>, "stretch"
//   Line         a horizontal or vertical line across its place; foreColour
//   ListView     "columns": [{ "text", "width" (pixels; 0 hides the column) }], "fullRowSelect"
//   Timer        "interval" (ms), "enabled"; not a widget
// Colours in definitions are OLE colours (0x00BBGGRR); system colours are translated. They are
// the colours of the enabled control: a disabled control shows the system's disabled colours.

#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QRadioButton>
#include <QTreeWidget>

#include "winport/gdi/Colour.h"
#include "winport/ui/Picture.h"
#include "winport/ui/SurfaceWidget.h"
#include "winport/ui/WindowDefinition.h"
#include "winport/ui/WindowTimers.h"

namespace winport::ui {

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);
  gdi::OleColour foreColour() const { return foreColour_; }
  void setForeColour(gdi::OleColour colour);  // repaints
  void setAutoSize(bool on);                  // the label follows its text's size
  // Shown as given: with no buddy control a label takes "&" literally, not as an access key.
  void setCaption(const QString& text);
  QString caption() const { return caption_; }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  gdi::OleColour foreColour_ = 0;
  bool autoSize_ = false;
  QString caption_;
};

// A text box takes its colours while it is enabled; disabled, it shows the system's disabled
// look: button-face background and grey text.
class TextBox : public QLineEdit {
 public:
  explicit TextBox(QWidget* parent = nullptr);
};

class ListBox : public QListWidget {
 public:
  explicit ListBox(QWidget* parent = nullptr);
  void setMultiSelect(bool on);
};

// A drop-down list: a field in the list's own colours (base and text) that shows the chosen
// entry, beside the button that opens the list; the opened list has the same colours.
class DropDownList : public QComboBox {
 public:
  explicit DropDownList(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};

class OptionButton : public QRadioButton {
 public:
  explicit OptionButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
};

class CheckBox : public QCheckBox {
 public:
  explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
};

// A picture box: a persistent surface inside an optional 3-D border (2 pixels). The surface is
// the inner area, whose top-left pixel is drawing position (0, 0); drawing beyond it is clipped.
class PictureBox : public SurfaceWidget {
 public:
  explicit PictureBox(QWidget* parent = nullptr) : SurfaceWidget(parent) { setBorder(true); }
  void setBorder(bool on);
  int borderWidth() const { return border_ ? 2 : 0; }
  gdi::OleColour foreColour() const { return foreColour_; }  // the drawing colour
  void setForeColour(gdi::OleColour colour) { foreColour_ = colour; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool border_ = true;
  gdi::OleColour foreColour_ = 0x80000012;  // button text
};

class Image : public QLabel {
 public:
  explicit Image(QWidget* parent = nullptr) : QLabel(parent) {}
  void setPicture(const Picture& picture);
  const Picture& picture() const { return picture_; }

 private:
  Picture picture_;
};

class Line : public QFrame {
 public:
  explicit Line(QWidget* parent = nullptr);
  void setColour(gdi::OleColour colour);
};

// A report-view list: rows of texts by column, hidden columns (width 0), a small icon per row
// from the attached image list (pictures numbered from 1).
class ReportList : public QTreeWidget {
 public:
  explicit ReportList(QWidget* parent = nullptr);
  struct Column {
    QString text;
    int width = 0;  // pixels; 0 hides the column
  };
  void setColumns(const std::vector<Column>& columns);
  int addRow(const QStringList& texts);  // the new row's index (from 0)
  int rowCount() const { return topLevelItemCount(); }
  QString text(int row, int column) const;
  void setText(int row, int column, const QString& text);
  void removeRow(int row);
  int selectedRow() const;  // -1 when none
  void selectRow(int row);
  void setSmallIcons(std::vector<Picture> pictures);  // empty: detaches the image list
  void setRowSmallIcon(int row, int pictureNumber);   // 0: no icon

 private:
  std::vector<Picture> smallIcons_;
};

// A timer control: ticks every interval while enabled, on the window timer clock.
class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  void setInterval(int ms);
  int interval() const { return interval_; }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

 signals:
  void tick();

 private:
  void restart();
  int interval_ = 0;
  bool enabled_ = true;
  WindowTimers timers_;
};

// Creates a standard control of the definition's type with its settings applied; nullptr for a
// type that is not standard. Places are converted from twips by the caller.
QObject* createStandardControl(const ControlDefinition& definition, QWidget* parent);

}  // namespace winport::ui
