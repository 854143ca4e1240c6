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
