#pragma once
// Dialogs with help: F1 opens the dialog's help topic, Shift+F1 context-help mode, and a help
// request on a control shows the control's one-line help. The dialog opens within the work area
// of its display; where it is smaller than its content's smallest size, the content scrolls.
#include <memory>

#include "controls/ScrolledArea.h"
#include "framework/TemplateWindows.h"
#include "framework/WindowFrames.h"

namespace controls {

class CHelpDlg : public framework::TemplateDialog {
 public:
  CHelpDlg(int templateId, wxWindow* parent);
  ~CHelpDlg() override;

  int ShowModal() override;
  bool Show(bool show = true) override;

  // The dialog's client area, which holds the controls (after Create).
  CScrolledArea* ScrolledArea() const { return area_; }

 protected:
  // The dialog's help topic (its template id).
  virtual int HelpTopic() const { return TemplateId(); }
  // How small the content may be laid out: its template size.
  virtual wxSize SmallestContentSize() const { return TemplateClientSize(); }
  wxWindow* MakeControlParent() override;

 private:
  // Once on the screen, where the toolkit knows the window manager's frame, the window is
  // fitted again with its frame.
  void FitOnWorkAreaNowAndOnScreen();

  CScrolledArea* area_ = nullptr;
  std::unique_ptr<framework::OnScreenWatch> fitOnScreen_;
};

}  // namespace controls
