-- The work rows of the tax reports, under the run id of the window that built them (WorkRun), in
-- one of two shapes sharing the table:
--   the bill rows of a standard tax summary: RowNo counts the run's bills from 1 in date and
--   document order; the texts are as shown, the figures unrounded rupees. CstRateBas and Cst0Bas
--   are the two parts of CSTBas;
--   the product rows of a tax register's reverse calculation: one per product (PrdId) sold or
--   bought in the period, the tax type and rate (per cent) of its latest tax-bearing rate
--   definition on or before the period's end (0 and 0 when it has none), and its group PrdGrpId.
CREATE TABLE TempTax (
    TempTaxId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    RowNo INTEGER DEFAULT 0,
    SpId INTEGER DEFAULT 0,
    DocDate TEXT COLLATE NOCASE,
    DocNo TEXT COLLATE NOCASE,
    BillNo TEXT COLLATE NOCASE,
    Party TEXT COLLATE NOCASE,
    LSTNo TEXT COLLATE NOCASE,
    CSTNo TEXT COLLATE NOCASE,
    ExciseDBas REAL DEFAULT 0,
    ExciseDPer REAL DEFAULT 0,
    ExciseDVal REAL DEFAULT 0,
    ServiceBas REAL DEFAULT 0,
    ServicePer REAL DEFAULT 0,
    ServiceVal REAL DEFAULT 0,
    EcessVal REAL DEFAULT 0,
    HseVal REAL DEFAULT 0,
    Vat0Bas REAL DEFAULT 0,
    Vat4Bas REAL DEFAULT 0,
    Vat4Val REAL DEFAULT 0,
    Vat5Bas REAL DEFAULT 0,
    Vat5Val REAL DEFAULT 0,
    Vat12Bas REAL DEFAULT 0,
    Vat12Val REAL DEFAULT 0,
    VatOthBas REAL DEFAULT 0,
    VatOthVal REAL DEFAULT 0,
    CSTBas REAL DEFAULT 0,
    CSTVal REAL DEFAULT 0,
    AddAmt REAL DEFAULT 0,
    LessAmt REAL DEFAULT 0,
    RoundAmt REAL DEFAULT 0,
    NetAmt REAL DEFAULT 0,
    CstRateBas REAL DEFAULT 0,
    Cst0Bas REAL DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    TaxType INTEGER DEFAULT 0,
    TaxRate REAL DEFAULT 0,
    PrdGrpId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TempTax_Run ON TempTax (RunId, RowNo);
CREATE INDEX IF NOT EXISTS TempTax_Product ON TempTax (RunId, PrdId);
