// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include "maskctrl/maskctrldef.h"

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
        Translate();
        MaskDialog* dialog = new MaskDialog(nullptr);
        dialog->SetIcons(AppIcon());
        dialog->Show(true);
        return true;
    }

private:
    // The control's words in the person's language: its catalog where an
    // install beside the program put it, or in the build tree.
    static void Translate()
    {
        const wxString bin = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(bin + "/../share/locale");
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(bin + "/../locale");
        auto* translations = new wxTranslations;
        wxTranslations::Set(translations);
        translations->AddCatalog(MASKCTRL_CATALOG);
    }
};

wxIMPLEMENT_APP(MaskApp);
