-- Rows of the product price list and of the product purchase rate report, under the run id of
-- the window that filled them (WorkRun); a fill deletes its own run's rows first. The price list writes one row per product (rates as on a
-- date); the purchase rate report one row per purchase line of the open year.
CREATE TABLE TmpPurRate (
    TmpPurRateId INTEGER PRIMARY KEY,
    DocDate TEXT,
    DocNo TEXT COLLATE NOCASE,
    PrdId INTEGER DEFAULT 0,
    Product TEXT COLLATE NOCASE,
    PurRate REAL DEFAULT 0,
    -- the sales rate (price list) or the line's effective rate (purchase rate report)
    FinalRate REAL DEFAULT 0,
    MRP REAL DEFAULT 0,
    SaleRateA REAL DEFAULT 0,
    SaleRateB REAL DEFAULT 0,
    SaleRateC REAL DEFAULT 0,
    SaleRateD REAL DEFAULT 0,
    SaleRateE REAL DEFAULT 0,
    -- the run the row belongs to (added with the report runs)
    RunId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TmpPurRateRun ON TmpPurRate (RunId);
