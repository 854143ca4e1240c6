-- The serial-code ranges of products (PrdCodRng): a product's units are known by a prefix and a
-- number; each row is one range from FromPrefix/FromCode to ToPrefix/ToCode, numbered SrNo 1, 2, ...
-- within its product. Codes are kept as text and compared by their numeric value.
CREATE TABLE PrdCodRng (
    PrdCodId INTEGER PRIMARY KEY,
    SrNo INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    -- 20 characters each, stored trimmed
    FromPrefix TEXT COLLATE NOCASE,
    FromCode TEXT COLLATE NOCASE,
    ToPrefix TEXT COLLATE NOCASE,
    ToCode TEXT COLLATE NOCASE,
    PrdCodExt TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdCodRng_NewId ON PrdCodRng (NewId);
CREATE INDEX IF NOT EXISTS PrdCodRng_PrdId ON PrdCodRng (PrdId, SrNo);

-- The log of products deleted by the clean-up, one row per product, written in the transaction
-- that deletes it. DelDate is the day ("yyyy-MM-dd"), DelTime the time ("HH:mm").
CREATE TABLE PrdDel (
    PrdDelId INTEGER PRIMARY KEY,
    PrdId INTEGER DEFAULT 0,
    PrdName TEXT COLLATE NOCASE,
    PrdName1 TEXT COLLATE NOCASE,
    PrdName2 TEXT COLLATE NOCASE,
    PrdName3 TEXT COLLATE NOCASE,
    PrdName4 TEXT COLLATE NOCASE,
    PrdName5 TEXT COLLATE NOCASE,
    DelDate TEXT,
    DelTime TEXT
);
