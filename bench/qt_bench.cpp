// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Qt 5's masked line edit against its plain one, measured as gui_bench
// measures the control: real keys through the X server (XTest) to a shown
// window on the xcb platform, the caret not blinking, each key timed from its
// press to the event loop idle with the field painted after its last change
// and the X server done with the drawing, the pause of a person between keys,
// the sides in turn (ABBA), medians. The masked field is the amount field's
// closest Qt equivalent, the input mask "000000.00€" (a digit or a blank in
// each slot) with "_" shown for a blank.
#include "bench/keytiming.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QWidget>
#include <QX11Info>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

const int PAUSE_MS = 20;

struct Field
{
    QLineEdit* edit = nullptr;
    FieldWatch watch;
};

Field g_masked;
Field g_plain;
QPushButton* g_park = nullptr;
KeyOptions g_options;

// Sees the fields' keys before they handle them, and their paints.
class Watcher : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        Field* field = object == g_masked.edit ? &g_masked
                       : object == g_plain.edit ? &g_plain
                                                : nullptr;
        if (field)
        {
            switch (event->type())
            {
                case QEvent::KeyPress: ++field->watch.presses; break;
                case QEvent::KeyRelease: ++field->watch.releases; break;
                case QEvent::Paint:
                    // The paint follows at once, in this event's delivery.
                    field->watch.drawnChanges = field->watch.changes;
                    ++field->watch.draws;
                    break;
                default: break;
            }
        }
        return QObject::eventFilter(object, event);
    }
};

class QtLoop : public KeyLoop
{
public:
    void Iterate() override { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }
    void RoundTrip() override
    {
        xcb_connection_t* connection = QX11Info::connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
};

QtLoop g_loop;
// The keyboard, open while the benchmark runs.
std::unique_ptr<Person> g_person;

struct Case
{
    QString before;
    int caret;
    KeySymbol key;
    QString after;
    int caretAfter;
};

bool Prepare(Field& field, const Case& c)
{
    g_park->setFocus();
    field.edit->setFocus();
    if (field.edit->inputMask().isEmpty())
        field.edit->setText(c.before);
    else
    {
        // setText of a masked line edit skips blanks and fills the first
        // slots: the digits go in from the first of them, as typed.
        field.edit->setText(QString());
        const int first = static_cast<int>(
            std::find_if(c.before.begin(), c.before.end(), [](QChar ch) { return ch.isDigit(); }) -
            c.before.begin());
        field.edit->setCursorPosition(first);
        field.edit->insert(c.before.mid(first));
    }
    field.edit->setCursorPosition(c.caret);
    if (!WaitQuiet(g_loop, field.watch, PAUSE_MS))
        return false;
    if (!field.edit->hasFocus() || field.edit->displayText() != c.before ||
        field.edit->cursorPosition() != c.caret)
    {
        std::fprintf(stderr, "the field shows \"%s\" at %d%s, not \"%s\" at %d\n",
                     field.edit->displayText().toStdString().c_str(), field.edit->cursorPosition(),
                     field.edit->hasFocus() ? "" : " without the focus",
                     c.before.toStdString().c_str(), c.caret);
        return false;
    }
    return true;
}

double Measure(Field& field, const Case& c)
{
    const double seconds = TimeKey(*g_person, c.key, g_loop, field.watch);
    if (seconds < 0)
        return seconds;
    if (field.edit->displayText() != c.after || field.edit->cursorPosition() != c.caretAfter)
    {
        std::fprintf(stderr, "the key left \"%s\" at %d, not \"%s\" at %d\n",
                     field.edit->displayText().toStdString().c_str(), field.edit->cursorPosition(),
                     c.after.toStdString().c_str(), c.caretAfter);
        return -1;
    }
    return seconds;
}

Side MakeSide(const std::string& name, Field& field, const Case& c)
{
    Side side;
    side.name = name;
    side.watch = &field.watch;
    side.prepare = [&field, c] { return Prepare(field, c); };
    side.measure = [&field, c] { return Measure(field, c); };
    return side;
}

Case PlainCase(const Case& c)
{
    return Case{c.before, c.caret, c.key, c.before.left(c.caret) + "5" + c.before.mid(c.caret),
                c.caret + 1};
}

bool Run(const std::string& name, const std::string& what, std::vector<Side> sides)
{
    if (LeftOut(g_options, name))
        return true;
    if (!KeepChosenSide(g_options, name, sides))
        return false;
    return Compare(name, what, sides,
                   {{"masked", "floor", ""},
                    {"floor-again", "floor", "(the floor against itself)"}},
                   g_options.rounds, g_options.warmup);
}

bool RunAll()
{
    // Qt's masked field overwrites the character at the caret, as the control
    // does, and puts the caret on the next slot, past the point.
    const Case empty{QString::fromUtf8("______.__€"), 0, XK_5, QString::fromUtf8("5_____.__€"), 1};
    const Case filled{QString::fromUtf8("_____3.00€"), 5, XK_5, QString::fromUtf8("_____5.00€"),
                      7};
    return Run("qt_keystroke_empty",
               "Qt: a \"5\" typed over the empty slot at 0 of a QLineEdit with the input mask "
               "\"000000.00€;_\" / the same key in a plain QLineEdit with the same text",
               {MakeSide("masked", g_masked, empty), MakeSide("floor", g_plain, PlainCase(empty)),
                MakeSide("floor-again", g_plain, PlainCase(empty))}) &&
           Run("qt_keystroke_filled",
               "Qt: a \"5\" typed over the \"3\" in \"_____3.00€\" (caret 5) / the same key in "
               "the plain QLineEdit with the same text",
               {MakeSide("masked", g_masked, filled), MakeSide("floor", g_plain, PlainCase(filled)),
                MakeSide("floor-again", g_plain, PlainCase(filled))});
}

void WatchChanges(Field& field)
{
    QObject::connect(field.edit, &QLineEdit::textChanged, [&field] { ++field.watch.changes; });
    QObject::connect(field.edit, &QLineEdit::cursorPositionChanged,
                     [&field] { ++field.watch.changes; });
    QObject::connect(field.edit, &QLineEdit::selectionChanged, [&field] { ++field.watch.changes; });
}

bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    for (int i = 0; i < ms && !condition(); ++i)
    {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return condition();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args = ReadKeyOptions(argc, argv, g_options);
    int count = static_cast<int>(args.size()) - 1;
    // The same X display as GTK's, without GL and without an input method.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    unsetenv("QT_IM_MODULE");

    QApplication app(count, args.data());
    QApplication::setCursorFlashTime(0); // no blinking caret
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    const char* dispatcher = QAbstractEventDispatcher::instance()->metaObject()->className();
    if (!std::strstr(dispatcher, "Glib"))
    {
        std::fprintf(stderr, "Qt's event loop is %s, not GLib's: the idle loop cannot be seen\n",
                     dispatcher);
        return 1;
    }
    g_person = std::make_unique<Person>();
    if (!g_person->Ok())
        return 1;

    // The font and size of the demo's amount field.
    QFont font("Courier New");
    font.setPointSize(10);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle("Qt line edits");
    auto* row = new QHBoxLayout(&window);
    g_park = new QPushButton("Park", &window);
    g_masked.edit = new QLineEdit(&window);
    g_masked.edit->setInputMask(QString::fromUtf8("000000.00€;_"));
    g_plain.edit = new QLineEdit(&window);
    row->addWidget(g_park);
    row->addWidget(g_masked.edit);
    row->addWidget(g_plain.edit);
    for (QLineEdit* edit : {g_masked.edit, g_plain.edit})
        edit->setFixedSize(107, 39);
    Watcher watcher;
    g_masked.edit->installEventFilter(&watcher);
    g_plain.edit->installEventFilter(&watcher);
    WatchChanges(g_masked);
    WatchChanges(g_plain);

    window.show();
    window.activateWindow();
    if (!WaitFor([&] { return window.isActiveWindow(); }))
    {
        std::fprintf(stderr, "The window was never active.\n");
        return 1;
    }
    WaitFor([] { return false; }, 200); // let it settle
    std::printf("Qt %s on %s, the fields %dx%d and %dx%d, \"%s\" and \"%s\"\n", qVersion(),
                QGuiApplication::platformName().toStdString().c_str(), g_masked.edit->width(),
                g_masked.edit->height(), g_plain.edit->width(), g_plain.edit->height(),
                g_masked.edit->font().toString().toStdString().c_str(),
                g_plain.edit->font().toString().toStdString().c_str());
    if (g_masked.edit->size() != g_plain.edit->size() ||
        g_masked.edit->font() != g_plain.edit->font() ||
        g_masked.edit->alignment() != g_plain.edit->alignment())
    {
        std::fprintf(stderr, "The plain field differs from the masked one.\n");
        return 1;
    }
    std::printf("%d keys a side after %d unrecorded rounds, %d ms between keys\n", g_options.rounds,
                g_options.warmup, PAUSE_MS);
    return RunAll() ? 0 : 1;
}
