#include "guitest.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include <cstdio>

void Pump(int ms)
{
    wxStopWatch clock;
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(2);
    } while (clock.Time() < ms);
}

void Settle()
{
    // XSync returns once the server has handled our requests; the events they
    // caused are queued before its reply, and the toolkit then dispatches them.
    for (int round = 0; round < 3; ++round)
    {
        XSync(wxGetX11Display(), False);
        wxYield();
        wxTheApp->ProcessPendingEvents();
    }
    Pump(10);
}

void Key(int keyCode, int modifiers)
{
    wxUIActionSimulator().Char(keyCode, modifiers);
    Settle();
}

void Type(const char* text)
{
    wxUIActionSimulator().Text(text);
    Settle();
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch clock;
    while (!condition())
    {
        if (clock.Time() > timeoutMs)
            return false;
        Pump(5);
    }
    return true;
}

bool FocusOn(wxWindow* window)
{
    wxTopLevelWindow* top = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    top->Raise();
    window->SetFocus();
    return WaitUntil([&] { return wxWindow::FindFocus() == window && top->IsActive(); });
}

void DemoTest::SetUp()
{
    m_dialog = new DemoDialog;
    m_dialog->Show(true);
    ASSERT_TRUE(WaitUntil([this] { return m_dialog->IsShownOnScreen(); }));
}

void DemoTest::TearDown()
{
    if (m_dialog)
        m_dialog->Destroy();
    Pump(20);
}

// Starts the toolkit as a GUI application on the display it is given; listing
// the tests needs no display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The toolkit could not start: is DISPLAY set?\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
