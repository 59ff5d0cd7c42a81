// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// A frame placed from an XRC resource, its masked field described there with
// its kind, mask and value; the XRC handler (maskctrl/maskxrc.h) creates it.
// Once the frame is up, it writes what the field shows to standard output,
// for a script to read.
#include <wx/wx.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "maskctrl/masktextctrl.h"
#include "maskctrl/maskxrc.h"
#include "maskctrl/version.h"

#include <cstdio>

// An application keeps it in a .xrc file of its own; here it is inline, so
// that the example is one file.
static const char* const RESOURCE = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxFrame" name="form">
    <title>Form from XRC</title>
    <object class="wxPanel">
      <object class="wxBoxSizer">
        <orient>wxVERTICAL</orient>
        <object class="sizeritem">
          <flag>wxALL</flag>
          <border>10</border>
          <object class="MaskTextCtrl" name="date">
            <kind>MASK_DIGIT_TEXT</kind>
            <mask>####-##-##</mask>
            <value>20091224</value>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>)";

class XrcFormApp : public wxApp
{
public:
    bool OnInit() override
    {
        RegisterMaskXrcHandler();
        wxXmlResource::Get()->InitAllHandlers();
        wxStringInputStream input(wxString::FromUTF8(RESOURCE));
        auto* document = new wxXmlDocument(input);
        if (!document->IsOk() || !wxXmlResource::Get()->LoadDocument(document, "form.xrc"))
            return false;
        wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, "form");
        if (frame == nullptr)
            return false;
        frame->Fit();
        frame->Show();
        CallAfter([frame] {
            auto* date = XRCCTRL(*frame, "date", MaskTextCtrl);
            std::printf("MaskCtrl %s\ndate field: %s\n", MASKCTRL_VERSION_STRING,
                        static_cast<const char*>(date->GetValue().utf8_str()));
            std::fflush(stdout);
        });
        return true;
    }
};

wxIMPLEMENT_APP(XrcFormApp);
