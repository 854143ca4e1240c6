-- The entry forms a company may choose per menu (FormList), offered in "Utilities > Entry Form
-- Setting" by the menu's DocType; FormName is what the menu routing opens, compared as written.
-- Shipped content, not user data: every open of the catalogue brings its rows to these (a row
-- already as here is left untouched), so an older file offers the forms of this build.
INSERT INTO FormList (FormListId, FormName, FormUsrName, FormDesc, DocType, DocId) VALUES
    (1, 'frmDC', 'DC (Standard)', 'Delivery challan on the standard sales document form.', 'DLCH', 10),
    (2, 'frmSalesBill', 'Sales Invoice - Classic', 'Cash or credit bill; line discounts, charges in the footer.', 'SALE', 7),
    (3, 'frmSalesRet', 'Sales Return', 'Sales return on the standard sales document form.', 'SLRT', 11),
    (4, 'frmQuatation', 'Quotation', 'Quotation entry.', 'QTN', 77),
    (5, 'frmPI', 'Proforma Invoice', 'Proforma invoice on the standard sales document form.', 'PI', 221),
    (6, 'frmLR', 'Lorry Receipt', 'Lorry receipt on the standard sales document form.', 'LR', 257),
    (7, 'frmPurRet', 'Purchase Return', 'Purchase return on the standard purchase document form.', 'PRRT', 12),
    (8, 'frmRecVchrWP', 'Receipt Voucher', 'Receipt voucher.', 'RCPT', 67),
    (9, 'frmPayVchrWP', 'Payment Voucher', 'Payment voucher.', 'PMNT', 68),
    (10, 'frmCashDep', 'Cash Deposit in Bank', 'Cash deposit in bank.', 'CSDP', 62),
    (11, 'frmCashWi', 'Cash Withdrawal From Bank', 'Cash withdrawal from bank.', 'CSWT', 63),
    (12, 'frmJVWP', 'Journal Voucher', 'Journal voucher.', 'JV', 69),
    (13, 'frmJVDbtWP', 'Debit Note', 'Debit note.', 'DRNT', 70),
    (14, 'frmJVCdtWP', 'Credit Note', 'Credit note.', 'CRNT', 71),
    (15, 'frmSalExMf', 'Sales Invoice - Excise Manufacturing', 'Sales invoice with central excise, for manufacturers.', 'SALEXMF', 224),
    (16, 'frmSalLabour', 'Sales Invoice - Labour Charges', 'Sales invoice of labour charges.', 'SALLAB', 228),
    (17, 'frmPurExMfg', 'Purchase - Excise Manufacturing', 'Purchase with central excise, for manufacturers.', 'PUREXMF', 225),
    (18, 'frmPurLabChr', 'Purchase - Labour Charges', 'Purchase of labour charges.', 'PURLAB', 229),
    (19, 'frmSalNRetNew', 'Sales Invoice (2 in one)', 'Bill and return on one form, with salesman.', 'SALE', 7),
    (20, 'frmPur', 'Purchase (Older form)', 'Purchase bill with the charges in the footer.', 'PURC', 8),
    (21, 'frmPurWJ', 'Purchase with shortage', 'Quantity billed, received and short; valued as received.', 'PURC', 8),
    (22, 'frmSalBilNew', 'Sales Invoice - Standard with settings', 'Sales invoice on the standard sales document form.', 'SALE', 7),
    (23, 'FrmCMPrdTax', 'Cash Memo', 'Cash memo.', 'CASHMEMO', 5),
    (24, 'FrmPurNew', 'Purchase bill - with settings', 'Purchase on the standard purchase document form.', 'PURC', 8),
    (25, 'frmDC171', 'DC (Variant)', 'Delivery challan, variant form.', 'DLCH', 171),
    (26, 'frmPur150', 'Purchase (Supplier Bill No.)', 'Purchase known by the supplier''s bill number.', 'PURC', 150),
    (27, 'frmSalPrdTax', 'Sales Invoice - Tax on every line', 'Cash or credit bill; each line has its own tax.', 'SALE', 7),
    (28, 'frmSalesWm01', 'Sales Invoice - Cash, card or credit', 'Short bill paid in cash, by card or on credit.', 'SALE', 7),
    (29, 'frmSalNRet', 'Sales Invoice (2 in one) - without salesman', 'Bill and return on one form, without salesman.', 'SALE', 7),
    (30, 'frmSalNRetWm', 'Sales Invoice (2 in one) - short form', 'Bill and return on one form, short, cash first.', 'SALE', 7)
ON CONFLICT (FormListId) DO UPDATE SET FormName = excluded.FormName, FormUsrName = excluded.FormUsrName,
    FormDesc = excluded.FormDesc, DocType = excluded.DocType, DocId = excluded.DocId
WHERE FormList.FormName IS NOT excluded.FormName OR FormList.FormUsrName IS NOT excluded.FormUsrName
    OR FormList.FormDesc IS NOT excluded.FormDesc OR FormList.DocType IS NOT excluded.DocType
    OR FormList.DocId IS NOT excluded.DocId;
