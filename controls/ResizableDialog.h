#pragma once
// Resizable dialogs: the frame and the size grip resize them, the children follow their anchors,
// the template size is the smallest size, and the placement can be saved under a name. On a screen
// smaller than that, the children keep their anchors down to the smallest size the anchors allow,
// and below it the content scrolls.
#include <memory>
#include <string>

#include "controls/AnchorLayout.h"
#include "controls/HelpDlg.h"
#include "controls/PlacementKeeper.h"
#include "controls/SizeGrip.h"

namespace controls {

class CResizableDialog : public CHelpDlg {
 public:
  CResizableDialog(int templateId, wxWindow* parent);
  ~CResizableDialog() override;

  // Remembers the name, restores the saved placement at once and saves it when the dialog closes,
  // while it still stands; a failure to save is told as soon as it has closed.
  void EnableSaveRestore(const std::string& name, bool rectOnly = false);

  // The anchors of the controls (after Create).
  CAnchorLayout& Anchors() { return *layout_; }
  CSizeGrip* Grip() const { return grip_; }
  const wxRect& NormalRect() const { return placement_.NormalRect(); }

  // Hiding a modeless dialog saves its placement, while it is still on the screen.
  bool Show(bool show = true) override;
  // Saves the placement while the window is still on the screen.
  void EndModal(int result) override;

 protected:
  long FrameStyle(const platform::DialogTemplate& dialog) const override;
  wxWindow* MakeControlParent() override;
  bool OnInitDialog() override;
  wxSize SmallestContentSize() const override;
  void AddAnchor(int childId, Anchor topLeft, Anchor bottomRight) { layout_->AddAnchor(childId, topLeft, bottomRight); }

 private:
  void OnContentSize(wxSizeEvent& event);
  void OnAreaSize(wxSizeEvent& event);
  void SavePlacementAsItCloses();

  std::unique_ptr<CAnchorLayout> layout_;
  CPlacementKeeper placement_;
  bool endingModal_ = false;  // the hiding that ends a modal loop saves nothing again
  CSizeGrip* grip_ = nullptr;
};

}  // namespace controls
