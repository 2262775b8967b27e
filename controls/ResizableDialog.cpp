#include "controls/ResizableDialog.h"

#include "controls/PlacementStore.h"
#include "framework/WxUserInterface.h"

namespace controls {
namespace {

constexpr unsigned kGripHiddenWhileMaximised = 1u << 1;

}  // namespace

CResizableDialog::CResizableDialog(int templateId, wxWindow* parent) : CHelpDlg(templateId, parent), placement_(*this) {}

// The placement was saved as the dialog closed: a failure found now would have no window to be
// told over.
CResizableDialog::~CResizableDialog() {
  if (!layout_) return;
  layout_->RemoveAllAnchors();
  ControlParent().Unbind(wxEVT_SIZE, &CResizableDialog::OnContentSize, this);
  ScrolledArea()->Unbind(wxEVT_SIZE, &CResizableDialog::OnAreaSize, this);
}

long CResizableDialog::FrameStyle(const platform::DialogTemplate& dialog) const {
  return CHelpDlg::FrameStyle(dialog) | wxRESIZE_BORDER;
}

wxWindow* CResizableDialog::MakeControlParent() {
  wxWindow* content = CHelpDlg::MakeControlParent();
  layout_ = std::make_unique<CAnchorLayout>(*content);
  content->Bind(wxEVT_SIZE, &CResizableDialog::OnContentSize, this);
  ScrolledArea()->Bind(wxEVT_SIZE, &CResizableDialog::OnAreaSize, this);
  return content;
}

bool CResizableDialog::OnInitDialog() {
  // The window keeps its template client size and cannot be made smaller than that, unless the
  // screen is smaller.
  const Extent smallest = SmallestWindowSize(Extent{GetSize().x, GetSize().y}, WorkAreaOf(*this));
  SetMinSize(wxSize(smallest.width, smallest.height));
  grip_ = new CSizeGrip(ScrolledArea(), !HasFlag(wxPOPUP_WINDOW) && IsTopLevel());
  ScrolledArea()->KeepCornerFor(grip_);
  return CHelpDlg::OnInitDialog();
}

wxSize CResizableDialog::SmallestContentSize() const {
  // Before the children are anchored they stay where the template put them.
  return layout_ && layout_->HasAnchors() ? layout_->SmallestClientSize() : CHelpDlg::SmallestContentSize();
}

void CResizableDialog::EnableSaveRestore(const std::string& name, bool rectOnly) {
  placement_.EnableSaveRestore(name, rectOnly);
}

bool CResizableDialog::Show(bool show) {
  if (!show && IsShown() && !endingModal_) SavePlacementAsItCloses();  // a modeless dialog closing
  return CHelpDlg::Show(show);
}

void CResizableDialog::EndModal(int result) {
  SavePlacementAsItCloses();
  endingModal_ = true;
  CHelpDlg::EndModal(result);
  endingModal_ = false;
}

void CResizableDialog::SavePlacementAsItCloses() {
  const framework::WindowClosing closing;
  placement_.Save();
}

void CResizableDialog::OnContentSize(wxSizeEvent& event) {
  event.Skip();
  layout_->ArrangeChildren();
}

void CResizableDialog::OnAreaSize(wxSizeEvent& event) {
  event.Skip();
  if (grip_ == nullptr) return;
  if (IsMaximized()) grip_->HideFor(kGripHiddenWhileMaximised);
  else grip_->ShowFor(kGripHiddenWhileMaximised);
  grip_->UpdatePlace();
}

}  // namespace controls
