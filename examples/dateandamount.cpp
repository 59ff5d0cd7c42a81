// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A frame with two masked fields, a date and an amount, bound to variables by
// validators, and a line that shows the variables, kept up to date as a field
// changes (each edit sends one wxEVT_TEXT), or tells of a key the date refused.
// Once the frame is up, it writes what its fields and its line show to
// standard output, for a script to read.
#include <wx/wx.h>

#include "maskctrl/maskvalidator.h"
#include "maskctrl/masktextctrl.h"
#include "maskctrl/version.h"

#include <cstdio>

class DateAndAmountFrame : public wxFrame
{
public:
    DateAndAmountFrame() : wxFrame(nullptr, wxID_ANY, "Date and amount")
    {
        wxPanel* panel = m_panel = new wxPanel(this);
        m_date = new MaskTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, wxTE_PROCESS_ENTER);
        m_date->SetMask(MASK_DIGIT_TEXT, "####-##-##");
        m_date->SetValidator(MaskValidator(&m_dateValue));
        m_date->Bind(wxEVT_MASK_REFUSED, &DateAndAmountFrame::OnRefused, this);

        m_amount = new MaskTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, wxTE_PROCESS_ENTER);
        m_amount->SetMask(MASK_DECIMAL, "#######.##");
        m_amount->SetAdvanceOnEnter(false);
        m_amount->SetValidator(MaskValidator(&m_amountValue));

        m_summary = new wxStaticText(panel, wxID_ANY, wxEmptyString);

        wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
        grid->Add(new wxStaticText(panel, wxID_ANY, "Date"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_date);
        grid->Add(new wxStaticText(panel, wxID_ANY, "Amount"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_amount);
        wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
        column->Add(grid, 0, wxALL, 10);
        column->Add(m_summary, 0, wxALL, 10);
        panel->SetSizer(column);
        panel->TransferDataToWindow();
        // Only now: each field's transfer sends wxEVT_TEXT, and a handler
        // bound before would read the amount back before it was filled.
        m_date->Bind(wxEVT_TEXT, &DateAndAmountFrame::OnText, this);
        m_amount->Bind(wxEVT_TEXT, &DateAndAmountFrame::OnText, this);
        ShowSummary();
        column->SetSizeHints(this);
    }

    void PrintShown() const
    {
        std::printf("MaskCtrl %s\ndate field: %s\namount field: %s\nline: %s\n", MASKCTRL_VERSION_STRING,
                    static_cast<const char*>(m_date->GetValue().utf8_str()),
                    static_cast<const char*>(m_amount->GetValue().utf8_str()),
                    static_cast<const char*>(m_summary->GetLabel().utf8_str()));
        std::fflush(stdout);
    }

private:
    void OnText(wxCommandEvent& event)
    {
        // Until the date is complete the variables keep their values.
        if (m_date->IsComplete())
            m_panel->TransferDataFromWindow();
        ShowSummary();
        event.Skip();
    }

    void OnRefused(MaskTextEvent& event)
    {
        const MaskRefusal why = event.GetReason();
        ShowLine(wxString::Format(wxString::FromUTF8("«%s» at %ld: %s"), wxString(event.GetRefusedChar()),
                                  event.GetPosition() + 1,
                                  why == MaskRefusal::PAST_END     ? "the field is full"
                                  : why == MaskRefusal::ON_LITERAL ? "typed on a separator"
                                                                   : "not a digit there"));
    }

    void ShowSummary()
    {
        ShowLine(wxString::Format("date %s, amount %.2f", m_dateValue, m_amountValue));
    }

    // The frame grows to hold the whole line (it never shrinks below what the user made it).
    void ShowLine(const wxString& line)
    {
        m_summary->SetLabel(line);
        const wxSize needed = m_panel->GetSizer()->ComputeFittingClientSize(this);
        SetMinClientSize(needed);
        wxSize size = GetClientSize();
        size.IncTo(needed);
        SetClientSize(size);
        m_panel->Layout();
    }

    wxString m_dateValue = "20091224";
    double m_amountValue = 1234.5;
    wxPanel* m_panel;
    MaskTextCtrl* m_date;
    MaskTextCtrl* m_amount;
    wxStaticText* m_summary;
};

class DateAndAmountApp : public wxApp
{
public:
    bool OnInit() override
    {
        DateAndAmountFrame* frame = new DateAndAmountFrame;
        frame->Show();
        CallAfter([frame] { frame->PrintShown(); });
        return true;
    }
};

wxIMPLEMENT_APP(DateAndAmountApp);
