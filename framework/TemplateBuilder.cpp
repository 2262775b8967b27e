/*
 * Turns the controls of a dialog template into wx windows on a parent. BuildTemplateControls walks
 * the template's controls in order and converts each rectangle from dialog units to pixels. It
 * asks the caller's creator first and falls back to CreateStandardControl, which picks a maker by
 * class name and maps the template's style bits to wx flags. While walking it carries three
 * things: the window made just before (an up-down control's buddy), the tab-stop flag of the
 * current group, and the default button. ApplyTemplateCaptions later sets the labels again from a
 * template by matching control ids among the parent's children.
 */
#include "framework/TemplateBuilder.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/button.h>

#include "framework/NativeControls.h"
#include "framework/ResourceImages.h"
#include "framework/UpDownControl.h"

namespace framework {
namespace {

// Values of the button type field (style masked by style::kButtonTypeMask); any type not matched
// in MakeButton, kPush and kDefPush among them, becomes a plain wxButton.
enum ButtonType : std::uint32_t {
  kPush = 0, kDefPush = 1, kCheck = 2, kAutoCheck = 3, kRadio = 4, kThreeState = 5, kAutoThreeState = 6,
  kGroupBox = 7, kAutoRadio = 9
};
// Values of the static type field; a type not listed here becomes, in MakeStatic, a plain window
// with a border.
enum StaticType : std::uint32_t {
  kLeft = 0, kCentre = 1, kRight = 2, kIcon = 3, kSimple = 0xB, kLeftNoWrap = 0xC, kBitmap = 0xE,
  kEtchedHorizontal = 0x10, kEtchedVertical = 0x11
};

// True only when every bit of bit is set in style, so a mask of several bits needs all of them:
// Has(0x3, 0x2) is true, Has(0x2, 0x3) is false.
bool Has(std::uint32_t style, std::uint32_t bit) { return (style & bit) == bit; }

// Style bits of edit, combo box, list box and list view controls.
constexpr std::uint32_t kEditAlignMask = 0x3, kEditCentre = 1, kEditRight = 2, kEditMultiLine = 0x4,
                        kEditPassword = 0x20, kEditReadOnly = 0x800;
// The type field is compared for equality with kComboDropDownList; every other type gives an
// editable box.
constexpr std::uint32_t kComboTypeMask = 0x3, kComboDropDownList = 3, kComboSort = 0x100;
constexpr std::uint32_t kListSort = 0x2, kListMultipleSel = 0x8, kListExtendedSel = 0x800;
// A view type of 0 matches no case below and keeps wxLC_ICON.
constexpr std::uint32_t kViewTypeMask = 0x3, kViewReport = 1, kViewSmallIcon = 2, kViewList = 3, kViewSingleSel = 0x4,
                        kViewNoHeader = 0x4000;
// Wrap and arrow keys go to the UpDownControl constructor; auto-buddy and set-buddy-int are read
// in BuildTemplateControls.
constexpr std::uint32_t kUpDownWrap = 0x1, kUpDownSetBuddyInt = 0x2, kUpDownAutoBuddy = 0x10, kUpDownArrowKeys = 0x20;
constexpr std::uint32_t kProgressVertical = 0x4;

// The first edge bit found wins: client edge before static edge before plain border; otherwise is
// returned when none is set.
long BorderOf(const platform::DialogControl& control, long otherwise) {
  if (control.exStyle & style::kExClientEdge) return wxBORDER_SUNKEN;
  if (control.exStyle & style::kExStaticEdge) return wxBORDER_STATIC;
  if (control.style & style::kBorder) return wxBORDER_SIMPLE;
  return otherwise;
}

// A plain and an auto variant map to the same wx class. Three-state boxes let the user click
// through to the third state too. A radio button starts a new wx group only where its template
// control has style::kGroup.
wxWindow* MakeButton(wxWindow* parent, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size) {
  const wxString label = TemplateText(c.text);
  switch (c.style & style::kButtonTypeMask) {
    case kCheck:
    case kAutoCheck: return new wxCheckBox(parent, c.id, label, pos, size);
    case kThreeState:
    case kAutoThreeState: return new wxCheckBox(parent, c.id, label, pos, size, wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
    case kRadio:
    case kAutoRadio: return new wxRadioButton(parent, c.id, label, pos, size, Has(c.style, style::kGroup) ? wxRB_GROUP : 0);
    case kGroupBox: return new wxStaticBox(parent, c.id, label, pos, size);
    default: return new wxButton(parent, c.id, label, pos, size);
  }
}

// The text types make labels that keep the template's size (wxST_NO_AUTORESIZE), aligned by the
// type. For kIcon a missing icon leaves an empty bitmap, and a width of 0 or less lets the bitmap
// take its own size.
wxWindow* MakeStatic(wxWindow* parent, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size) {
  switch (c.style & style::kStaticTypeMask) {
    case kLeft:
    case kSimple:
    case kLeftNoWrap: return new wxStaticText(parent, c.id, TemplateText(c.text), pos, size, wxST_NO_AUTORESIZE | wxALIGN_LEFT);
    case kCentre:
      return new wxStaticText(parent, c.id, TemplateText(c.text), pos, size, wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL);
    case kRight: return new wxStaticText(parent, c.id, TemplateText(c.text), pos, size, wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    case kIcon: {
      wxIcon icon = LoadResourceIcon(c.textId);
      wxBitmap bitmap;
      if (icon.IsOk()) bitmap.CopyFromIcon(icon);
      return new wxStaticBitmap(parent, c.id, bitmap.IsOk() ? bitmap : wxNullBitmap, pos, size.x > 0 ? size : wxDefaultSize);
    }
    case kBitmap: return new wxStaticBitmap(parent, c.id, LoadResourceBitmap(c.textId), pos, size);
    // A line keeps only the template's length along it; -1 across lets wx choose the thickness.
    case kEtchedHorizontal: return new wxStaticLine(parent, c.id, pos, wxSize(size.x, -1), wxLI_HORIZONTAL);
    case kEtchedVertical: return new wxStaticLine(parent, c.id, pos, wxSize(-1, size.y), wxLI_VERTICAL);
    default: return new wxWindow(parent, c.id, pos, size, BorderOf(c, wxBORDER_SIMPLE));  // frames, rectangles
  }
}

// extra holds flags the caller forces: a rich edit passes wxTE_RICH2 | wxTE_MULTILINE and so is
// multi-line whatever its style says. The alignment field is compared as a whole, so at most one
// of centre and right applies.
wxWindow* MakeEdit(wxWindow* parent, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size, long extra) {
  long flags = extra;
  if (c.style & kEditMultiLine) flags |= wxTE_MULTILINE;
  if (c.style & kEditPassword) flags |= wxTE_PASSWORD;
  if (c.style & kEditReadOnly) flags |= wxTE_READONLY;
  if ((c.style & kEditAlignMask) == kEditCentre) flags |= wxTE_CENTRE;
  if ((c.style & kEditAlignMask) == kEditRight) flags |= wxTE_RIGHT;
  // Only single-line fields get wxTE_PROCESS_ENTER; a multi-line field never does.
  if (!(flags & wxTE_MULTILINE)) flags |= wxTE_PROCESS_ENTER;
  return new wxTextCtrl(parent, c.id, TemplateText(c.text), pos, size, flags | BorderOf(c, 0));
}

// A drop-down list becomes a wxChoice, which cannot be typed into; every other type becomes an
// editable wxComboBox that takes a single Tab stop.
wxWindow* MakeComboBox(wxWindow* parent, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size) {
  // The template height is the height of the open list; the closed box keeps its own height.
  const wxSize closed(size.x, -1);
  const bool sorted = (c.style & kComboSort) != 0;
  if ((c.style & kComboTypeMask) == kComboDropDownList) return new wxChoice(parent, c.id, pos, closed, 0, nullptr, sorted ? wxCB_SORT : 0);
  auto* box = new wxComboBox(parent, c.id, wxEmptyString, pos, closed, 0, nullptr, wxCB_DROPDOWN | (sorted ? wxCB_SORT : 0));
  MakeOneTabStop(*box);
  return box;
}

// The view type replaces wxLC_ICON, and the single-selection and no-header bits are added to it.
// Tab is bound so that it leaves the list.
wxWindow* MakeListView(wxWindow* parent, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size) {
  long flags = wxLC_ICON;
  switch (c.style & kViewTypeMask) {
    case kViewReport: flags = wxLC_REPORT; break;
    case kViewSmallIcon: flags = wxLC_SMALL_ICON; break;
    case kViewList: flags = wxLC_LIST; break;
    default: break;
  }
  if (c.style & kViewSingleSel) flags |= wxLC_SINGLE_SEL;
  if (c.style & kViewNoHeader) flags |= wxLC_NO_HEADER;
  auto* list = new wxListCtrl(parent, c.id, pos, size, flags | BorderOf(c, wxBORDER_THEME));
  LeaveListOnTab(*list);
  return list;
}

// Used for the tab-stop rule: a radio button counts as a tab stop when its group's first control
// is one.
bool IsRadioButton(const platform::DialogControl& c) {
  if (c.className != "Button") return false;
  const std::uint32_t type = c.style & style::kButtonTypeMask;
  return type == kRadio || type == kAutoRadio;
}

// Which template controls get their caption again: every button, group boxes included, and the
// text types of statics. Icons, bitmaps, lines and frames keep what they show.
bool ShowsCaption(const platform::DialogControl& c) {
  if (c.className == "Button") return true;
  if (c.className != "Static") return false;
  switch (c.style & style::kStaticTypeMask) {
    case kLeft:
    case kCentre:
    case kRight:
    case kSimple:
    case kLeftNoWrap: return true;
    default: return false;
  }
}

}  // namespace

// For each caption control whose id is not in readouts, sets the label of every direct child of
// parent with that id. A control made on a window nested inside parent is not reached.
void ApplyTemplateCaptions(wxWindow& parent, const platform::DialogTemplate& dialog, const std::vector<int>& readouts) {
  for (const platform::DialogControl& control : dialog.controls) {
    if (!ShowsCaption(control) || std::find(readouts.begin(), readouts.end(), control.id) != readouts.end()) continue;
    for (wxWindow* child : parent.GetChildren()) {
      if (child->GetId() == control.id) child->SetLabel(TemplateText(control.text));
    }
  }
}

// Template strings are stored as UTF-8.
wxString TemplateText(const std::string& text) { return wxString::FromUTF8(text); }

// Both corners are converted and the size is taken as their difference, so two rectangles that
// share an edge in dialog units share the same pixel edge and leave no gap.
wxRect TemplateRectToPixels(wxWindow* parent, int x, int y, int width, int height) {
  const wxPoint topLeft = parent->ConvertDialogToPixels(wxPoint(x, y));
  const wxPoint bottomRight = parent->ConvertDialogToPixels(wxPoint(x + width, y + height));
  return wxRect(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
}

// Unknown class names give nullptr, which BuildTemplateControls skips. A progress bar's range is
// fixed at 100.
wxWindow* CreateStandardControl(wxWindow* parent, const platform::DialogControl& c, const wxPoint& pos, const wxSize& size) {
  const std::string& kind = c.className;
  if (kind == "Button") return MakeButton(parent, c, pos, size);
  if (kind == "Static") return MakeStatic(parent, c, pos, size);
  if (kind == "Edit") return MakeEdit(parent, c, pos, size, 0);
  if (kind == "RichEdit20A") return MakeEdit(parent, c, pos, size, wxTE_RICH2 | wxTE_MULTILINE);
  if (kind == "ComboBox") return MakeComboBox(parent, c, pos, size);
  // wxLB_NEEDED_SB shows the scroll bar only while the items need it, and Enter is passed on to
  // the window's key hook.
  if (kind == "ListBox") {
    long flags = (c.style & kListSort) ? wxLB_SORT : 0;
    if (c.style & kListMultipleSel) flags |= wxLB_MULTIPLE;
    if (c.style & kListExtendedSel) flags |= wxLB_EXTENDED;
    auto* list = new wxListBox(parent, c.id, pos, size, 0, nullptr, flags | wxLB_NEEDED_SB);
    PassEnterToWindow(*list);
    return list;
  }
  if (kind == "SysListView32") return MakeListView(parent, c, pos, size);
  if (kind == "SysTabControl32") return new wxNotebook(parent, c.id, pos, size);
  if (kind == "msctls_progress32") return new wxGauge(parent, c.id, 100, pos, size, (c.style & kProgressVertical) ? wxGA_VERTICAL : wxGA_HORIZONTAL);
  if (kind == "msctls_updown32") return new UpDownControl(parent, c.id, pos, size, (c.style & kUpDownWrap) != 0, (c.style & kUpDownArrowKeys) != 0);
  return nullptr;
}

// Returns the last button of default type, or nullptr when the template has none.
wxWindow* BuildTemplateControls(wxWindow* parent, const platform::DialogTemplate& dialog, const ControlCreator& creator) {
  wxWindow* defaultButton = nullptr;
  wxWindow* previous = nullptr;
  bool groupIsTabStop = false;
  for (const platform::DialogControl& control : dialog.controls) {
    // Each control with kGroup starts a new group and records whether it is a tab stop; radio
    // buttons that follow, up to the next kGroup, take that flag.
    if (control.style & style::kGroup) groupIsTabStop = (control.style & style::kTabStop) != 0;
    const wxRect place = TemplateRectToPixels(parent, control.x, control.y, control.width, control.height);
    // Without a creator, or when it returns nullptr, the standard control is made.
    wxWindow* window = creator ? creator(parent, control, place.GetPosition(), place.GetSize()) : nullptr;
    if (window == nullptr) window = CreateStandardControl(parent, control, place.GetPosition(), place.GetSize());
    // A skipped control does not become previous, so an auto-buddy up-down after it buddies the
    // control made before that.
    if (window == nullptr) continue;
    auto* upDown = dynamic_cast<UpDownControl*>(window);
    // previous is nullptr when the up-down control is the first one made.
    if (upDown != nullptr && (control.style & kUpDownAutoBuddy)) {
      upDown->SetBuddy(previous, (control.style & kUpDownSetBuddyInt) != 0);  // the control made just before
    }
    // When several buttons are marked, the last of them wins.
    if (control.className == "Button" && (control.style & style::kButtonTypeMask) == style::kDefaultButton) {
      defaultButton = window;
    }
    // Arrows without a field are worked by their own keys, so the keyboard must be able to reach them.
    const bool lonelyArrows = upDown != nullptr && upDown->GetBuddy() == nullptr;
    const bool tabStop =
        (control.style & style::kTabStop) != 0 || (IsRadioButton(control) && groupIsTabStop) || lonelyArrows;
    // Focus, enabled state and visibility are applied after the window is made, and even a hidden
    // window becomes previous.
    if (!tabStop) window->DisableFocusFromKeyboard();
    if (control.style & style::kDisabled) window->Disable();
    if (!(control.style & style::kVisible)) window->Hide();
    previous = window;
  }
  return defaultButton;
}

}  // namespace framework
