-- Documents saved before each kept the record of whether its lines' amounts hold their tax
-- (TaxIncl). The record is read once from the document's own evidence when its year is next opened
-- with its company (YearMasterSteps, step "tax included"), in this order:
--   1. the party's amount on its accounts voucher, else its bill-wise item (AgA1.DocAmt), against
--      its net worked out with the lines' tax inside and with it added: the one that matches;
--   2. where neither exists (a deleted bill 207, a voucher lost, a document that posts nothing)
--      or neither reading or both match: a kind only the forms save (the excise trading invoice 2,
--      the cash memo 5) reads with the tax added; the sales window's kinds read by the company's
--      tax pick-up as it stands then (3: inside), which is today's reading.
-- A document none of whose lines carries tax or an admin charge reads the same either way and
-- keeps 0, as do the excise manufacturing invoice (224), purchases and every other kind.
UPDATE SP SET TaxIncl = NULL
WHERE DocId IN (2, 5, 7, 11, 14, 80, 87, 90, 93, 96, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141,
                142, 146, 148, 162, 163, 165, 186, 207, 210)
    AND EXISTS (SELECT 1 FROM SPDet D WHERE D.SpId = SP.SPId
                AND (coalesce(D.Disc2Val, 0) <> 0 OR coalesce(D.InsVal, 0) <> 0));
-- The sales window's orders post nothing: their reading is the setting's.
UPDATE SPOrd SET TaxIncl = NULL
WHERE DocId NOT IN (1, 4)
    AND EXISTS (SELECT 1 FROM SPOrdDet D WHERE D.SpOrdId = SPOrd.SPOrdId AND coalesce(D.Disc2Val, 0) <> 0);
INSERT OR IGNORE INTO MasterStepDue (Name)
SELECT 'tax included'
WHERE EXISTS (SELECT 1 FROM SP WHERE TaxIncl IS NULL) OR EXISTS (SELECT 1 FROM SPOrd WHERE TaxIncl IS NULL);
