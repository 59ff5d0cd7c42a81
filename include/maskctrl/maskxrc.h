// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKXRC_H
#define MASKCTRL_MASKXRC_H

/// @file
/// The XRC handler of MaskTextCtrl, in a library of its own (maskctrl_xrc), so
/// that the control itself needs none of the toolkit's XRC and XML. Declared
/// where the toolkit has XRC (wxUSE_XRC).

#include <wx/xrc/xmlres.h>

#include "maskctrl/maskctrldef.h"

#if wxUSE_XRC

/// @def MASKCTRL_XRC_API
/// Marks what the XRC handler's library exports: MASKCTRL_API, but for a
/// Windows DLL, which exports its own names and imports the control's.
#if defined(_WIN32) && defined(MASKCTRL_SHARED)
#if defined(MASKCTRL_XRC_BUILDING)
#define MASKCTRL_XRC_API __declspec(dllexport)
#else
#define MASKCTRL_XRC_API __declspec(dllimport)
#endif
#else
#define MASKCTRL_XRC_API MASKCTRL_API
#endif

/// Places masked fields from XRC files:
///
/// @snippet amount.xrc amount
///
/// with the usual window properties (size, pos, tooltip, enabled, font, ...)
/// and the text-control styles. The mask and the value are taken as they
/// stand: their "_" is no mnemonic, and nothing in them is translated.
/// XRC's "subclass" attribute is not supported.
class MASKCTRL_XRC_API MaskTextCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    /// A handler that knows the window and text-control styles.
    MaskTextCtrlXmlHandler();
    /// Creates the MaskTextCtrl the current node describes.
    wxObject* DoCreateResource() override;
    /// Whether the node is an object of class MaskTextCtrl.
    bool CanHandle(wxXmlNode* node) override;

private:
    MASKCTRL_LOCAL int GetKind();
    wxDECLARE_DYNAMIC_CLASS(MaskTextCtrlXmlHandler);
};

/// Adds the MaskTextCtrl handler to the toolkit's XRC resources
/// (wxXmlResource::Get()); call it once, before loading.
MASKCTRL_XRC_API void RegisterMaskXrcHandler();

#endif // wxUSE_XRC

#endif
