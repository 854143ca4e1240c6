// The window's side of a sales save: the checks with their boxes and the cursor placed, the
// credit-limit question (and the edit/delete password when the company asks for it), the party's
// bill-wise settlement in its dialog, the save itself and its refusal shown after the rollback.
// The window hands over its document value and resets itself when the result says Saved.
#pragma once

#include "SalesSave.h"
#include "SalesSaveStore.h"

class QWidget;
namespace Documents {
struct ItemFooter;
}

namespace SalesSaveRun {

// The footer record of the window as the save stores it (a lorry receipt's consignment charges in
// the header columns that hold them).
SalesSave::Footer footerFrom(const Documents::ItemFooter& footer, bool lorryReceipt);

// The open company's files and the running user, from the program's state.
SalesSave::Context currentContext();
SalesSaveStore::Connections currentConnections();

// Checks, asks and saves; every message is shown here, the focus placed on a refusal's control
// inside window. doc is whole, its lines' quantity break-up read; kind is the window's kind of the
// document, built with its settings when it opened. The result's outcome is Saved when the
// document was written.
SalesSaveStore::Result run(QWidget* window, SalesSave::Document& doc, const Entry::DocumentKind& kind);

} // namespace SalesSaveRun
