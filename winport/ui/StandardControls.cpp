/*
 * Builds the standard controls of a window definition. A table matches each type name, ignoring
 * case, to a factory that creates the widget or timer, applies the settings every widget shares,
 * then reads its own keys from the JSON settings. Colours go through setPaletteColour, which
 * changes only the active and inactive groups, so disabled colours from a constructor or the style
 * are kept. The classes adapt Qt widgets: a label that emits clicked, a drop-down list drawn as a
 * field beside a button, a bordered persistent surface, and a timer restarted whenever its
 * interval or enabled state changes.
 */
#include "winport/ui/StandardControls.h"

#include <QAbstractItemView>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "winport/gdi/Font.h"
#include "winport/gdi/SystemColours.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/Pointer.h"

namespace winport::ui {
namespace {

// Converts an OLE colour, system colours included, to a Qt colour via the gdi translation.
QColor qtColour(gdi::OleColour colour) { return gdi::toQColor(gdi::translateColour(colour, 0)); }

// A colour of the enabled control (active or inactive window); the disabled look stays the
// system's.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, gdi::OleColour colour) {
  // The Disabled group is left alone, so a TextBox's disabled button-face look survives a later
  // back colour.
  QPalette palette = widget->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, role, qtColour(colour));
  widget->setPalette(palette);
}

// A value that is not an array gives an empty list; an item that is not a string becomes an empty
// text.
QStringList textsOf(const QJsonValue& value) {
  QStringList texts;
  for (const QJsonValue item : value.toArray()) texts << item.toString();
  return texts;
}

// What every standard control takes from its definition.
void applyCommon(QWidget* widget, const ControlDefinition& d) {
  widget->setEnabled(d.enabled);
  if (!d.toolTip.isEmpty()) widget->setToolTip(d.toolTip);
  if (d.font) widget->setFont(gdi::Font(*d.font).toQFont());
  if (d.foreColour) {
    setPaletteColour(widget, QPalette::WindowText, *d.foreColour);
    setPaletteColour(widget, QPalette::Text, *d.foreColour);
  }
  if (d.backColour) {
    setPaletteColour(widget, QPalette::Window, *d.backColour);
    setPaletteColour(widget, QPalette::Base, *d.backColour);
  }
  // The background is filled only when a back colour is given and the control is not transparent;
  // otherwise the parent shows through.
  widget->setAutoFillBackground(d.backColour.has_value() && !d.transparent);
  // Pointer code 0 keeps the inherited cursor, and a code with no cursor sets nothing.
  if (d.mousePointer != 0)
    if (const auto cursor = cursorForPointerCode(d.mousePointer, d.mouseIcon))
      widget->setCursor(*cursor);
}

// A missing or unrecognised alignment falls back to left; every choice keeps the text at the top.
Qt::Alignment alignmentOf(const QString& name) {
  if (name == QLatin1String("right")) return Qt::AlignRight | Qt::AlignTop;
  if (name == QLatin1String("centre")) return Qt::AlignHCenter | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

QObject* createLabel(const ControlDefinition& d, QWidget* parent) {
  auto* label = new Label(parent);
  applyCommon(label, d);
  // Records the colour so foreColour() reports it; the palette already holds it from applyCommon.
  if (d.foreColour) label->setForeColour(*d.foreColour);
  label->setAlignment(alignmentOf(d.settings.value(QLatin1String("alignment")).toString()));
  label->setWordWrap(d.settings.value(QLatin1String("wordWrap")).toBool(false));
  if (d.settings.value(QLatin1String("rightToLeft")).toBool(false))
    label->setLayoutDirection(Qt::RightToLeft);
  // The caption is set before autoSize, so setAutoSize sizes the label to the final text once.
  label->setCaption(d.caption);
  label->setAutoSize(d.settings.value(QLatin1String("autoSize")).toBool(false));
  return label;
}

QObject* createTextBox(const ControlDefinition& d, QWidget* parent) {
  auto* box = new TextBox(parent);
  applyCommon(box, d);
  box->setReadOnly(d.settings.value(QLatin1String("locked")).toBool(false));
  box->setText(d.settings.value(QLatin1String("text")).toString());
  return box;
}

QObject* createListBox(const ControlDefinition& d, QWidget* parent) {
  auto* list = new ListBox(parent);
  applyCommon(list, d);
  list->setMultiSelect(d.settings.value(QLatin1String("multiSelect")).toBool(false));
  list->addItems(textsOf(d.settings.value(QLatin1String("items"))));
  return list;
}

QObject* createComboBox(const ControlDefinition& d, QWidget* parent) {
  auto* combo = new DropDownList(parent);
  applyCommon(combo, d);
  combo->addItems(textsOf(d.settings.value(QLatin1String("items"))));
  return combo;
}

template <class Button>
QObject* createCheckable(const ControlDefinition& d, QWidget* parent) {
  auto* button = new Button(parent);
  applyCommon(button, d);
  button->setText(d.caption);
  // JSON true or 1 checks the button; false, 0 or a missing value leaves it unchecked.
  button->setChecked(d.settings.value(QLatin1String("value")).toVariant().toInt() != 0);
  return button;
}

QObject* createPictureBox(const ControlDefinition& d, QWidget* parent) {
  auto* box = new PictureBox(parent);
  applyCommon(box, d);
  box->setBorder(d.settings.value(QLatin1String("border")).toBool(true));
  // Without a back colour the surface is filled with a fixed default colour.
  box->setSurfaceFill(qtColour(d.backColour.value_or(0x8000000F)));
  if (d.foreColour) box->setForeColour(*d.foreColour);
  return box;
}

QObject* createImage(const ControlDefinition& d, QWidget* parent) {
  auto* image = new Image(parent);
  applyCommon(image, d);
  image->setScaledContents(d.settings.value(QLatin1String("stretch")).toBool(false));
  image->setPicture(pictureFromJson(d.settings.value(QLatin1String("picture"))));
  return image;
}

QObject* createLine(const ControlDefinition& d, QWidget* parent) {
  auto* line = new Line(parent);
  applyCommon(line, d);
  // Taller than wide gives a vertical line: a place 30 twips wide and 1500 high draws a VLine; a
  // square place draws an HLine.
  line->setFrameShape(d.place.height() > d.place.width() ? QFrame::VLine : QFrame::HLine);
  line->setColour(d.foreColour.value_or(0x80000010));
  return line;
}

QObject* createListView(const ControlDefinition& d, QWidget* parent) {
  auto* list = new ReportList(parent);
  applyCommon(list, d);
  std::vector<ReportList::Column> columns;
  for (const QJsonValue column : d.settings.value(QLatin1String("columns")).toArray())
    columns.push_back({column.toObject().value(QLatin1String("text")).toString(),
                       column.toObject().value(QLatin1String("width")).toInt(0)});
  list->setColumns(columns);
  return list;
}

QObject* createTimer(const ControlDefinition& d, QWidget* parent) {
  auto* timer = new Timer(parent);
  // Interval first, then enabled: a missing interval is 0, so the timer stays stopped even while
  // enabled by default.
  timer->setInterval(d.settings.value(QLatin1String("interval")).toInt(0));
  timer->setEnabled(d.settings.value(QLatin1String("enabled")).toBool(true));
  return timer;
}

}  // namespace

// ---- Label ----

Label::Label(QWidget* parent) : QLabel(parent) {
  // Plain text means markup or "&" in a caption is shown literally.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setForeColour(gdi::OleColour colour) {
  foreColour_ = colour;
  setPaletteColour(this, QPalette::WindowText, colour);
  update();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  // Turning auto size off keeps the current size; only turning it on resizes.
  if (autoSize_) adjustSize();
}

void Label::setCaption(const QString& text) {
  caption_ = text;
  setText(text);
  if (autoSize_) adjustSize();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  // Base handling runs first; clicked is emitted only for a left-button release inside the label,
  // so releasing after dragging off it emits nothing.
  QLabel::mouseReleaseEvent(event);
  // The program's handler runs inside this event handler: nothing it throws may reach Qt.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    guarded("label click", [this] { emit clicked(); });
}

// ---- TextBox, DropDownList ----

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  using gdi::SystemColour;
  QPalette palette = this->palette();
  // Only the Disabled group is set here; applyCommon later changes Active and Inactive only.
  const QColor face = qtColour(gdi::oleSystemColour(SystemColour::ButtonFace));
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Window, face);
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   qtColour(gdi::oleSystemColour(SystemColour::GrayText)));
  setPalette(palette);
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // The opened list is a plain list in the view's colours, not a menu in the menu's colours.
  setItemDelegate(new QStyledItemDelegate(this));
}

void DropDownList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The frame of an editable box gives the field its base colour beside a separate button.
  option.editable = true;
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // The chosen entry is text of the field, drawn where the style draws a list's label.
  option.editable = false;
  // Each group, disabled included, takes the field's text colour so the label matches the field's
  // base colour.
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    option.palette.setColor(group, QPalette::ButtonText,
                            option.palette.color(group, QPalette::Text));
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DropDownList::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  // The opened list follows every palette change of the box, keeping the same colours as the
  // field.
  if (event->type() == QEvent::PaletteChange) view()->setPalette(palette());
}

// ---- ListBox, PictureBox, Image, Line ----

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

void ListBox::setMultiSelect(bool on) {
  // Off means single selection: choosing an item deselects the previous one.
  setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void PictureBox::setBorder(bool on) {
  border_ = on;
  // The surface shrinks by the margin on each side: a 100×50 box with a border gets a 96×46
  // surface.
  setSurfaceMargin(borderWidth());
}

void PictureBox::paintEvent(QPaintEvent* event) {
  // The surface is copied first, then the frame is drawn over the margin it leaves free.
  SurfaceWidget::paintEvent(event);
  if (!border_) return;
  QPainter painter(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.lineWidth = borderWidth();
  frame.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}

void Image::setPicture(const Picture& picture) {
  picture_ = picture;
  // An empty picture clears the pixmap rather than showing a stale one.
  setPixmap(picture.isEmpty() ? QPixmap() : QPixmap::fromImage(picture.image));
}

Line::Line(QWidget* parent) : QFrame(parent) { setFrameShadow(QFrame::Plain); }

void Line::setColour(gdi::OleColour colour) {
  setPaletteColour(this, QPalette::WindowText, colour);
}

// ---- Timer ----

Timer::Timer(QObject* parent) : QObject(parent), timers_([this](int) { emit tick(); }) {}

// Each setter restarts, so a change takes effect at once with the new interval counted from now.
void Timer::setInterval(int ms) {
  interval_ = ms;
  restart();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  restart();
}

// The timer uses the single id 1 of its own window timers, so it is either set or killed as a
// whole.
void Timer::restart() {
  // An interval of 0 stops the timer, as it does for timer controls.
  if (enabled_ && interval_ > 0)
    timers_.set(1, interval_);
  else
    timers_.kill(1);
}

// ---- factory ----

QObject* createStandardControl(const ControlDefinition& d, QWidget* parent) {
  using Factory = QObject* (*)(const ControlDefinition&, QWidget*);
  // Built once; names are distinct, so the order of entries does not matter.
  static const std::pair<const char*, Factory> kinds[] = {
      {"Label", createLabel},
      {"TextBox", createTextBox},
      {"ListBox", createListBox},
      {"ComboBox", createComboBox},
      {"OptionButton", createCheckable<OptionButton>},
      {"CheckBox", createCheckable<CheckBox>},
      {"PictureBox", createPictureBox},
      {"Image", createImage},
      {"Line", createLine},
      {"ListView", createListView},
      {"Timer", createTimer}};
  for (const auto& [name, factory] : kinds)
    if (d.type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return factory(d, parent);
  // The caller treats nullptr as a hosted control type.
  return nullptr;
}

}  // namespace winport::ui
