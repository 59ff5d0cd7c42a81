// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/utils.h>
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
        if (!MayWantTranslation())
            return;
        const wxString bin = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(bin + "/../share/locale");
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(bin + "/../locale");
        auto* translations = new wxTranslations;
        wxTranslations::Set(translations);
        translations->AddCatalog(MASKCTRL_CATALOG);
    }

    // The control's words are English. On Unix the languages wx would choose
    // from are those the environment names (LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG); when each of them is unset, C, POSIX or English, no catalog can
    // be chosen, and looking for one (which builds wx's whole table of
    // languages) would only cost the start. Elsewhere wx asks the system.
    static bool MayWantTranslation()
    {
#ifdef __UNIX__
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        {
            wxString value;
            if (!wxGetEnv(variable, &value))
                continue;
            for (const wxString& name : wxSplit(value, ':', '\0'))
                if (!name.empty() && name != "C" && name != "POSIX" && !name.StartsWith("C.") &&
                    !IsEnglish(name))
                    return true;
        }
        return false;
#else
        return true;
#endif
    }

    static bool IsEnglish(const wxString& name)
    {
        return name == "en" || name.StartsWith("en_") || name.StartsWith("en.") || name.StartsWith("en@");
    }
};

wxIMPLEMENT_APP(MaskApp);
