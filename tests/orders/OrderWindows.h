// What the family's tests read of any of its windows: the challans' and the quotation's window
// (FrmOrder), or a profile of the one entry window (the orders, the goods received note).
#pragma once

#include "FrmOrder.h"
#include "VariantWindow.h"

inline Entry::DocumentState orderWindowState(QWidget* form)
{
    if (auto* profile = qobject_cast<Entry::VariantWindow*>(form))
        return profile->state();
    return static_cast<FrmOrder*>(form)->state();
}

// The document on screen; 0 none.
inline qint64 orderWindowShown(QWidget* form)
{
    if (auto* profile = qobject_cast<Entry::VariantWindow*>(form))
        return profile->shownId();
    return static_cast<FrmOrder*>(form)->lngTrnId;
}

// The kind (DocId) the window enters.
inline int orderWindowKind(QWidget* form)
{
    if (auto* profile = qobject_cast<Entry::VariantWindow*>(form))
        return profile->profile().docId;
    return static_cast<FrmOrder*>(form)->lngDocId;
}
