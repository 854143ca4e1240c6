-- Posting definitions: per company, year and document kind, dated, the account that receives
-- each kind of footer amount. A definition is in force from its date until a later one of the
-- same kind.

-- The header of a definition; at most one per company, year, document kind and day.
CREATE TABLE TaxSet1 (
    TaxSet1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    -- effective date, ISO text
    TaxDt TEXT COLLATE NOCASE,
    DocId INTEGER,
    TaxRmk TEXT COLLATE NOCASE,
    TaxExt TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS TaxSet1_Doc ON TaxSet1 (NewId, OldId, DocId, TaxDt);

-- One line per amount kind of a definition.
CREATE TABLE TaxSet2 (
    TaxSet2Id INTEGER PRIMARY KEY,
    TaxSet1Id INTEGER,
    -- 1 discount, 2 tax (kind in STaxType), 3 TOT, 4 surcharge, 5 add other, 6 less other,
    -- 8 to 15 the Patti deductions
    ValType INTEGER DEFAULT 0,
    -- tax kind for ValType 2 ("1" VAT, "2" CST, "3" LST, "4" RST, "10" service tax, "12" excise
    -- duty, "13" education cess, "14" higher education cess); empty otherwise
    STaxType TEXT COLLATE NOCASE,
    ValActId INTEGER DEFAULT 0,
    TaxSet2Ext1 INTEGER DEFAULT 0,
    TaxSet2Ext2 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS TaxSet2_Header ON TaxSet2 (TaxSet1Id, ValType, STaxType);
