-- Dated rate definitions: one row says that from RateDate on, for an item (a product, sub group
-- or main group by DefType) and for every party (RateType "1", ActId 0) or one party (RateType
-- "2"), these rates apply until a later row of the same item, type and party. A value of 0 means
-- the row does not give that value.
CREATE TABLE PrtyWRate (
    PrtyWRateId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    -- PrdId, PrdGrpId or PrdGrpMnId by DefType
    PrdId INTEGER DEFAULT 0,
    RateType TEXT COLLATE NOCASE,
    RateDate TEXT,
    ActId INTEGER DEFAULT 0,
    PurRate REAL,
    SalRate REAL,
    MRP REAL,
    -- 1 VAT, 2 CST, 3 LST, 4 RST, 10 S.T., 11 URD; 0 none
    TaxType INTEGER,
    -- per cent
    TaxRate REAL,
    DiscRate REAL,
    RateA REAL,
    RateB REAL,
    RateC REAL,
    RateD REAL,
    RateE REAL,
    DiscRateA REAL,
    DiscRateB REAL,
    DiscRateC REAL,
    DiscRateD REAL,
    -- "1" product, "2" sub group, "3" main group
    DefType TEXT COLLATE NOCASE,
    -- hamali, market fee and pota figures of the rate form
    ExRate REAL,
    EduRate REAL,
    Col1Val REAL,
    CorpTaxRate REAL
);
CREATE INDEX IF NOT EXISTS PrtyWRate_Item ON PrtyWRate (PrdId, RateType, DefType, ActId, RateDate);
