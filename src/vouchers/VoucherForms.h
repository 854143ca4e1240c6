// The voucher windows the main window can open by form name: the receipt (frmRecVchrWP) and the
// payment (frmPayVchrWP), one frame over two kinds. main() calls registerForms() once.
#pragma once

namespace VoucherForms {

void registerForms();

} // namespace VoucherForms
