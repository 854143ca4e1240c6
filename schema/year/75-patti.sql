-- The commission agent's pattis: one header per statement (Patti1) and its lines (Patti2). The
-- voucher a patti posts is a File1 voucher of DocId '220', tied to the patti by its MdlsDefM row
-- of MdlId 26. Dates are ISO text (yyyy-MM-dd).

CREATE TABLE Patti1 (
    Patti1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    DocDate TEXT,
    DueDays INTEGER DEFAULT 0,
    Act1Id INTEGER DEFAULT 0,
    Grp1Id INTEGER DEFAULT 0,
    Act2Id INTEGER DEFAULT 0,
    Grp2Id INTEGER DEFAULT 0,
    DocRmk TEXT COLLATE NOCASE,
    TotAmt REAL DEFAULT 0,
    TotExp REAL DEFAULT 0,
    NetAmt REAL DEFAULT 0,
    -- the commission percent as worked out (not rounded): the stored ComAmt is what was charged
    ComPer REAL DEFAULT 0,
    ComAmt REAL DEFAULT 0,
    HamAmt REAL DEFAULT 0,
    KirAmt REAL DEFAULT 0,
    TolAmt REAL DEFAULT 0,
    ChatAmt REAL DEFAULT 0,
    WarAmt REAL DEFAULT 0,
    OthExp REAL DEFAULT 0,
    -- the advance deducted
    Ext1 REAL DEFAULT 0,
    Ext2 REAL DEFAULT 0,
    VehicleNo TEXT COLLATE NOCASE,
    DispThrough TEXT COLLATE NOCASE,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER
);
CREATE TRIGGER IF NOT EXISTS Patti1_MadeMark AFTER INSERT ON Patti1 FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE Patti1 SET MadeMark = random() WHERE rowid = new.rowid; END;
CREATE INDEX IF NOT EXISTS Patti1_Grp1Id ON Patti1 (Grp1Id);
CREATE INDEX IF NOT EXISTS Patti1_Act1Id ON Patti1 (Act1Id);
CREATE INDEX IF NOT EXISTS Patti1_DocId ON Patti1 (DocId);
CREATE INDEX IF NOT EXISTS Patti1_NewId ON Patti1 (NewId);
CREATE INDEX IF NOT EXISTS Patti1_OldId ON Patti1 (OldId);
CREATE INDEX IF NOT EXISTS Patti1_Act2Id ON Patti1 (Act2Id);
CREATE INDEX IF NOT EXISTS Patti1_Grp2Id ON Patti1 (Grp2Id);

-- Rate is per single unit of quantity; RateFac the product's rate factor (0 none), so the rate
-- typed per factor units is Rate x RateFac. Qty4 the packs, which no figure uses.
CREATE TABLE Patti2 (
    Patti2Id INTEGER PRIMARY KEY,
    Patti1Id INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    Rate REAL DEFAULT 0,
    Amount REAL DEFAULT 0,
    Disc1Rate REAL DEFAULT 0,
    Disc1Val REAL DEFAULT 0,
    RateFac REAL DEFAULT 0,
    Qty4 REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Patti2_Patti1Id ON Patti2 (Patti1Id);
CREATE INDEX IF NOT EXISTS Patti2_PrdId ON Patti2 (PrdId);
CREATE INDEX IF NOT EXISTS Patti2_UnitId ON Patti2 (UnitId);
