/*
 * Connects the key, character, mouse and focus events of CMultiFieldEdit to the MultiFieldText
 * model it owns. After each change UpdateText mirrors the model into the edit, showing the model's
 * text with its selection. Key downs handle Tab, Ctrl+A and the field keys; character events pass
 * typed characters to the model. Losing the focus ends typing and queues EVT_EDIT_KILL_FOCUS.
 * CSTimeHM makes HoursMinutesText the model and keeps a typed reference to it.
 */
#include "controls/MultiFieldEdit.h"

namespace controls {

wxDEFINE_EVENT(EVT_EDIT_KILL_FOCUS, wxCommandEvent);

namespace {

// Numpad keys map like the main ones; every other key is kOther.
FieldKey ToFieldKey(int keyCode) {
  switch (keyCode) {
    case WXK_SPACE: return FieldKey::kSpace;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return FieldKey::kLeft;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return FieldKey::kRight;
    case WXK_UP:
    case WXK_NUMPAD_UP: return FieldKey::kUp;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return FieldKey::kDown;
    case WXK_BACK: return FieldKey::kBackspace;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return FieldKey::kDelete;
    default: return FieldKey::kOther;
  }
}

// Ctrl, Alt or Meta held makes any key a shortcut.
bool IsShortcut(const wxKeyEvent& event) { return event.ControlDown() || event.AltDown() || event.MetaDown(); }

bool IsSelectAll(const wxKeyEvent& event) {
  // Exactly Ctrl with A: Ctrl+Shift+A is not select-all.
  return event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'A' || event.GetKeyCode() == 'a');
}

}  // namespace

CMultiFieldEdit::CMultiFieldEdit(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : CMultiFieldEdit(parent, id, position, size, std::make_unique<MultiFieldText>()) {}

CMultiFieldEdit::CMultiFieldEdit(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 std::unique_ptr<MultiFieldText> fields)
    : CColorFieldEdit(parent, id, position, size), fields_(std::move(fields)) {
  Bind(wxEVT_KEY_DOWN, &CMultiFieldEdit::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CMultiFieldEdit::OnChar, this);
  Bind(wxEVT_LEFT_DOWN, &CMultiFieldEdit::OnLeftDown, this);
  // Double clicks, right clicks and moves do nothing here.
  Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
  Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
  Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});
  Bind(wxEVT_MOTION, [](wxMouseEvent&) {});
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    UpdateText();
    event.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, &CMultiFieldEdit::OnKillFocus, this);
  // The edit starts out showing the model's initial text and selection.
  UpdateText();
}

bool CMultiFieldEdit::SetFields(const std::vector<std::string>& templates, const std::vector<std::string>& separators,
                                const std::string& prefix, const std::string& suffix) {
  // When the model refuses, the display is left as it was and false is returned.
  if (!fields_->SetFields(templates, separators, prefix, suffix)) return false;
  UpdateText();
  return true;
}

bool CMultiFieldEdit::SetTexts(const std::vector<std::string>& texts) {
  if (!fields_->SetTexts(texts)) return false;
  UpdateText();
  return true;
}

bool CMultiFieldEdit::SetCurrentField(int field) {
  if (!fields_->SetCurrentField(field)) return false;
  UpdateText();
  return true;
}

void CMultiFieldEdit::UpdateText() {
  const FieldRange selection = fields_->Selection();
  ShowText(wxString::FromUTF8(fields_->Text()), selection.start, selection.end);
}

void CMultiFieldEdit::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_TAB) {
    Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    return;
  }
  if (IsSelectAll(event)) {
    fields_->SelectAll();
    UpdateText();
    return;
  }
  // Enter and Escape belong to the dialog, shortcuts to the menus and buttons.
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE || IsShortcut(event)) {
    event.Skip();
    return;
  }
  const FieldKey fieldKey = ToFieldKey(key);
  fields_->OnKey(fieldKey);
  // Every other key goes to the model, and the display is refreshed even when nothing changed.
  UpdateText();
  // A key that types a character goes on to become one.
  if (fieldKey == FieldKey::kOther && event.GetUnicodeKey() != WXK_NONE) event.Skip();
}

void CMultiFieldEdit::OnChar(wxKeyEvent& event) {
  if (IsShortcut(event)) {
    event.Skip();
    return;
  }
  const wxChar character = event.GetUnicodeKey();
  // Characters outside ASCII reach the model as '?'.
  fields_->OnChar(character < 0x80 ? static_cast<char>(character) : '?');
  UpdateText();
}

void CMultiFieldEdit::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  // The click is not skipped, so only the model decides the selection; CharacterIndexAt maps the x
  // coordinate to a character index.
  fields_->OnClick(CharacterIndexAt(event.GetX()));
  UpdateText();
}

void CMultiFieldEdit::OnKillFocus(wxFocusEvent& event) {
  fields_->EndTyping();
  Refresh();
  // The event is allocated on the heap because wxQueueEvent takes ownership of it.
  auto* notification = new wxCommandEvent(EVT_EDIT_KILL_FOCUS, GetId());
  notification->SetEventObject(this);
  wxQueueEvent(this, notification);
  event.Skip();
}

CSTimeHM::CSTimeHM(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : CMultiFieldEdit(parent, id, position, size, std::make_unique<HoursMinutesText>()),
      time_(static_cast<HoursMinutesText&>(Fields())) {}

void CSTimeHM::SetSeconds(int seconds) {
  // The display is refreshed after the model takes the new time.
  time_.SetSeconds(seconds);
  UpdateText();
}

}  // namespace controls
