// Links the control and the dialog library as an embedding program would.
#include "app/buildinfo.h"
#include "app/maskdialog.h"
#include "maskctrl/maskformat.h"
#include "maskctrl/masktextctrl.h"

#include <cstdio>

using namespace maskctrl;

int main()
{
    // Referencing the classes makes the linker pull in their code and the toolkit's.
    void (MaskTextCtrl::*setRawValue)(const wxString&) = &MaskTextCtrl::SetRawValue;
    const bool linked = setRawValue != nullptr && sizeof(MaskDialog) > 0;
    const bool renders = RenderValue(MASK_DECIMAL, "####.##", "1.5").display == "___1.50";
    std::printf("%s\n", static_cast<const char*>(BuildInfo(1).utf8_str()));
    return linked && renders ? 0 : 1;
}
