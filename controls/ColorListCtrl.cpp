/*
 * A virtual report list: the style always gets wxLC_VIRTUAL, and OnGetItemText and OnGetItemAttr
 * call the callbacks SetRows stored for each row drawn. A scroll asked for while the list is
 * hidden waits in rowToBringIntoView_ until an idle event finds the list shown.
 */
#include "controls/ColorListCtrl.h"

#include <algorithm>
#include <utility>

#include <wx/dcclient.h>

namespace controls {
namespace {

// The toolkit's margins of a column sized to its header and contents: the slack added to the
// widest cell, and the header's own margins around its text.
constexpr int kAutosizeMargin = 10;
constexpr int kHeaderTextMargins = 2 * 6;

}  // namespace

CColorListCtrl::CColorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxListCtrl(parent, id, position, size, style | wxLC_VIRTUAL) {
  Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
    event.Skip();
    if (rowToBringIntoView_ >= 0 && IsShownOnScreen()) BringIntoView(rowToBringIntoView_);
  });
}

wxColour CColorListCtrl::RowTextColour(long data) { return data == 1 ? wxColour(50, 205, 50) : wxColour(0, 0, 0); }

void CColorListCtrl::BringIntoView(long row) {
  if (!IsShownOnScreen()) {
    rowToBringIntoView_ = row;
    return;
  }
  // Cleared before the range check, so a row past the end (row 40 of 30) is dropped rather than
  // retried.
  rowToBringIntoView_ = -1;
  if (row >= 0 && row < GetItemCount()) EnsureVisible(row);
}

void CColorListCtrl::SetRows(long count, CellText text, RowData data) {
  text_ = std::move(text);
  data_ = std::move(data);
  SetItemCount(count);
  Refresh();
}

wxString CColorListCtrl::OnGetItemText(long item, long column) const {
  return text_ ? text_(item, column) : wxString();
}

wxItemAttr* CColorListCtrl::OnGetItemAttr(long item) const {
  // One attribute object serves every row; only its text colour is rewritten, to black when there
  // is no data callback.
  rowAttr_.SetTextColour(RowTextColour(data_ ? data_(item) : 0));
  return &rowAttr_;
}

void CColorListCtrl::FitColumns(const std::vector<int>& rows) {
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  const int columns = GetColumnCount();
  int widthsBefore = 0;
  for (int column = 0; column < columns; ++column) {
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    GetColumn(column, header);
    // A header 50 pixels wide gives 50 + 10 + 12 = 72; cells are compared without margins, then
    // the widest gets 10 more.
    int widest = std::max(kAutosizeMargin, dc.GetTextExtent(header.GetText()).x + kAutosizeMargin + kHeaderTextMargins);
    for (int row : rows) {
      if (row >= 0 && row < GetItemCount()) widest = std::max(widest, dc.GetTextExtent(OnGetItemText(row, column)).x);
    }
    int width = widest + kAutosizeMargin;
    // With a 400-pixel client and 300 pixels of earlier columns, the last column is at least 100
    // wide.
    if (column == columns - 1) width = std::max(width, GetClientSize().x - widthsBefore);
    SetColumnWidth(column, width);
    widthsBefore += width;
  }
}

}  // namespace controls
