// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "faultwatch.h"

#include <wx/debug.h>
#include <wx/log.h>

#ifdef __WXGTK__
#include <glib.h>
#endif
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{

int g_faultsOutsideTests = 0;

void Fault(const std::string& what, const char* file = nullptr, int line = 0)
{
    if (::testing::UnitTest::GetInstance()->current_test_info())
    {
        if (file)
            ADD_FAILURE_AT(file, line) << what;
        else
            ADD_FAILURE() << what;
        return;
    }
    ++g_faultsOutsideTests;
    std::fprintf(stderr, "fault outside any test: %s\n", what.c_str());
}

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    const std::string path(file.utf8_str());
    Fault("wx assertion " + std::string(cond.utf8_str()) + " failed in " +
              std::string(func.utf8_str()) + "(): " + std::string(msg.utf8_str()),
          path.c_str(), line);
}

// Errors and warnings are what a program would show its user in a message box.
class FailOnLogMessage : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        const std::string text(message.utf8_str());
        if (level <= wxLOG_Warning)
            Fault(std::string(level == wxLOG_Warning ? "wx log warning: " : "wx log error: ") + text);
        else
            std::fprintf(stderr, "wx log: %s\n", text.c_str());
    }
};

#ifdef __WXGTK__
const char* FieldValue(const GLogField* fields, gsize count, const char* key)
{
    for (gsize i = 0; i < count; ++i)
        if (std::strcmp(fields[i].key, key) == 0 && fields[i].length < 0)
            return static_cast<const char*>(fields[i].value);
    return "";
}

// Every GLib-based library logs through this writer; its message still goes to standard error.
GLogWriterOutput FailOnGLibWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                                   gpointer data)
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
        Fault(std::string(FieldValue(fields, count, "GLIB_DOMAIN")) +
              (level & G_LOG_LEVEL_WARNING ? "-WARNING: " : "-CRITICAL: ") +
              FieldValue(fields, count, "MESSAGE"));
    return g_log_writer_default(level, fields, count, data);
}
#endif

} // namespace

void WatchToolkitFaults()
{
    wxSetAssertHandler(FailOnAssert);
    // The toolkit's start-up puts a log target of its own: call again after it.
    // The toolkit owns the target and deletes it at shut-down.
    delete wxLog::SetActiveTarget(new FailOnLogMessage); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
#ifdef __WXGTK__
    static bool writerSet = false; // GLib takes its writer only once
    if (!writerSet)
        g_log_set_writer_func(FailOnGLibWarning, nullptr, nullptr);
    writerSet = true;
#endif
}

int RunTestsWatchingFaults()
{
    const int result = RUN_ALL_TESTS();
    return result != 0 || g_faultsOutsideTests != 0 ? 1 : 0;
}

bool IsFaultReport(const char* line)
{
    static const char* const marks[] = {"-CRITICAL **", "-WARNING **", "-ERROR **",
                                        "): assert ", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                        "runtime error:"};
    for (const char* mark : marks)
        if (std::strstr(line, mark))
            return true;
    return false;
}
