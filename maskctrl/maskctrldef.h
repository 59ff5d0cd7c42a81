#ifndef MASKCTRL_MASKCTRLDEF_H
#define MASKCTRL_MASKCTRLDEF_H

// MASKCTRL_API marks what the library exports. A shared build defines
// MASKCTRL_SHARED for itself and for its users, and MASKCTRL_BUILDING while
// the library itself is compiled; a static build defines neither.
#if defined(MASKCTRL_SHARED)
#if defined(_WIN32)
#if defined(MASKCTRL_BUILDING)
#define MASKCTRL_API __declspec(dllexport)
#else
#define MASKCTRL_API __declspec(dllimport)
#endif
#else
#define MASKCTRL_API __attribute__((visibility("default")))
#endif
#else
#define MASKCTRL_API
#endif

#endif
