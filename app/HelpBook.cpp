#include "app/HelpBook.h"

#include <iterator>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include "controls/PlacementKeeper.h"
#include "controls/PlacementStore.h"
#include "engine/NumberText.h"
#include "engine/support/DebugLog.h"
#include "framework/Help.h"
#include "framework/NativeControls.h"
#include "framework/WindowFrames.h"
#include "framework/WxUserInterface.h"
#include "platform/ProgramFileFolders.h"
#include "platform/UserInterface.h"
#include "resources/ProgramResources.h"
#include "resources/resource.h"

namespace app {
namespace {

// The dialogs and windows with a page of their own, by template id.
struct TopicPage {
  int templateId;
  const char* page;
};
constexpr TopicPage kTopicPages[] = {
    {IDD_DIVEPLANNER_DIALOG, "main-window.html"},
    {IDD_LIABILITY, "safety.html"},
    {IDD_RENAME_DIVE, "dives.html"},
    {IDD_SORT_DIVE_PLANS, "dives.html"},
    {IDD_PLAN_GROUP_SETTINGS, "plan-settings.html"},
    {IDD_ABOUTBOX, "index.html"},
};

constexpr int kViewerWidth = 1020;
constexpr int kViewerHeight = 680;
// Wide enough for the Contents, Index and Search tabs side by side and the longest page title.
constexpr int kNavigationWidth = 340;
// The smallest viewer still shows its list of pages and beside it a page a few words wide, below
// its tool bar a dozen lines of both.
constexpr int kViewerMinWidth = kNavigationWidth + 300;
constexpr int kViewerMinHeight = 420;

// Lays out every window of the tree that has a sizer, parents first.
void LayOutTree(wxWindow& window) {
  if (window.GetSizer() != nullptr) window.Layout();
  for (wxWindow* child : window.GetChildren()) LayOutTree(*child);
}

// Beside the main window, or centred on it, wholly on the work area.
void PlaceBesideMainWindow(wxTopLevelWindow& viewer) {
  auto* main = dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow());
  if (main == nullptr || main == &viewer) return;
  const wxRect frame = framework::FrameOnScreen(*main).value_or(main->GetRect());
  const controls::Box owner{frame.GetLeft(), frame.GetTop(), frame.GetRight() + 1, frame.GetBottom() + 1};
  const controls::Box place = controls::PlaceBesideOwner(controls::Extent{viewer.GetSize().x, viewer.GetSize().y},
                                                         owner, controls::WorkAreaOf(*main));
  viewer.SetSize(place.left, place.top, place.Width(), place.Height());
}

// The viewer's own combo box is one stop, as the program's are.
void MakeCombosOneTabStop(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* box = dynamic_cast<wxComboBox*>(child)) framework::MakeOneTabStop(*box);
    MakeCombosOneTabStop(*child);
  }
}

// The window that only holds the viewer's parts would take the keyboard itself, where no key
// moves it on: Tab goes round the parts instead.
void LetKeysGoRound(wxHtmlHelpWindow& window) {
  window.SetCanFocus(false);
  MakeCombosOneTabStop(window);
}

// The tools of the viewer's tool bar, which takes no keyboard, by keys as a browser has them.
void BindToolKeys(wxHtmlHelpFrame& frame, wxHtmlHelpWindow& window) {
  const wxAcceleratorEntry keys[] = {
      {wxACCEL_ALT, WXK_LEFT, wxID_HTML_BACK},     {wxACCEL_ALT, WXK_RIGHT, wxID_HTML_FORWARD},
      {wxACCEL_ALT, WXK_UP, wxID_HTML_UPNODE},     {wxACCEL_ALT, WXK_PAGEUP, wxID_HTML_UP},
      {wxACCEL_ALT, WXK_PAGEDOWN, wxID_HTML_DOWN}, {wxACCEL_CTRL, 'P', wxID_HTML_PRINT},
      {wxACCEL_NORMAL, WXK_F9, wxID_HTML_PANEL},   {wxACCEL_ALT, 'O', wxID_HTML_OPTIONS}};
  frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
  // The tool bar's commands are the help window's; the keys reach its frame.
  frame.Bind(wxEVT_MENU, [&window](wxCommandEvent& event) {
    if (event.GetEventObject() == &window) {  // not the window's after all
      event.Skip();
      return;
    }
    wxCommandEvent tool(wxEVT_TOOL, event.GetId());
    tool.SetEventObject(&window);
    window.GetEventHandler()->SafelyProcessEvent(tool);
  }, wxID_HTML_PANEL, wxID_HTML_OPTIONS);
}

void AddZipReader() {
  static bool added = false;
  if (!added) wxFileSystem::AddHandler(new wxZipFSHandler);
  added = true;
}

}  // namespace

// The viewer's own first size is too small for the pages and its list of pages. The window is
// laid out before it is first shown: otherwise the lists of its navigation pages come to the
// screen at their tiny default sizes, smaller than their scroll bars. It first opens beside the
// main window; from then on where the user last had it, as the program's other windows.
class HelpViewer : public wxHtmlHelpController {
 public:
  using wxHtmlHelpController::wxHtmlHelpController;

  // The viewer's window keeps its placement, while it is open.
  void SavePlacement() {
    if (placement_) placement_->Save();
  }

 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    frame->SetSize(wxSize(kViewerWidth, kViewerHeight));
    if (wxHtmlHelpWindow* window = frame->GetHelpWindow()) {
      if (wxSplitterWindow* splitter = window->GetSplitterWindow()) splitter->SetSashPosition(kNavigationWidth);
      // The contents open with every page listed, not only the book's title.
      if (wxTreeCtrl* contents = window->GetTreeCtrl()) contents->ExpandAll();
      LetKeysGoRound(*window);
      BindToolKeys(*frame, *window);
    }
    // Escape closes the viewer, as the program's other windows.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && !framework::IsPopupHoldingKeys()) {
        frame->Close();
      } else {
        event.Skip();
      }
    });
    LayOutTree(*frame);
    KeepPlacement(*frame);
    return frame;
  }

 private:
  void KeepPlacement(wxHtmlHelpFrame& frame) {
    PlaceBesideMainWindow(frame);
    const controls::Extent smallest =
        controls::SmallestWindowSize(controls::Extent{kViewerMinWidth, kViewerMinHeight}, controls::WorkAreaOf(frame));
    const wxSize minimum(smallest.width, smallest.height);
    placement_ = std::make_unique<controls::CPlacementKeeper>(frame);
    placement_->EnableSaveRestore(kPlacementName, false, minimum);
    controls::FitOnWorkArea(frame);
    // The window manager may put a window of its own, one that is no dialog, elsewhere; and the
    // size of its frame is known only once the window is on the screen. A minimum size given
    // before then upsets the toolkit's reckoning of the frame of a viewer opened again, which
    // then opens at that minimum size: it is given once the placement has been restored.
    fitOnScreen_ = std::make_unique<framework::OnScreenWatch>(frame, [&frame, minimum, place = frame.GetPosition()] {
      framework::SetMinSizeOnScreen(frame, minimum);
      if (!frame.IsMaximized() && frame.GetPosition() != place) frame.Move(place);
      controls::FitOnWorkArea(frame);
    });
    frame.Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      {
        const framework::WindowClosing closing;  // a failure is told once the window has gone
        SavePlacement();
      }
      ForgetFrame();
      event.Skip();
    });
  }

  // Before the window goes.
  void ForgetFrame() {
    fitOnScreen_.reset();
    placement_.reset();
  }

  static constexpr const char* kPlacementName = "VelmarTessalineHelp";
  std::unique_ptr<controls::CPlacementKeeper> placement_;
  std::unique_ptr<framework::OnScreenWatch> fitOnScreen_;
};

CHelpBook::CHelpBook(std::filesystem::path book)
    : book_(std::move(book)), viewer_(std::make_unique<HelpViewer>(wxHF_DEFAULT_STYLE)) {
  // Closing the main window ends the program even while the help is open.
  viewer_->SetShouldPreventAppExit(false);
  viewer_->SetTitleFormat("%s");
}

CHelpBook::~CHelpBook() = default;

std::filesystem::path CHelpBook::ProgramBook() {
  const std::filesystem::path folder = platform::OwnProgramFileFolders().helpBook;
  return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

std::string CHelpBook::PageOfContext(int context) {
  for (const TopicPage& topic : kTopicPages) {
    if (context == framework::kDialogHelpContextBase + topic.templateId) return topic.page;
  }
  return {};
}

bool CHelpBook::Open() {
  if (opened_) return true;
  AddZipReader();
  // A book with no folder would be looked for in the folder the program was started in.
  if (!book_.is_absolute()) {
    TheDebugLog().LogText("Help: the program's own folder is unknown, no help book is opened");
  }
  std::error_code unreadable;  // a loop of links, a folder it may not search: as a missing book
  opened_ = book_.is_absolute() && std::filesystem::is_regular_file(book_, unreadable) &&
            viewer_->AddBook(wxFileName(wxString::FromUTF8(book_.string())));
  if (!opened_) {
    const std::string shown = book_.empty() ? std::string(kFileName) : book_.string();
    platform::AskUser(FormatC(ResourceFormat(IDS_MSG_HELP_BOOK_MISSING).c_str(), shown.c_str()),
                      platform::mb::kOk | platform::mb::kIconExclamation);
  }
  return opened_;
}

void CHelpBook::SaveViewerPlacement() {
  if (opened_) viewer_->SavePlacement();
}

wxHtmlHelpController* CHelpBook::Viewer() const { return opened_ ? viewer_.get() : nullptr; }

bool CHelpBook::ShowContents() { return Open() && viewer_->DisplayContents(); }

bool CHelpBook::ShowContext(int context) {
  const std::string page = PageOfContext(context);
  if (page.empty()) return ShowContents();
  return Open() && viewer_->Display(wxString::FromUTF8(page));
}

}  // namespace app
