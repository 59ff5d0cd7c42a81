// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_MASKCTRLDEF_H
#define MASKCTRL_MASKCTRLDEF_H

/// @file
/// The export macro of the library's public classes and functions.

/// @def MASKCTRL_API
/// Marks what the library exports. With GCC and clang outside Windows it is
/// default visibility whether the library is shared or static (harmless in a
/// static one, so one set of headers and one pkg-config file serve an install
/// holding both kinds). On Windows a DLL's users define MASKCTRL_SHARED (the
/// CMake target does), and the DLL itself also MASKCTRL_BUILDING.
#if defined(_WIN32)
#if !defined(MASKCTRL_SHARED)
#define MASKCTRL_API
#elif defined(MASKCTRL_BUILDING)
#define MASKCTRL_API __declspec(dllexport)
#else
#define MASKCTRL_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define MASKCTRL_API __attribute__((visibility("default")))
#else
#define MASKCTRL_API
#endif

/// @def MASKCTRL_LOCAL
/// Keeps a member of an exported class out of the shared library's interface
/// (its private functions), where the platform can (ELF).
#if defined(__GNUC__) && !defined(_WIN32)
#define MASKCTRL_LOCAL __attribute__((visibility("hidden")))
#else
#define MASKCTRL_LOCAL
#endif

/// @def MASKCTRL_CATALOG
/// The gettext catalog of the library's own words (the screen readers' words,
/// the validator's messages), installed as `share/locale/<language>/LC_MESSAGES/maskctrl.mo`.
/// An application adds it as it adds its own, to the wxTranslations it has
/// set (wxTranslations::Get() is null until a wxLocale or the application
/// sets one): `wxTranslations::Get()->AddCatalog(MASKCTRL_CATALOG)`.
#define MASKCTRL_CATALOG "maskctrl"

#endif
