// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef TESTS_QTDIFF_ORACLELINE_H
#define TESTS_QTDIFF_ORACLELINE_H

// The lines between qtdiff_tests and Qt's oracle: tab-separated fields of
// UTF-8, a backslash, a tab and a line feed escaped as "\\", "\t" and "\n".
// Written with the standard library alone: the oracle is built against Qt.

#include <string>
#include <vector>

inline std::string EscapeField(const std::string& utf8)
{
    std::string out;
    for (const char c : utf8)
    {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

inline std::string UnescapeField(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i)
    {
        if (field[i] == '\\' && i + 1 < field.size())
        {
            const char next = field[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        }
        else
            out += field[i];
    }
    return out;
}

inline std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (const char c : line)
    {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

#endif
