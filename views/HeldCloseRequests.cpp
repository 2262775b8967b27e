#include "views/HeldCloseRequests.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

namespace views {
namespace {

// The close requests kept by holders that have ended, waiting for the main loop alone to run.
class PendingCloseRequests {
 public:
  static PendingCloseRequests& Instance() {
    static PendingCloseRequests pending;
    return pending;
  }

  void Add(const std::vector<wxWeakRef<wxWindow>>& windows) {
    if (windows.empty()) return;
    if (windows_.empty()) wxTheApp->Bind(wxEVT_IDLE, &PendingCloseRequests::OnIdle, this);
    windows_.insert(windows_.end(), windows.begin(), windows.end());
    wxWakeUpIdle();
  }

 private:
  // The main loop is idle and no modal window's loop, nor a yield, runs on top of it.
  static bool OnlyTheMainLoopRuns() {
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return active != nullptr && active == wxTheApp->GetMainLoop() && !active->IsYielding();
  }

  void OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!OnlyTheMainLoopRuns()) return;  // an idle time of the main loop comes once that loop ends
    wxTheApp->Unbind(wxEVT_IDLE, &PendingCloseRequests::OnIdle, this);
    const std::vector<wxWeakRef<wxWindow>> windows = std::move(windows_);
    windows_.clear();
    for (const wxWeakRef<wxWindow>& window : windows) {
      if (window && !window->IsBeingDeleted()) window->Close();
    }
  }

  std::vector<wxWeakRef<wxWindow>> windows_;
};

}  // namespace

CHeldCloseRequests::~CHeldCloseRequests() {
  Release();
  if (wxTheApp == nullptr) return;  // the program is ending: nothing is left to close
  PendingCloseRequests::Instance().Add(kept_);
}

void CHeldCloseRequests::Hold(wxWindow& own) {
  const wxWindow* ownTop = wxGetTopLevelParent(&own);
  for (wxWindow* window : wxTopLevelWindows) {
    if (window == ownTop || window->IsBeingDeleted()) continue;
    // Bound last, this handler comes before the window's own.
    window->Bind(wxEVT_CLOSE_WINDOW, &CHeldCloseRequests::OnClose, this);
    watched_.emplace_back(window);
  }
}

void CHeldCloseRequests::HoldEvenDroppedRequests() {
  requests_ = std::make_unique<framework::CloseRequestFilter>([this](wxTopLevelWindow& window) {
    if (!Watched(window)) return false;
    Keep(window);
    return true;
  });
}

void CHeldCloseRequests::Release() {
  for (const wxWeakRef<wxWindow>& window : watched_) {
    if (window) window->Unbind(wxEVT_CLOSE_WINDOW, &CHeldCloseRequests::OnClose, this);
  }
  watched_.clear();
  requests_.reset();
}

bool CHeldCloseRequests::Watched(const wxWindow& window) const {
  return std::any_of(watched_.begin(), watched_.end(),
                     [&window](const wxWeakRef<wxWindow>& watched) { return watched == &window; });
}

void CHeldCloseRequests::Keep(wxWindow& window) {
  if (std::none_of(kept_.begin(), kept_.end(), [&window](const wxWeakRef<wxWindow>& kept) { return kept == &window; })) {
    kept_.emplace_back(&window);
  }
}

void CHeldCloseRequests::OnClose(wxCloseEvent& event) {
  // A close that cannot be refused goes through, as it would have.
  if (!event.CanVeto()) {
    event.Skip();
    return;
  }
  event.Veto();
  if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject())) Keep(*window);
}

}  // namespace views
