#pragma once
// Editing the cut range of one job row with the two time sliders: s1 holds the start and s2 the
// end, both in milliseconds, with their time texts in the labels l1 and l2. Clicking a row of the
// job list loads it into the sliders; each Change of a slider writes its time back into that row,
// as milliseconds and as a time text, and refuses a start that is not before the end.
//
// The sliders stay bound to the row that was loaded, not to its position: deleting an earlier row
// keeps them on it, and deleting the row itself (or every row) returns them to the state of a
// fresh window (0 to 100 at 0, labels "00:00:000", nothing loaded).
//
// Only Change is handled, so while a thumb is dragged the labels keep their texts until the
// thumb is let go.

#include <cstdint>
#include <optional>

#include <QObject>
#include <QPersistentModelIndex>

#include "cutter/JobRow.h"
#include "cutter/controls/SkinScrollBar.h"
#include "winport/ui/StandardControls.h"

namespace cutter {

class CutRange final : public QObject {
 public:
  // Connects the list's click and both sliders' Change; the controls must outlive this object.
  CutRange(winport::ui::ReportList& ListView1, controls::SkinScrollBar& s1,
           controls::SkinScrollBar& s2, winport::ui::Label& l1, winport::ui::Label& l2);

  // The click handler of the job list: loads the selected row (or, with none selected, the row
  // loaded before) into the sliders and rewrites both of its time texts.
  void ListView1_Click();
  // The Change handlers of the sliders.
  void s1_Change();
  void s2_Change();

  // The position (from 1) of the row the sliders are bound to; 0 when none is.
  std::int32_t SelectedRow() const;
  // The start-before-end check is on: a row has been loaded and no load is under way.
  bool SlidersReady() const { return SlidersReady_; }

 private:
  // Called whenever rows left the list: a bound row that is gone unbinds the sliders.
  void forgetRemovedRow();
  void Unbind();
  // Refuses a start that is not before the end; true when it did. The moved slider then jumps
  // to 0 or to its maximum, as it stands once the message is closed.
  enum class RefusedJump { ToZero, ToMax };
  bool refusedOrder(controls::SkinScrollBar& moved, RefusedJump jump);
  std::optional<std::int32_t> rowMilliseconds(JobColumn column) const;
  void writeRow(JobColumn column, const QString& text);

  winport::ui::ReportList& ListView1_;
  controls::SkinScrollBar& s1_;
  controls::SkinScrollBar& s2_;
  winport::ui::Label& l1_;
  winport::ui::Label& l2_;
  QPersistentModelIndex boundRow_;  // invalid when nothing is loaded or the row is gone
  bool bound_ = false;              // a row was loaded and has not been unbound since
  bool SlidersReady_ = false;
};

}  // namespace cutter
