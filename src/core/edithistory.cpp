// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#include "core/edithistory.h"

#include <algorithm>

namespace maskctrl
{

// Undo and Redo move one index, m_done, through a single vector and hand out the step it passes;
// Record cuts off everything beyond it before appending.
EditHistory::EditHistory(size_t limit) : m_limit(std::max<size_t>(limit, 1))
{
}

void EditHistory::Clear()
{
    m_steps.clear();
    m_done = 0;
}

void EditHistory::Record(const EditStep& step)
{
    if (step.before == step.after)
        return;
    m_steps.resize(m_done);
    // A full vector has a first step to erase because the limit is at least 1.
    if (m_steps.size() == m_limit)
        m_steps.erase(m_steps.begin());
    m_steps.push_back(step);
    m_done = m_steps.size();
}

bool EditHistory::CanUndo() const
{
    return m_done > 0;
}

bool EditHistory::CanRedo() const
{
    return m_done < m_steps.size();
}

bool EditHistory::Undo(wxString& text, long& caret)
{
    if (!CanUndo())
        return false;
    // With m_done at 3 this takes step 2, the same one Redo's post-increment then picks.
    const EditStep& step = m_steps[--m_done];
    text = step.before;
    caret = step.caretBefore;
    return true;
}

bool EditHistory::Redo(wxString& text, long& caret)
{
    if (!CanRedo())
        return false;
    const EditStep& step = m_steps[m_done++];
    text = step.after;
    caret = step.caretAfter;
    return true;
}

} // namespace maskctrl
