// SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
#ifndef MASKCTRL_EDITHISTORY_H
#define MASKCTRL_EDITHISTORY_H

#include <wx/string.h>

#include "maskctrl/maskctrldef.h"

#include <cstddef>
#include <vector>

namespace maskctrl
{

/// @file
/// The undo and redo history of a field, kept without a window.

/// One edit: the text and caret before it and after it.
struct EditStep
{
    wxString before;       ///< the text before the edit
    long caretBefore = 0;  ///< the caret before the edit
    wxString after;        ///< the text after the edit
    long caretAfter = 0;   ///< the caret after the edit
};

/// The edits of a field, one step each, to be undone and redone in order. A
/// new step drops the steps that were undone; beyond the limit the oldest go.
/// Since every step is a text the field showed, each undo or redo gives back a
/// text in its mask's shape.
class EditHistory
{
public:
    /// A history that keeps at most limit steps (at least one).
    explicit EditHistory(size_t limit = 100);

    /// Forgets every step.
    void Clear();

    /// Records an edit; one that left the text as it was is no step.
    void Record(const EditStep& step);

    /// Whether there is a step to undo.
    bool CanUndo() const;
    /// Whether there is an undone step to redo.
    bool CanRedo() const;

    /// Steps back: text and caret become what they were before the last edit.
    /// False, with both untouched, when there is nothing to undo.
    bool Undo(wxString& text, long& caret);
    /// Steps forward again: text and caret become what they were after the
    /// edit undone last. False, with both untouched, when there is nothing to redo.
    bool Redo(wxString& text, long& caret);

    /// The number of steps kept, undone ones included.
    size_t GetCount() const { return m_steps.size(); }

private:
    std::vector<EditStep> m_steps;
    size_t m_done = 0;  // steps [0, m_done) are done, the rest undone
    size_t m_limit;
};

} // namespace maskctrl

#endif
