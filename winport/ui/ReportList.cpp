/*
 * A single-level, row-selecting tree widget used as a report list. Rows are top-level items
 * addressed by index, a column of width 0 is hidden, and a small-icon list numbered from 1
 * supplies each row's first-column icon. Row accessors ignore indexes that match no row.
 */
#include <QHeaderView>

#include "winport/ui/StandardControls.h"

namespace winport::ui {

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
}

void ReportList::setColumns(const std::vector<Column>& columns) {
  setColumnCount(static_cast<int>(columns.size()));
  QStringList headers;
  for (const Column& column : columns) headers << column.text;
  setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const int width = columns[static_cast<std::size_t>(i)].width;
    // A hidden column still holds text that text() reads.
    setColumnHidden(i, width == 0);  // zero-width columns only carry data
    if (width > 0) setColumnWidth(i, width);
  }
}

int ReportList::addRow(const QStringList& texts) {
  auto* item = new QTreeWidgetItem(this, texts);
  // The new item is appended, so its index is the last row's.
  return indexOfTopLevelItem(item);
}

QString ReportList::text(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item == nullptr ? QString() : item->text(column);
}

void ReportList::setText(int row, int column, const QString& text) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, text);
}

// Later rows move up by one; a row index with no item deletes nothing.
void ReportList::removeRow(int row) { delete takeTopLevelItem(row); }

int ReportList::selectedRow() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  // Single selection leaves at most one selected item; -1 when there is none.
  return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

void ReportList::selectRow(int row) {
  // Setting the current item also selects it under single selection.
  if (QTreeWidgetItem* item = topLevelItem(row)) setCurrentItem(item);
}

void ReportList::setSmallIcons(std::vector<Picture> pictures) {
  smallIcons_ = std::move(pictures);
  // A non-empty list leaves icons already set as they are; rows pick up new pictures only through
  // setRowSmallIcon.
  if (!smallIcons_.empty()) return;
  // Detaching the image list takes the rows' icons with it.
  for (int row = 0; row < rowCount(); ++row) topLevelItem(row)->setIcon(0, QIcon());
}

void ReportList::setRowSmallIcon(int row, int pictureNumber) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (item == nullptr) return;
  // Picture numbers start at 1; 0, negatives or numbers past the list clear the row's icon.
  const bool known = pictureNumber >= 1 && pictureNumber <= static_cast<int>(smallIcons_.size());
  item->setIcon(0, known ? QIcon(QPixmap::fromImage(
                               smallIcons_[static_cast<std::size_t>(pictureNumber - 1)].image))
                         : QIcon());
}

}  // namespace winport::ui
