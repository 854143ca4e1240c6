-- The restaurant's small masters (one masters file per company, so no company column): dining
-- tables (TblMst) grouped in sections (SecMst), captains named on kitchen order tickets
-- (CaptainMst) and the payment cards bills may be settled with (CrdMst).

-- One row per dining table; TblNo is the number typed on the board, unique and above 0.
CREATE TABLE TblMst (
    TblId INTEGER PRIMARY KEY,
    TblNo INTEGER DEFAULT 0,
    -- seating capacity in persons; 0 when not given
    tblcap INTEGER DEFAULT 0,
    -- SecMst.SecId; 0 for no section
    SecId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TblMst_TblNo ON TblMst (TblNo);

CREATE TABLE SecMst (
    SecId INTEGER PRIMARY KEY,
    SecName TEXT COLLATE NOCASE,
    SecRmk TEXT COLLATE NOCASE
);

-- CapCode is optional; a given code is unique (trimmed, upper case), as is every name.
CREATE TABLE CaptainMst (
    CaptainId INTEGER PRIMARY KEY,
    CapCode TEXT COLLATE NOCASE,
    CapName TEXT COLLATE NOCASE
);

-- CrdType: "1" credit card, "2" debit card, "0" when no kind was chosen.
CREATE TABLE CrdMst (
    CrdId INTEGER PRIMARY KEY,
    CrdName TEXT COLLATE NOCASE,
    CrdType TEXT COLLATE NOCASE
);
