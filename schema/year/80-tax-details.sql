-- The column choice of the standard tax summary: one row of flags for the company and year, 1
-- shows the column, any other value hides it. The table has no key; the column options dialog
-- replaces the whole row. A year file that gets the table starts with every column shown.
CREATE TABLE TaxDetails (
    DocDate INTEGER,
    BillNo INTEGER,
    Party INTEGER,
    ExciseDBas INTEGER,
    ExciseDPer INTEGER,
    ExciseDVal INTEGER,
    ServiceBas INTEGER,
    ServicePer INTEGER,
    ServiceVal INTEGER,
    EcessVal INTEGER,
    HseVal INTEGER,
    Vat0Bas INTEGER,
    Vat4Bas INTEGER,
    Vat4Val INTEGER,
    Vat12Bas INTEGER,
    Vat12Val INTEGER,
    VatOthBas INTEGER,
    VatOthVal INTEGER,
    CSTBas INTEGER,
    CSTVal INTEGER,
    AddAmt INTEGER,
    LessAmt INTEGER,
    RoundAmt INTEGER,
    NetAmt INTEGER,
    BillNoNew INTEGER,
    Vat5Bas INTEGER,
    Vat5Val INTEGER,
    LSTNo INTEGER,
    CSTNo INTEGER
);
INSERT INTO TaxDetails
SELECT 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
WHERE NOT EXISTS (SELECT 1 FROM TaxDetails);
