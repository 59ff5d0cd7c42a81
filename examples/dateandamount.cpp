// A frame with two masked fields, a date and an amount, and a line that shows
// their raw values whenever Return is pressed in one of them.
#include <wx/wx.h>

#include "maskctrl/masktextctrl.h"

class DateAndAmountFrame : public wxFrame
{
public:
    DateAndAmountFrame() : wxFrame(nullptr, wxID_ANY, "Date and amount")
    {
        wxPanel* panel = new wxPanel(this);
        m_date = new MaskTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, wxTE_PROCESS_ENTER);
        m_date->SetMask(MASK_DIGIT_TEXT, "####-##-##");
        m_date->SetRawValue("20091224");

        m_amount = new MaskTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, wxTE_PROCESS_ENTER);
        m_amount->SetMask(MASK_DECIMAL, "#######.##");
        m_amount->SetRawValue("1234.5");
        m_amount->SetAdvanceOnEnter(false);

        m_summary = new wxStaticText(panel, wxID_ANY, wxEmptyString);
        m_date->Bind(wxEVT_TEXT_ENTER, &DateAndAmountFrame::OnEnter, this);
        m_amount->Bind(wxEVT_TEXT_ENTER, &DateAndAmountFrame::OnEnter, this);

        wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
        grid->Add(new wxStaticText(panel, wxID_ANY, "Date"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_date);
        grid->Add(new wxStaticText(panel, wxID_ANY, "Amount"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_amount);
        wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
        column->Add(grid, 0, wxALL, 10);
        column->Add(m_summary, 0, wxALL, 10);
        panel->SetSizer(column);
        column->SetSizeHints(this);
        ShowSummary();
    }

private:
    void OnEnter(wxCommandEvent& event)
    {
        ShowSummary();
        event.Skip();
    }

    void ShowSummary()
    {
        m_summary->SetLabel("date " + m_date->GetRawValue() + ", amount " + m_amount->GetRawValue());
    }

    MaskTextCtrl* m_date;
    MaskTextCtrl* m_amount;
    wxStaticText* m_summary;
};

class DateAndAmountApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new DateAndAmountFrame)->Show();
        return true;
    }
};

wxIMPLEMENT_APP(DateAndAmountApp);
