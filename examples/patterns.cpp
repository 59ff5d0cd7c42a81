// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A frame with three fields held to patterns with a class per slot, in Qt's
// input-mask syntax: a UK postcode, a MAC address and a product key in upper
// case, and a line that tells their raw values and whether each is complete,
// kept up to date as a field changes, or tells of a key a field refused.
// Once the frame is up, it writes what its fields and its line show to
// standard output, for a script to read.
#include <wx/wx.h>

#include "maskctrl/masktextctrl.h"
#include "maskctrl/version.h"

#include <cstdio>

class PatternsFrame : public wxFrame
{
public:
    PatternsFrame() : wxFrame(nullptr, wxID_ANY, "Patterns")
    {
        wxPanel* panel = m_panel = new wxPanel(this);
        // A letter, a letter, a digit, a space, a digit, two letters; ">" makes the letters capitals.
        m_postcode = AddField(">AA9 9AA", "sw11aa");
        // Six pairs of hexadecimal digits; ";_" shows an empty slot as "_" (Qt's blank is a space).
        m_mac = AddField("HH:HH:HH:HH:HH:HH;_", "00:1a:2b:3c:4d:5e");
        m_key = AddField(">AAAAA-AAAAA-AAAAA", "abcde");

        m_summary = new wxStaticText(panel, wxID_ANY, wxEmptyString);

        wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
        grid->Add(new wxStaticText(panel, wxID_ANY, "Postcode"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_postcode);
        grid->Add(new wxStaticText(panel, wxID_ANY, "MAC address"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_mac);
        grid->Add(new wxStaticText(panel, wxID_ANY, "Product key"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_key);
        wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
        column->Add(grid, 0, wxALL, 10);
        column->Add(m_summary, 0, wxALL, 10);
        panel->SetSizer(column);
        ShowSummary();
        column->SetSizeHints(this);
    }

    void PrintShown() const
    {
        // Each text's buffer lives to the end of the statement.
        auto Utf8 = [](const wxString& text) { return text.utf8_str(); };
        std::printf("MaskCtrl %s\npostcode field: «%s»\nMAC field: «%s»\nkey field: «%s»\nline: %s\n",
                    MASKCTRL_VERSION_STRING, Utf8(m_postcode->GetValue()).data(),
                    Utf8(m_mac->GetValue()).data(), Utf8(m_key->GetValue()).data(),
                    Utf8(m_summary->GetLabel()).data());
        std::fflush(stdout);
    }

private:
    MaskTextCtrl* AddField(const wxString& inputMask, const wxString& value)
    {
        auto* field = new MaskTextCtrl(m_panel, wxID_ANY);
        field->SetInputMask(inputMask);
        field->ChangeValue(value); // laid in as Qt's setText lays it: «sw11aa» shows «SW1 1AA»
        field->SetUndoEnabled(true);
        // Wide enough for the whole mask filled in: a field that scrolls hides what was typed.
        wxString widest(field->GetValue());
        widest.Replace(" ", "W");
        field->SetInitialSize(field->GetSizeFromTextSize(field->GetTextExtent(widest + "W").x));
        field->Bind(wxEVT_TEXT, &PatternsFrame::OnText, this);
        field->Bind(wxEVT_MASK_REFUSED, &PatternsFrame::OnRefused, this);
        return field;
    }

    void OnText(wxCommandEvent& event)
    {
        ShowSummary();
        event.Skip();
    }

    void OnRefused(MaskTextEvent& event)
    {
        ShowLine(wxString::Format(wxString::FromUTF8("«%s» at %ld: %s"), wxString(event.GetRefusedChar()), event.GetPosition() + 1,
                                  event.GetReason() == MaskRefusal::PAST_END     ? "the field is full"
                                  : event.GetReason() == MaskRefusal::ON_LITERAL ? "typed on a literal"
                                                                                 : "not taken there"));
    }

    static wxString Described(const char* name, const MaskTextCtrl* field)
    {
        return wxString::Format("%s %s%s", name, field->GetRawValue(),
                                field->IsComplete() ? "" : " (incomplete)");
    }

    void ShowSummary()
    {
        ShowLine(Described("postcode", m_postcode) + ", " + Described("MAC", m_mac) + ", " +
                 Described("key", m_key));
    }

    // The frame grows to hold the whole line (it never shrinks below what the user made it).
    void ShowLine(const wxString& line)
    {
        m_summary->SetLabel(line);
        if (!m_panel->GetSizer())
            return;
        const wxSize needed = m_panel->GetSizer()->ComputeFittingClientSize(this);
        SetMinClientSize(needed);
        wxSize size = GetClientSize();
        size.IncTo(needed);
        SetClientSize(size);
        m_panel->Layout();
    }

    wxPanel* m_panel;
    MaskTextCtrl* m_postcode;
    MaskTextCtrl* m_mac;
    MaskTextCtrl* m_key;
    wxStaticText* m_summary = nullptr;
};

class PatternsApp : public wxApp
{
public:
    bool OnInit() override
    {
        PatternsFrame* frame = new PatternsFrame;
        frame->Show();
        CallAfter([frame] { frame->PrintShown(); });
        return true;
    }
};

wxIMPLEMENT_APP(PatternsApp);
