#include "resources/appicon.h"

#include <wx/icon.h>

#include "resources/aaaa16.xpm"
#include "resources/aaaa32.xpm"

wxIconBundle AppIcon()
{
    wxIconBundle icons;
    icons.AddIcon(wxIcon(aaaa32_xpm));
    icons.AddIcon(wxIcon(aaaa16_xpm));
    return icons;
}
