// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
// Qt 5's QLineEdit as the oracle of input masks: reads cases from stdin, one a
// line, and prints what the line edit shows for each, one line per case.
//
// A case is tab-separated fields, each escaped ("\\" "\t" "\n" for a
// backslash, a tab and a line feed; all else UTF-8 as it is):
//   set<TAB>mask<TAB>text    setInputMask(mask); setText(text)
//   type<TAB>mask<TAB>keys   setInputMask(mask) on a new line edit (the caret on
//                            its first slot); keys typed
//                            one by one as key presses
// The answer: displayText<TAB>text<TAB>hasAcceptableInput (0 or 1)<TAB>cursor,
// escaped alike. A typed case is typed twice, through QTest::keyClicks and
// through QKeyEvents sent with the character's text; when they disagree the
// answer is "keys-differ<TAB>..." with both.
// Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QtTest/QTest>

#include "oracleline.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string Escape(const QString& text)
{
    return EscapeField(text.toStdString());
}

std::string Answer(const QLineEdit& edit)
{
    return Escape(edit.displayText()) + '\t' + Escape(edit.text()) + '\t' +
           (edit.hasAcceptableInput() ? '1' : '0') + '\t' + std::to_string(edit.cursorPosition());
}

// A fresh line edit with the mask, its text empty: setInputMask leaves the
// caret on the first slot (home() would put it on a literal at position 0).
std::unique_ptr<QLineEdit> Emptied(const QString& mask)
{
    auto edit = std::make_unique<QLineEdit>();
    edit->setInputMask(mask);
    return edit;
}

std::string Typed(const QString& mask, const QString& keys)
{
    auto byTest = Emptied(mask);
    QTest::keyClicks(byTest.get(), keys);
    auto byEvent = Emptied(mask);
    for (const QChar c : keys)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(byEvent.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(byEvent.get(), &release);
    }
    const std::string answer = Answer(*byTest);
    const std::string other = Answer(*byEvent);
    return answer == other ? answer : "keys-differ\t" + answer + '\t' + other;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string line;
    while (std::getline(std::cin, line))
    {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() != 3)
        {
            std::cout << "bad-case\n";
            continue;
        }
        const QString mask = QString::fromStdString(UnescapeField(fields[1]));
        const QString value = QString::fromStdString(UnescapeField(fields[2]));
        if (fields[0] == "set")
        {
            QLineEdit edit;
            edit.setInputMask(mask);
            edit.setText(value);
            std::cout << Answer(edit) << '\n';
        }
        else if (fields[0] == "type")
            std::cout << Typed(mask, value) << '\n';
        else
            std::cout << "bad-case\n";
    }
    return 0;
}
