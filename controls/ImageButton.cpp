/*
 * Implements a flat image button and a shaded variant. CImageButton tracks hover_, pressed_ and
 * the focus, and repaints on each change. Render fills the button face colour, lets PaintFace draw
 * a face (nothing here, a bitmap in CShadedButton), frames the button only while hovered or
 * pressed, and then draws the icon and the wrapped caption, both shifted one pixel while pressed.
 * A press captures the mouse. A release inside, Space, or Enter when clickOnEnter_ is set sends
 * wxEVT_BUTTON with the button's id. CShadedButton builds its normal, hover and disabled faces
 * from BuildShadedFaces at the current client size.
 */
#include "controls/ImageButton.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>
#include <wx/tooltip.h>

#include "framework/ResourceImages.h"
#include "resources/ProgramResources.h"

namespace controls {
namespace {

// The gap left and right of the icon; DoGetBestClientSize counts it twice.
constexpr int kMargin = 3;          // icon margins
// How far the icon, caption and hover face move while the button is pressed.
const wxPoint kPressedOffset{1, 1};

wxColour Sys(wxSystemColour which) { return wxSystemSettings::GetColour(which); }

Rgb ToRgb(const wxColour& c) { return Rgb{c.Red(), c.Green(), c.Blue()}; }

// Breaks the caption into lines that fit the width, at blanks where possible.
wxArrayString WrapCaption(wxDC& dc, const wxString& caption, int width) {
  // Words are split at spaces with empty tokens dropped, so runs of blanks collapse to one, and a
  // word is never broken. For example, "Open the file", with a width that fits "Open the" but not
  // more, gives "Open the" and "file". An empty or all-blank caption gives no lines.
  wxArrayString lines;
  wxString line;
  for (const wxString& word : wxStringTokenize(caption, " ", wxTOKEN_STRTOK)) {
    const wxString candidate = line.empty() ? word : line + " " + word;
    // The first word of a line is always taken, so a word wider than width stays alone on an
    // overlong line.
    if (!line.empty() && dc.GetTextExtent(candidate).x > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

CImageButton::CImageButton(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                           const wxSize& size)
    : wxControl(parent, id, position, size, wxBORDER_NONE | wxWANTS_CHARS) {
  SetLabel(caption);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CImageButton::OnPaint, this);
  Bind(wxEVT_ENTER_WINDOW, &CImageButton::OnMouseMove, this);
  Bind(wxEVT_MOTION, &CImageButton::OnMouseMove, this);
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
    // While a press holds the capture, leaving keeps the hover state; OnMouseMove, which still
    // gets moves under capture, sets hover_ from the pointer position.
    if (!HasCapture()) SetHover(false);
  });
  Bind(wxEVT_LEFT_DOWN, &CImageButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CImageButton::OnLeftDown, this);  // a double click counts as a click
  Bind(wxEVT_LEFT_UP, &CImageButton::OnLeftUp, this);
  // Losing the capture ends the press without a click.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndPress(); });
  Bind(wxEVT_KEY_DOWN, &CImageButton::OnKeyDown, this);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Enter is skipped unless clickOnEnter_ is set, so it can still reach the dialog.
    if (clickOnEnter_ && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) Click();
    else event.Skip();
  });
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    Refresh();
    event.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    SetHover(false);
    event.Skip();
  });
  Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& event) {
    // A cursor from SetButtonCursor takes over; without one the default cursor handling runs.
    if (cursor_.IsOk()) event.SetCursor(cursor_);
    else event.Skip();
  });
}

wxSize CImageButton::DoGetBestClientSize() const {
  // The best size is the text plus the icon with its two margins, plus 16 across and 10 down. A
  // 40×15 caption with a 16×16 icon gives (40 + 22 + 16) × (16 + 10) = 78 × 26.
  wxSize text = GetTextExtent(wxControl::RemoveMnemonics(GetLabel()));
  const int iconWidth = icon_.IsOk() ? icon_.GetWidth() + 2 * kMargin : 0;
  return wxSize(text.x + iconWidth + 16, std::max(text.y, icon_.IsOk() ? icon_.GetHeight() : 0) + 10);
}

int CImageButton::SetIcon(int iconId, int) {
  // The old icon is dropped first, so a failed load leaves no icon and returns 1; iconId_ keeps
  // the requested id either way.
  icon_ = wxBitmap();
  iconId_ = iconId;
  wxIcon icon = framework::LoadResourceIcon(iconId);
  int result = 0;
  if (icon.IsOk()) icon_.CopyFromIcon(icon);
  else result = 1;
  Refresh();
  return result;
}

int CImageButton::SetButtonCursor(int cursorId, bool repaint) {
  cursor_ = wxCursor();
  // Id 0 only clears the button cursor and returns 0 at once, without a repaint.
  if (cursorId == 0) return 0;
  cursor_ = framework::LoadResourceCursor(cursorId);
  if (cursor_.IsOk()) SetCursor(cursor_);
  if (repaint) Refresh();
  // 0 when the cursor loaded, 1 when it did not.
  return cursor_.IsOk() ? 0 : 1;
}

void CImageButton::SetTooltipText(const wxString& text, bool activate) {
  // An empty text leaves any existing tooltip as it is.
  if (text.empty()) return;
  SetToolTip(text);
  if (GetToolTip() != nullptr) GetToolTip()->Enable(activate);
}

void CImageButton::SetTooltipTextId(int stringId, bool activate) {
  const std::string text = ResourceString(stringId);
  if (!text.empty()) SetTooltipText(wxString::FromUTF8(text), activate);
}

bool CImageButton::Enable(bool enable) {
  if (!enable && HasFocus()) Navigate();  // the focus moves on to the next control
  // Hover and press are cleared, so the disabled button draws flat and holds no capture.
  if (!enable) {
    SetHover(false);
    EndPress();
  }
  // The result is wxControl::Enable's: whether the enabled state changed.
  const bool changed = wxControl::Enable(enable);
  Refresh();
  return changed;
}

void CImageButton::SetHover(bool hover) {
  if (hover_ == hover) return;
  hover_ = hover;
  Refresh();
}

void CImageButton::OnMouseMove(wxMouseEvent& event) {
  const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
  // Dragging in from outside with the button held does not light the button up.
  if (event.LeftIsDown() && !hover_ && !HasCapture()) return;
  // Hover lights only when the pointer is inside and the button is enabled.
  SetHover(inside && IsEnabled());
  event.Skip();
}

void CImageButton::OnLeftDown(wxMouseEvent&) {
  if (!IsEnabled()) return;
  SetFocus();
  pressed_ = true;
  hover_ = true;
  // The capture lets the release be seen even when it happens outside the button.
  if (!HasCapture()) CaptureMouse();
  Refresh();
}

void CImageButton::OnLeftUp(wxMouseEvent& event) {
  const bool wasPressed = pressed_;
  EndPress();
  // Only a press that began here and ends inside the client area is a click.
  if (wasPressed && wxRect(GetClientSize()).Contains(event.GetPosition())) Click();
}

void CImageButton::EndPress() {
  // The capture is released before the pressed_ test, so a capture without a press is let go too.
  if (HasCapture()) ReleaseMouse();
  if (!pressed_) return;
  pressed_ = false;
  Refresh();
}

void CImageButton::OnKeyDown(wxKeyEvent& event) {
  // Space clicks at once, on the key going down.
  if (event.GetKeyCode() == WXK_SPACE) {
    Click();
    return;
  }
  if (event.GetKeyCode() == WXK_TAB) {
    // Tab is handled here, because wxWANTS_CHARS passes it to this window.
    Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    return;
  }
  event.Skip();
}

void CImageButton::Click() {
  // The test also covers the keyboard paths, which do not check the enabled state themselves.
  if (!IsEnabled()) return;
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  // wxEVT_BUTTON is a command event, so it travels from the button to its parents until handled.
  ProcessWindowEvent(click);
}

void CImageButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Render(dc);
}

void CImageButton::Render(wxDC& dc) {
  const wxRect item(GetClientSize());
  dc.SetFont(GetFont());
  dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(item);
  PaintFace(dc, item);
  PaintBorder(dc, item);
  const wxString caption = wxControl::RemoveMnemonics(GetLabel());
  wxRect captionArea = item;
  const bool disabled = !IsEnabled();
  // The icon is painted first because PaintIcon narrows captionArea to the space right of the
  // icon.
  if (icon_.IsOk()) PaintIcon(dc, !caption.empty(), item, captionArea, pressed_, disabled);
  if (!caption.empty()) PaintCaption(dc, caption, item, captionArea, pressed_, disabled);
}

void CImageButton::PaintFace(wxDC&, const wxRect&) {}

void CImageButton::PaintBorder(wxDC& dc, const wxRect& rect) {
  if (!pressed_ && !hover_) return;  // flat: no frame at rest, and never a focus rectangle
  // Pressed swaps shadow and highlight, so the frame looks sunken rather than raised.
  const wxColour topLeft = Sys(pressed_ ? wxSYS_COLOUR_BTNSHADOW : wxSYS_COLOUR_BTNHIGHLIGHT);
  const wxColour bottomRight = Sys(pressed_ ? wxSYS_COLOUR_BTNHIGHLIGHT : wxSYS_COLOUR_BTNSHADOW);
  dc.SetPen(wxPen(topLeft));
  dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetLeft(), rect.GetTop());
  dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
  dc.SetPen(wxPen(bottomRight));
  dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
  dc.DrawLine(rect.GetRight(), rect.GetBottom(), rect.GetLeft() - 1, rect.GetBottom());
}

void CImageButton::PaintIcon(wxDC& dc, bool hasCaption, const wxRect& item, wxRect& caption, bool pressed, bool disabled) {
  // With a caption the icon sits at the left margin; without one it is centred across. It is
  // always centred down. A 16-pixel icon in a 40-pixel button without a caption starts at x = 12.
  wxPoint at(hasCaption ? item.x + kMargin : item.x + (item.width - icon_.GetWidth()) / 2,
             item.y + (item.height - icon_.GetHeight()) / 2);
  if (hasCaption) {
    // The caption runs from the icon's right edge plus a margin to the item's right. With item x 0
    // and width 40 and a 16-pixel icon, the icon is at 3, the caption at 22 and the width 39 − 22
    // = 17.
    caption.x = at.x + icon_.GetWidth() + kMargin;
    caption.width = item.GetRight() - caption.x;
  }
  // The offset is added after the caption area is set, so the caption gets only its own offset in
  // PaintCaption.
  if (pressed) at += kPressedOffset;
  // The disabled look is converted from the icon on every paint.
  dc.DrawBitmap(disabled ? icon_.ConvertToDisabled() : icon_, at, true);
}

void CImageButton::PaintCaption(wxDC& dc, const wxString& caption, const wxRect&, const wxRect& area, bool pressed,
                                bool disabled) {
  dc.SetTextForeground(Sys(disabled ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  // The width is at least 1, so a zero-width area still wraps one word per line.
  const wxArrayString lines = WrapCaption(dc, caption, std::max(area.width, 1));
  const int lineHeight = dc.GetCharHeight();
  // The letter of the mnemonic is underlined, so that the keyboard user sees which one it is.
  const int mnemonic = wxControl::FindAccelIndex(GetLabel());
  std::size_t lineStart = 0;
  // The block of lines is centred down: an area height of 30 with two 13-pixel lines starts 2
  // pixels below the area's top.
  int y = area.y + (area.height - lineHeight * static_cast<int>(lines.size())) / 2 + (pressed ? kPressedOffset.y : 0);
  for (const wxString& line : lines) {
    const int x = area.x + (area.width - dc.GetTextExtent(line).x) / 2 + (pressed ? kPressedOffset.x : 0);
    dc.DrawText(line, x, y);
    // Each line is found again in the caption after the previous line's end, giving its start
    // column for the mnemonic test.
    lineStart = caption.find(line, lineStart);
    if (mnemonic >= 0 && lineStart != wxString::npos && static_cast<std::size_t>(mnemonic) >= lineStart &&
        static_cast<std::size_t>(mnemonic) < lineStart + line.length()) {
      const std::size_t column = static_cast<std::size_t>(mnemonic) - lineStart;
      int width = 0, height = 0, descent = 0;
      dc.GetTextExtent(line, &width, &height, &descent);
      // y + height − descent is the baseline, so the underline sits one pixel below it.
      const int underline = y + height - descent + 1;
      dc.SetPen(wxPen(dc.GetTextForeground()));
      // The underline spans one character, from the width of the text before it to the width
      // including it.
      dc.DrawLine(x + dc.GetTextExtent(line.Left(column)).x, underline, x + dc.GetTextExtent(line.Left(column + 1)).x,
                  underline);
    }
    if (lineStart != wxString::npos) lineStart += line.length();
    y += lineHeight;
  }
}

ShadeColours SystemShadeColours() {
  return ShadeColours{ToRgb(Sys(wxSYS_COLOUR_BTNSHADOW)), ToRgb(Sys(wxSYS_COLOUR_BTNFACE)),
                      ToRgb(Sys(wxSYS_COLOUR_BTNHIGHLIGHT))};
}

wxBitmap FaceBitmap(const IndexedImage& face) {
  // An empty face gives an invalid bitmap, which PaintFace skips.
  if (face.Width() <= 0 || face.Height() <= 0) return wxBitmap();
  // The image is not cleared because every pixel is set below.
  wxImage image(face.Width(), face.Height(), false);
  for (int y = 0; y < face.Height(); ++y) {
    for (int x = 0; x < face.Width(); ++x) {
      const Rgb c = face.Colour(x, y);
      image.SetRGB(x, y, c.r, c.g, c.b);
    }
  }
  return wxBitmap(image);
}

void CShadedButton::SetShadeStyle(int shadeType, int granularity, int highlightPercent, int colouringPercent,
                                  wxColour colouring) {
  ShadeStyle style;
  style.type = shadeType;
  style.granularity = granularity;
  style.highlightPercent = highlightPercent;
  style.colouringPercent = colouringPercent;
  // An invalid colouring colour becomes a default-built Rgb.
  style.colouring = colouring.IsOk() ? ToRgb(colouring) : Rgb{};
  static Rand15 random;  // one sequence for all buttons, as the desktop's rand() is
  const wxSize size = GetClientSize();
  // The faces match the client size at the time of the call, so the button needs its final size
  // before this is called.
  ShadedFaces faces = BuildShadedFaces(size.x, size.y, style, SystemShadeColours(), random);
  normalFace_ = FaceBitmap(faces.normal);
  hoverFace_ = FaceBitmap(faces.hover);
  disabledFace_ = FaceBitmap(faces.disabled);
  Refresh();
}

void CShadedButton::PaintFace(wxDC& dc, const wxRect& rect) {
  // Disabled beats hover: the disabled face, then the normal face when not hovered, else the hover
  // face, shifted while pressed. A missing bitmap draws nothing over the face fill from Render.
  if (!IsEnabled()) {
    if (disabledFace_.IsOk()) dc.DrawBitmap(disabledFace_, rect.GetTopLeft());
  } else if (!IsHovering()) {
    if (normalFace_.IsOk()) dc.DrawBitmap(normalFace_, rect.GetTopLeft());
  } else if (hoverFace_.IsOk()) {
    dc.DrawBitmap(hoverFace_, rect.GetTopLeft() + (IsPressed() ? kPressedOffset : wxPoint()));
  }
}

}  // namespace controls
