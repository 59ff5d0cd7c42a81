// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// The field itself: its creation, its mask and its value as the embedder
// sets and reads it. Its changes go the one way of changepath.cpp.
#include "maskctrl/masktextctrl.h"

#include "maskctrl/charclass.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/maskspeech.h"
#include "core/keymap.h"
#include "control/ownchange.h"
#include "control/privatestate.h"

#include <wx/log.h>

#include <algorithm>

using namespace maskctrl;

wxIMPLEMENT_DYNAMIC_CLASS(MaskTextCtrl, wxTextCtrl);

MaskTextCtrl::MaskTextCtrl() : m_private(new Private)
{
}

MaskTextCtrl::MaskTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : m_private(new Private)
{
    Create(parent, id, value, pos, size, style, validator, name);
}

bool MaskTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                          const wxPoint& pos, const wxSize& size, long style,
                          const wxValidator& validator, const wxString& name)
{
    m_private->settings.processEnter = (style & wxTE_PROCESS_ENTER) != 0;
    return wxTextCtrl::Create(parent, id, value, pos, size, style, validator, name);
}

void MaskTextCtrl::SetMask(int kind, const wxString& mask)
{
    // GTK's text view and MSW's multi-line EDIT have lines the mask has no place for.
    wxCHECK_RET(!IsMultiLine() || StorableText(mask).empty(), "a multi-line MaskTextCtrl takes no mask");
    if (!m_private->masked)
    {
        m_private->shown = GetValue();
        BindMaskHandlers();
        m_private->masked = true;
    }
    // Allowed, but a number field without slots is seldom meant: most often it
    // is a non-ASCII narrow literal that a program without a locale read as "".
    if (mask.empty() && FillOf(kind) == MaskFill::RIGHT)
        wxLogDebug("MaskTextCtrl::SetMask: an empty mask for the number kind %d leaves the field no slots; "
                   "a mask with a non-ASCII character (a currency sign) written as a narrow string literal "
                   "is empty in a program that sets no locale: write it wxString::FromUTF8(\"...\") or L\"...\"",
                   kind);
    UseLayout(CompileMask(kind, StorableText(mask))); // a character no field can show cannot stand in its mask
}

void MaskTextCtrl::SetInputMask(const wxString& inputMask)
{
    wxCHECK_RET(!IsMultiLine() || StorableText(inputMask).empty(), "a multi-line MaskTextCtrl takes no mask");
    if (!m_private->masked)
    {
        m_private->shown = GetValue();
        BindMaskHandlers();
        m_private->masked = true;
    }
    const bool hadInputMask = m_private->layout.input;
    const wxString typed = hadInputMask ? InputMaskText(m_private->layout, GetValue()) : wxString();
    UseLayout(CompileInputMask(inputMask));
    if (m_private->layout.input)
    {
        // As Qt's setInputMask: the text is laid into the new mask at once, the caret on its first slot.
        m_private->unshaped = !KeepsMaskShape(m_private->layout, GetValue());
        LayIntoMask();
        SetInsertionPoint(m_private->layout.FirstSlot());
    }
    else if (hadInputMask)
    {
        // Left open: Qt empties the field as its mask goes; a value typed stays, as Qt's text() reads it.
        OwnChange change(this, ChangeRecord::IF_CHANGED, true);
        ShowDisplay(typed);
        SetInsertionPoint(GetLastPosition());
    }
}

wxString MaskTextCtrl::GetInputMask() const
{
    return m_private->layout.input ? m_private->layout.source : wxString();
}

// What SetMask and SetInputMask share once the mask is compiled.
void MaskTextCtrl::UseLayout(MaskLayout layout)
{
    // The text as the old mask showed it, read before the new one takes over.
    const wxString text = GetValue();
    m_private->layout = std::move(layout);
    // Every change goes through the mask, which holds a masked field's length;
    // a native limit would only stop the keypad and the input method.
    if (!IsMultiLine())
        SetMaxLength(0);
    // A mask reads left to right in every language, as numbers and codes do.
    SetLayoutDirection(wxLayout_LeftToRight);
    m_private->unshaped = !KeepsMaskShape(m_private->layout, text);
    m_private->settings.advanceOnEnter = true;
    m_private->history.Clear(); // steps of another mask would not keep this one's shape
    InvalidateBestSize();
    m_private->spokenFormat = DescribeMask(m_private->layout);
    TellAccessibility();
    ShowPlaceholderNow(); // a point shown as the locale writes it, in the decimal kinds only
}

void MaskTextCtrl::SetRawValue(const wxString& value)
{
    // Left open: a raw value writes its point as «.» in every locale; «12,50» reads as 12.
    OwnChange change(this, ChangeRecord::ALWAYS, true);
    ShowDisplay(RenderValue(m_private->layout, value).display);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the public signature takes a copy.
wxString MaskTextCtrl::FormatNumber(wxString text) const
{
    return ::FormatNumber(m_private->layout, text);
}

wxString MaskTextCtrl::GetRawValue()
{
    return ExtractRawValue(m_private->layout, GetValue());
}

wxString MaskTextCtrl::GetRawValue() const
{
    return ExtractRawValue(m_private->layout, GetValue());
}

wxString MaskTextCtrl::GetBlankedText()
{
    return BlankPlaceholders(GetValue());
}

wxString MaskTextCtrl::GetBlankedText() const
{
    return BlankPlaceholders(GetValue());
}

void MaskTextCtrl::Clear()
{
    if (m_private->masked)
        SetValue(wxString());
    else
        wxTextCtrl::Clear();
}

void MaskTextCtrl::ClearValue()
{
    OwnChange change(this, ChangeRecord::IF_CHANGED, true);
    Clear();
    SetRawValue(GetRawValue());
}

wxSize MaskTextCtrl::DoGetBestSize() const
{
    wxSize best = wxTextCtrl::DoGetBestSize();
    if (!m_private->layout.Unmasked())
    {
        // The caret needs a pixel or two beside the last character, or GTK scrolls the text.
        const int textWidth = GetTextExtent(m_private->layout.bare).x + 2;
        best.x = std::max(best.x, GetSizeFromTextSize(textWidth).x);
    }
    return best;
}
