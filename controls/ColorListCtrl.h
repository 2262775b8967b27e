#pragma once
// The report list of the plan points. Its rows are not stored in the list: the list asks its
// owner for the text of a cell and the item data of a row as it draws them, so that a list of any
// length fills at once. A row's item data 1 shows its text in lime green, any other value in
// black; row backgrounds are never changed.
#include <functional>
#include <vector>

#include <wx/listctrl.h>

namespace controls {

class CColorListCtrl : public wxListCtrl {
 public:
  using CellText = std::function<wxString(long row, long column)>;
  using RowData = std::function<long(long row)>;

  CColorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                 long style = wxLC_REPORT | wxBORDER_THEME);

  // The list shows count rows from now on, asking text and data for what it draws.
  void SetRows(long count, CellText text, RowData data);
  // Sizes every column to its header and to the widest of its cells in the rows given, with the
  // margins the toolkit gives a column sized to its header and contents; the last column also
  // reaches the list's right edge.
  void FitColumns(const std::vector<int>& rows);
  static wxColour RowTextColour(long data);
  // Scrolls the row into sight now or, while the list is not on the screen (on a page behind
  // another), as soon as it shows: scrolling a list the toolkit has not yet shown logs criticals.
  void BringIntoView(long row);

 protected:
  wxString OnGetItemText(long item, long column) const override;
  wxItemAttr* OnGetItemAttr(long item) const override;

 private:
  CellText text_;
  RowData data_;
  long rowToBringIntoView_ = -1;
  // What OnGetItemAttr hands out: the toolkit copies it at once.
  mutable wxItemAttr rowAttr_;
};

}  // namespace controls
