-- The system database: companies, their financial years, the superuser.

CREATE TABLE NewMst (
    NewId INTEGER PRIMARY KEY,
    NewName TEXT COLLATE NOCASE,
    NewSName TEXT COLLATE NOCASE,
    NewAdd1 TEXT COLLATE NOCASE,
    NewAdd2 TEXT COLLATE NOCASE,
    NewCity TEXT COLLATE NOCASE,
    NewZip TEXT COLLATE NOCASE,
    NewState TEXT COLLATE NOCASE,
    NewPhone TEXT COLLATE NOCASE,
    NewFax TEXT COLLATE NOCASE,
    NewEmail TEXT COLLATE NOCASE,
    NewURL TEXT COLLATE NOCASE,
    NewCoType TEXT COLLATE NOCASE,
    NewBType TEXT COLLATE NOCASE,
    NewROAdd1 TEXT COLLATE NOCASE,
    NewROAdd2 TEXT COLLATE NOCASE,
    NewROCity TEXT COLLATE NOCASE,
    NewROZip TEXT COLLATE NOCASE,
    ECCNo TEXT COLLATE NOCASE,
    ExRegNo TEXT COLLATE NOCASE,
    ExRange TEXT COLLATE NOCASE,
    ExDiv TEXT COLLATE NOCASE,
    ExComm TEXT COLLATE NOCASE,
    CSTNo TEXT COLLATE NOCASE,
    SSTNo TEXT COLLATE NOCASE,
    -- company settings string, one character per setting by position
    NewRes1 TEXT,
    -- further settings flags by position (positions 1 to 15 once held a password; kept blank)
    NewRes2 TEXT,
    -- hash of the company's edit/delete password; empty when none is set (added with the login build)
    EditPass TEXT
);

-- One row per financial year; ids are numbered over all companies.
CREATE TABLE OldMst (
    OldId INTEGER PRIMARY KEY,
    NewId INTEGER NOT NULL,
    OldFrDt TEXT,
    OldToDt TEXT,
    -- file name of the year's database in the data folder
    DbName TEXT COLLATE NOCASE,
    OldRes1 TEXT
);
CREATE INDEX IF NOT EXISTS OldMst_NewId ON OldMst (NewId, OldFrDt);

-- A single row: the superuser's password hash.
CREATE TABLE VMCompSettings (
    usPass TEXT
);
