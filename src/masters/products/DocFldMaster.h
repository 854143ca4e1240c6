// Extra fields of document headers (SPFldMst) and of vouchers (File1FldMst), per document kind,
// as a small master with a document chooser: the list window frmF1FldMst and its dialog
// frmF1FldEnt.
#pragma once

#include "MasterListStore.h"
#include "MasterListWindow.h"

namespace DocFldMaster {

// The documents offered for the opener's intDecide: 2 the purchase voucher (8); 1 the receipt
// voucher (67) and the sales invoice with product numbers (87); 3 the enquiry master (1); any
// other value none.
QList<QPair<QString, int>> documents(int intDecide);

// "1" voucher fields (File1FldMst) for DocId 67, else "2" header fields (SPFldMst).
QString fieldType(int docId);

// The fields of one document kind; a field may not go while a year's document holds a value for it.
MasterListStore::Table table(int docId);
MasterListDefinition listDefinition(int intDecide);

} // namespace DocFldMaster
