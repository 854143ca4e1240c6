-- The shipped catalogue: the entry menus a company may route to a form of its choice, the forms
-- offered per kind of document, and the print formats per document kind. The document kinds are
-- in 30-doc-kinds.sql, which every open brings up to date.

-- The entry menus whose form the company chooses (ProdId 6 rows are offered). DocType selects
-- the FormList rows a menu offers.
INSERT INTO MenuList (MenuListId, MenuName, MenuUsrName, DocType, ProdId) VALUES
    (2, 'mnuSales1', 'Sales Invoice', 'SALE', 6),
    (3, 'mnuSalRet1', 'Sales Return', 'SLRT', 6),
    (4, 'mnuPI1', 'Proforma Invoice', 'PI', 6),
    (5, 'mnuSalEXMf1', 'Sales Invoice Excise Mfg', 'SALEXMF', 6),
    (6, 'mnuDC1', 'Delivery Challan', 'DLCH', 6),
    (7, 'mnuLR1', 'Lorry Receipt', 'LR', 6),
    (8, 'mnuPurch1', 'Purchase', 'PURC', 6),
    (9, 'mnuPurRet1', 'Purchase Return', 'PRRT', 6),
    (10, 'mnuPurExMfg1', 'Purchase Excise Mfg', 'PUREXMF', 6),
    (11, 'mnuSalLab1', 'Sales Invoice Labour Charges', 'SALLAB', 6),
    (12, 'mnuPurLabchr1', 'Purchase Labour Charges', 'PURLAB', 6);

-- Entry forms per kind of document; FormName is what the menu routing opens.
INSERT INTO FormList (FormListId, FormName, FormUsrName, FormDesc, DocType, DocId) VALUES
    (1, 'frmDC', 'DC (Standard)', 'Delivery challan on the standard sales document form.', 'DLCH', 10),
    (2, 'frmSalesBill', 'Sales Invoice', 'Sales bill, older form.', 'SALEOLD', 7),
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
    (19, 'frmSalNRetNew', 'Sales Invoice (2 in one)', 'Sales invoice and sales return on one form.', 'SALE', 7),
    (20, 'frmPur', 'Purchase (Older form)', 'Purchase, older form.', 'PURC', 8),
    (21, 'frmPurWJ', 'Purchase with shortage', 'Purchase with shortage of quantity.', 'PURC', 8),
    (22, 'frmSalBilNew', 'Sales Invoice - Standard with settings', 'Sales invoice on the standard sales document form.', 'SALE', 7),
    (23, 'FrmCMPrdTax', 'Cash Memo', 'Cash memo.', 'CASHMEMO', 5),
    (24, 'FrmPurNew', 'Purchase bill - with settings', 'Purchase on the standard purchase document form.', 'PURC', 8),
    (25, 'frmDC171', 'DC (Variant)', 'Delivery challan, variant form.', 'DLCH', 171),
    (26, 'frmPur150', 'Purchase (Supplier Bill No.)', 'Purchase keyed by the supplier''s bill number.', 'PURC', 150);

-- Report templates per document kind (W); text layouts (T) come with the text printing.
INSERT INTO FrmtList (FrmtListId, DocId, FrmtName, FrmtUsrName, FrmtDesc, WinText) VALUES
    (1, 10, 'RptDCBill.rpt', 'Delivery Challan', 'Delivery challan, standard.', 'W'),
    (3, 11, 'RptSlsRetBill.rpt', 'Sales Return', 'Sales return, standard.', 'W'),
    (4, 77, 'RptQuatationSR.rpt', 'Quotation', 'Quotation, standard.', 'W'),
    (37, 12, 'RptPurBill.rpt', 'Purchase Return', 'Purchase return, standard.', 'W'),
    (71, 67, 'RptRctVchrWP.rpt', 'Receipt Voucher', 'Receipt voucher.', 'W'),
    (72, 68, 'RptPayVchrWP.rpt', 'Payment Voucher', 'Payment voucher.', 'W'),
    (73, 69, 'RptJVWP.rpt', 'Journal Voucher', 'Journal voucher.', 'W'),
    (74, 70, 'RptDrNoteWP.rpt', 'Debit Note', 'Debit note.', 'W'),
    (75, 71, 'RptCrNoteWP.rpt', 'Credit Note', 'Credit note.', 'W'),
    (76, 62, 'RptCashDep.rpt', 'Cash Deposit', 'Cash deposit in bank.', 'W'),
    (95, 7, 'RptSALStdVatPrd.rpt', 'Sales Invoice - VAT product wise', 'Sales invoice with VAT per product.', 'W'),
    (100, 63, 'RptCashWi.rpt', 'Cash Withdrawal', 'Cash withdrawal from bank.', 'W'),
    (101, 5, 'RptSLStdVatPrd8X6.rpt', 'Cash Memo 8 x 6', 'Cash memo on 8 x 6 inch stationery.', 'W'),
    (136, 8, 'RptQuatationSR.rpt', 'Purchase', 'Purchase, standard.', 'W');
