-- The customers' text bill layouts (WinText "T") a company may choose for a kind in its document
-- print format setting. Shipped content, not user data: every open of the catalogue brings these
-- rows to what is here, so an older file offers the layouts of this build. FrmtName is the
-- layout's code the print dialogs dispatch on.

INSERT INTO FrmtList (FrmtListId, DocId, FrmtName, FrmtUsrName, FrmtDesc, WinText) VALUES
    (1701, 7, '17', 'Retail Memo 8x6 (RetlQz)', 'Retail memo for a counter customer with the memo stub.', 'T'),
    (1702, 11, '17', 'Retail Memo 8x6 (RetlQz)', 'Sales return as a retail memo.', 'T'),
    (1703, 5, '17', 'Retail Memo 8x6 (RetlQz)', 'Cash memo as a retail memo for a counter customer.', 'T'),
    (1801, 7, '18', 'Pre-printed Bill (Pimra)', 'Number, date, party, items and the amount on pre-printed bill stationery.', 'T'),
    (1802, 11, '18', 'Pre-printed Bill (Pimra)', 'Sales return on pre-printed bill stationery.', 'T'),
    (1901, 7, '19', 'Tax Invoice 8x6 (Tufa)', 'Tax invoice on 8x6 stationery with the VAT declaration.', 'T'),
    (1902, 11, '19', 'Tax Invoice 8x6 (Tufa)', 'Sales return on the 8x6 tax invoice layout.', 'T'),
    (1903, 77, '19', 'Tax Invoice 8x6 (Tufa)', 'Quotation on the 8x6 tax invoice layout.', 'T'),
    (1904, 9, '19', 'Tax Invoice 8x6 (Tufa)', 'Goods received note on the 8x6 tax invoice layout.', 'T'),
    (1905, 10, '19', 'Tax Invoice 8x6 (Tufa)', 'Delivery challan on the 8x6 tax invoice layout.', 'T'),
    (1906, 171, '19', 'Tax Invoice 8x6 (Tufa)', 'Delivery challan on the 8x6 tax invoice layout.', 'T'),
    (2001, 7, '20', 'Tax Invoice 8x6 with litres (Yorvel)', 'Cash or credit tax invoice with litre and discount-rate columns.', 'T'),
    (2002, 11, '20', 'Tax Invoice 8x6 with litres (Yorvel)', 'Sales return on the litre tax invoice layout.', 'T'),
    (2003, 77, '20', 'Tax Invoice 8x6 with litres (Yorvel)', 'Quotation on the litre tax invoice layout.', 'T'),
    (2004, 9, '20', 'Tax Invoice 8x6 with litres (Yorvel)', 'Goods received note on the litre tax invoice layout.', 'T'),
    (2005, 10, '20', 'Tax Invoice 8x6 with litres (Yorvel)', 'Delivery challan on the litre tax invoice layout.', 'T'),
    (2006, 171, '20', 'Tax Invoice 8x6 with litres (Yorvel)', 'Delivery challan on the litre tax invoice layout.', 'T'),
    (3101, 7, '31', 'Bill 8x6 with discount column (Dusko)', 'Cash or credit bill with discount rate and amount on every line.', 'T'),
    (3102, 11, '31', 'Bill 8x6 with discount column (Dusko)', 'Sales return with the discount columns.', 'T'),
    (3103, 10, '31', 'Bill 8x6 with discount column (Dusko)', 'Delivery challan with the order number.', 'T'),
    (3104, 171, '31', 'Bill 8x6 with discount column (Dusko)', 'Delivery challan with the order number.', 'T'),
    (3401, 7, '34', 'Tax Invoice (Kelomir, plain)', 'Sales invoice in the 34 variant.', 'T'),
    (3402, 11, '34', 'Tax Invoice (Kelomir, plain)', 'Sales return in the 34 variant.', 'T'),
    (3701, 7, '37', 'Tax Invoice (Kelomir, scheme and VAT summary)', 'Sales invoice in the 37 variant.', 'T'),
    (3702, 11, '37', 'Tax Invoice (Kelomir, scheme and VAT summary)', 'Sales return in the 37 variant.', 'T'),
    (3801, 7, '38', 'Tax Invoice (Kelomir, untitled)', 'Sales invoice in the 38 variant.', 'T'),
    (3802, 11, '38', 'Tax Invoice (Kelomir, untitled)', 'Sales return in the 38 variant.', 'T'),
    (3901, 7, '39', 'Tax Invoice (Kelomir, scheme)', 'Sales invoice in the 39 variant.', 'T'),
    (3902, 11, '39', 'Tax Invoice (Kelomir, scheme)', 'Sales return in the 39 variant.', 'T'),
    (4001, 7, '40', 'Tax Invoice (Kelomir, compact)', 'Sales invoice on short stationery.', 'T'),
    (4002, 11, '40', 'Tax Invoice (Kelomir, compact)', 'Sales return on short stationery.', 'T'),
    (4101, 7, '41', 'Tax Invoice (Kelomir, all VAT classes)', 'Sales invoice in the 41 variant.', 'T'),
    (4102, 11, '41', 'Tax Invoice (Kelomir, all VAT classes)', 'Sales return in the 41 variant.', 'T'),
    (4701, 7, '47', 'Tax Invoice (Kelomir, MRP)', 'Sales invoice in the 47 variant.', 'T'),
    (4702, 11, '47', 'Tax Invoice (Kelomir, MRP)', 'Sales return in the 47 variant.', 'T'),
    (4801, 7, '48', 'Bill form 8x6 with discount column (Dusko)', 'The values alone at the places of a pre-printed bill form.', 'T'),
    (4802, 11, '48', 'Bill form 8x6 with discount column (Dusko)', 'Sales return on the pre-printed bill form.', 'T'),
    (4803, 10, '48', 'Bill form 8x6 with discount column (Dusko)', 'Delivery challan with the order number.', 'T'),
    (4804, 171, '48', 'Bill form 8x6 with discount column (Dusko)', 'Delivery challan with the order number.', 'T'),
    (5201, 7, '52', 'Tax Invoice (Kelomir, wide names)', 'Sales invoice in the 52 variant.', 'T'),
    (5202, 11, '52', 'Tax Invoice (Kelomir, wide names)', 'Sales return in the 52 variant.', 'T')
ON CONFLICT (FrmtListId) DO UPDATE SET DocId = excluded.DocId, FrmtName = excluded.FrmtName,
    FrmtUsrName = excluded.FrmtUsrName, FrmtDesc = excluded.FrmtDesc, WinText = excluded.WinText
WHERE FrmtList.DocId IS NOT excluded.DocId OR FrmtList.FrmtName IS NOT excluded.FrmtName
    OR FrmtList.FrmtUsrName IS NOT excluded.FrmtUsrName OR FrmtList.FrmtDesc IS NOT excluded.FrmtDesc
    OR FrmtList.WinText IS NOT excluded.WinText;
