#include <wx/app.h>
#include <wx/uilocale.h>

#include "app/maskdialog.h"
#include "resources/appicon.h"

// The demonstration program: one modeless dialog. The command line is never
// parsed (the base OnInit is not called), so arguments change nothing.
class MaskApp : public wxApp
{
public:
    bool OnInit() override
    {
        // Numbers typed as the person's locale writes them (a German «12,50»).
        wxUILocale::UseDefault();
        MaskDialog* dialog = new MaskDialog(nullptr);
        dialog->SetIcons(AppIcon());
        dialog->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(MaskApp);
