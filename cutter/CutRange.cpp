#include "cutter/CutRange.h"

#include <cmath>
#include <limits>

#include <QAbstractItemModel>

#include "cutter/job/TextFormats.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/HostedControl.h"
#include "winport/ui/MessageBox.h"

namespace cutter {

namespace {

using controls::SkinScrollBar;
using winport::ui::connectGuarded;

// What the labels read in a fresh window.
const QString kNoTime = QStringLiteral("00:00:000");
constexpr std::int32_t kFreshMax = 100;

// A column's text as a whole number of milliseconds, as a number text converts to a 32-bit
// integer: surrounding blanks allowed, a fraction rounded halves to even; nothing when the text
// is no number or out of range.
std::optional<std::int32_t> millisecondsFrom(const QString& text) {
  bool ok = false;
  const double value = std::nearbyint(text.trimmed().toDouble(&ok));
  if (!ok || !(value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

CutRange::CutRange(winport::ui::ReportList& ListView1, SkinScrollBar& s1, SkinScrollBar& s2,
                   winport::ui::Label& l1, winport::ui::Label& l2)
    : ListView1_(ListView1), s1_(s1), s2_(s2), l1_(l1), l2_(l2) {
  connectGuarded(&ListView1_, &QAbstractItemView::clicked, this, "ListView1 click",
                 [this] { ListView1_Click(); });
  connectGuarded(&s1_, &SkinScrollBar::Change, this, "s1 change", [this] { s1_Change(); });
  connectGuarded(&s2_, &SkinScrollBar::Change, this, "s2 change", [this] { s2_Change(); });
  QAbstractItemModel* rows = ListView1_.model();
  connectGuarded(rows, &QAbstractItemModel::rowsRemoved, this, "row removal",
                 [this] { forgetRemovedRow(); });
  connectGuarded(rows, &QAbstractItemModel::modelReset, this, "row removal",
                 [this] { forgetRemovedRow(); });
}

std::int32_t CutRange::SelectedRow() const { return boundRow_.isValid() ? boundRow_.row() + 1 : 0; }

void CutRange::ListView1_Click() {
  // With no row selected the row loaded before is loaded again.
  if (const int selected = ListView1_.selectedRow(); selected >= 0) {
    boundRow_ = QPersistentModelIndex(ListView1_.model()->index(selected, 0));
    bound_ = true;
  }
  SlidersReady_ = false;
  // Each step runs whether or not the one before it could: a row without a duration leaves the
  // maxima as they were.
  const std::optional<std::int32_t> duration = rowMilliseconds(JobColumn::DurationMs);
  if (duration) s1_.setMax(*duration);
  if (duration) s2_.setMax(*duration);
  if (const auto start = rowMilliseconds(JobColumn::StartMs)) s1_.setValue(*start);
  if (const auto end = rowMilliseconds(JobColumn::EndMs)) s2_.setValue(*end);
  // Both labels and both time texts of the row are rewritten even when no value changed.
  s1_Change();
  s2_Change();
  SlidersReady_ = true;
}

void CutRange::s1_Change() {
  if (refusedOrder(s1_, RefusedJump::ToZero)) return;
  l1_.setCaption(TimeText(s1_.Value()));
  writeRow(JobColumn::StartMs, QString::number(s1_.Value()));
  writeRow(JobColumn::StartTime, l1_.caption());
}

void CutRange::s2_Change() {
  if (refusedOrder(s2_, RefusedJump::ToMax)) return;
  l2_.setCaption(TimeText(s2_.Value()));
  writeRow(JobColumn::EndMs, QString::number(s2_.Value()));
  writeRow(JobColumn::EndTime, l2_.caption());
}

bool CutRange::refusedOrder(SkinScrollBar& moved, RefusedJump jump) {
  if (!SlidersReady_ || s1_.Value() < s2_.Value()) return false;
  // The slider may still be held (the first step of a pressed button raises Change at once): its
  // press ends before the box, so no auto-repeat moves it on behind the box.
  winport::ui::HostedControl::cancelActivePress();
  winport::ui::messageBox(QStringLiteral("End time must be larger than start time"),
                          winport::ui::mbstyle::Ok | winport::ui::mbstyle::IconInformation,
                          QStringLiteral(" "), moved.window());
  // A different value raises Change again, which writes it into the row.
  moved.setValue(jump == RefusedJump::ToMax ? moved.Max() : 0);
  return true;
}

void CutRange::forgetRemovedRow() {
  if (bound_ && !boundRow_.isValid()) Unbind();
}

void CutRange::Unbind() {
  bound_ = false;
  boundRow_ = QPersistentModelIndex();
  SlidersReady_ = false;
  s1_.setMax(kFreshMax);
  s2_.setMax(kFreshMax);
  s1_.setValue(0);
  s2_.setValue(0);
  l1_.setCaption(kNoTime);
  l2_.setCaption(kNoTime);
}

std::optional<std::int32_t> CutRange::rowMilliseconds(JobColumn column) const {
  if (!boundRow_.isValid()) return std::nullopt;
  return millisecondsFrom(ListView1_.text(boundRow_.row(), columnIndex(column)));
}

// A row that is not there is not written; the label has changed all the same.
void CutRange::writeRow(JobColumn column, const QString& text) {
  if (boundRow_.isValid()) ListView1_.setText(boundRow_.row(), columnIndex(column), text);
}

}  // namespace cutter
