// What the family's tests read of any of its windows: every form of the family is a profile of the
// one entry window.
#pragma once

#include "VariantWindow.h"

inline Entry::DocumentState orderWindowState(QWidget* form)
{
    return static_cast<Entry::VariantWindow*>(form)->state();
}

// The document on screen; 0 none.
inline qint64 orderWindowShown(QWidget* form)
{
    return static_cast<Entry::VariantWindow*>(form)->shownId();
}

// The kind (DocId) the window enters.
inline int orderWindowKind(QWidget* form)
{
    return static_cast<Entry::VariantWindow*>(form)->profile().docId;
}
