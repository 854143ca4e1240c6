-- The accounts journal of the year (File1 voucher headers with their own posting, File2 the
-- voucher's other postings), the opening balances (OpBal) and the bill-wise open items (AgA1)
-- and their adjustments (AgA2). ActEffect "1" is a debit, "2" a credit.

CREATE TABLE File1 (
    File1Id INTEGER PRIMARY KEY,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    SttsId TEXT COLLATE NOCASE,
    SManId INTEGER DEFAULT 0,
    DocDate TEXT,
    DocTime TEXT,
    DocId INTEGER DEFAULT 0,
    GrpId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    ActEffect TEXT COLLATE NOCASE,
    DocAmt REAL DEFAULT 0,
    DocRmk TEXT COLLATE NOCASE,
    ChqNo TEXT COLLATE NOCASE,
    ChqDate TEXT,
    -- an ActId: the bank a cheque is drawn on
    DrawnBank INTEGER DEFAULT 0,
    LnId INTEGER DEFAULT 0,
    LinkId INTEGER DEFAULT 0,
    -- added with the receipt register: first character "1" to "3", the cheque deposit list the
    -- receipt is on; empty on no list
    File1Ext TEXT COLLATE NOCASE,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER
);
CREATE TRIGGER IF NOT EXISTS File1_MadeMark AFTER INSERT ON File1 FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE File1 SET MadeMark = random() WHERE rowid = new.rowid; END;
CREATE INDEX IF NOT EXISTS File1_Act ON File1 (ActId, NewId, OldId, DocDate);
CREATE INDEX IF NOT EXISTS File1_Grp ON File1 (GrpId, NewId, OldId, DocDate);
CREATE INDEX IF NOT EXISTS File1_Kind ON File1 (NewId, OldId, DocId, DocDate);
-- The next number of a kind of voucher (the commission vouchers of sales bills, for one).
CREATE INDEX IF NOT EXISTS File1_Number ON File1 (NewId, OldId, DocId, DocNo);

CREATE TABLE File2 (
    File2Id INTEGER PRIMARY KEY,
    File1Id INTEGER DEFAULT 0,
    GrpId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    ActEffect TEXT COLLATE NOCASE,
    Amt REAL DEFAULT 0,
    -- on the lines of a sales voucher: the line kind
    ChqNo TEXT COLLATE NOCASE,
    ChqDate TEXT,
    DrawnBank INTEGER DEFAULT 0,
    DocRmk TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS File2_File1Id ON File2 (File1Id);
CREATE INDEX IF NOT EXISTS File2_Act ON File2 (ActId, File1Id);
CREATE INDEX IF NOT EXISTS File2_Grp ON File2 (GrpId, File1Id);

-- The person behind a voucher line posted to a ledger account (File2 holds the ledger account,
-- File3 the personal account under it), one row after its File2 line.
CREATE TABLE File3 (
    File3Id INTEGER PRIMARY KEY,
    File2Id INTEGER DEFAULT 0,
    File1Id INTEGER DEFAULT 0,
    PersId INTEGER DEFAULT 0,
    -- the side of the File2 line it belongs to
    ActEffect TEXT COLLATE NOCASE,
    Amt REAL DEFAULT 0,
    ChqNo TEXT COLLATE NOCASE,
    ChqDate TEXT,
    DrawnBank INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS File3_File1Id ON File3 (File1Id, File2Id);

-- The notes counted into a cash deposit: Note the face value ("-1" the coins), Nos the count (for
-- the coins, the rupees).
CREATE TABLE File4 (
    File4Id INTEGER PRIMARY KEY,
    File1Id INTEGER DEFAULT 0,
    Note TEXT COLLATE NOCASE,
    Nos REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS File4_File1Id ON File4 (File1Id);

-- Opening balance of an account in the year; OpAmt is signed, positive a debit.
CREATE TABLE OpBal (
    OpBalId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    SttsId TEXT COLLATE NOCASE,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    DocDate TEXT,
    ActId INTEGER DEFAULT 0,
    OpAmt REAL DEFAULT 0,
    OpRmk TEXT COLLATE NOCASE,
    ActGrpId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS OpBal_ActId ON OpBal (ActId, NewId, OldId);
CREATE INDEX IF NOT EXISTS OpBal_ActGrpId ON OpBal (ActGrpId, NewId, OldId);

-- Bill-wise open items: a bill, an opening balance or a line of its break-up, an amount on account.
CREATE TABLE AgA1 (
    AgA1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    LocId INTEGER DEFAULT 0,
    -- -1 for an account's opening balance
    DocId INTEGER DEFAULT 0,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    DocDate TEXT,
    DueDate TEXT,
    File1Id INTEGER DEFAULT 0,
    GrpId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    ActEffect TEXT COLLATE NOCASE,
    DocAmt REAL DEFAULT 0,
    DocRmk TEXT COLLATE NOCASE,
    -- first eight characters: the owning account id of a break-up line, else blanks
    AgA1Ext TEXT COLLATE NOCASE,
    -- added with the settled-bill index: 1 when the adjustments against the item leave less than
    -- 0.004 of its amount, else 0. Kept by the file itself (the triggers after AgA2), whoever
    -- writes the rows; 0 only means "look at the adjustments", so a row of an older file, which
    -- takes 0, is never missed.
    Settled INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS AgA1_Act ON AgA1 (ActId, NewId, OldId);
CREATE INDEX IF NOT EXISTS AgA1_Doc ON AgA1 (NewId, OldId, DocId, DocNo);
-- A party's items of one side in date order: a save reads the other side's open items, which the
-- party's index alone would find among every bill of its own side too.
CREATE INDEX IF NOT EXISTS AgA1_ActSide ON AgA1 (ActId, ActEffect, NewId, OldId, DocDate);
-- A party's items of one side still open, in date order: a customer's settled bills, which grow
-- with every receipt, are never read by the next receipt's save.
CREATE INDEX IF NOT EXISTS AgA1_ActOpen ON AgA1 (ActId, ActEffect, NewId, OldId, Settled, DocDate);
-- A voucher's own items: a document posted again reads, moves and removes the items its voucher
-- holds, which no other index would find without reading every item of the year.
CREATE INDEX IF NOT EXISTS AgA1_File1Id ON AgA1 (File1Id);

-- One document settling an amount of one open item.
CREATE TABLE AgA2 (
    AgA2Id INTEGER PRIMARY KEY,
    AgA1Id INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    LocId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    DocDate TEXT,
    DueDate TEXT,
    File1Id INTEGER DEFAULT 0,
    GrpId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    ActEffect TEXT COLLATE NOCASE,
    AgA2Ext TEXT COLLATE NOCASE,
    DocAmt REAL DEFAULT 0,
    -- amount settled, above 0
    AdjAmt REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS AgA2_AgA1Id ON AgA2 (AgA1Id);
CREATE INDEX IF NOT EXISTS AgA2_Doc ON AgA2 (NewId, OldId, DocId, DocNo);
-- A voucher's own adjustments, as its items above.
CREATE INDEX IF NOT EXISTS AgA2_File1Id ON AgA2 (File1Id);

-- AgA1.Settled follows the item's amount and every adjustment made, changed or removed against it.
-- An item's adjustments are found by its key alone ("+NewId"): the document index by company would
-- read every adjustment of the company for each change.
CREATE TRIGGER IF NOT EXISTS AgA1_SettledNew AFTER INSERT ON AgA1 FOR EACH ROW BEGIN UPDATE AgA1 SET Settled = (coalesce(DocAmt, 0) - coalesce((SELECT sum(AdjAmt) FROM AgA2 WHERE AgA2.AgA1Id = AgA1.AgA1Id AND +AgA2.NewId = AgA1.NewId), 0) < 0.004) WHERE AgA1Id = new.AgA1Id; END;
CREATE TRIGGER IF NOT EXISTS AgA1_SettledAmount AFTER UPDATE OF AgA1Id, NewId, DocAmt ON AgA1 FOR EACH ROW BEGIN UPDATE AgA1 SET Settled = (coalesce(DocAmt, 0) - coalesce((SELECT sum(AdjAmt) FROM AgA2 WHERE AgA2.AgA1Id = AgA1.AgA1Id AND +AgA2.NewId = AgA1.NewId), 0) < 0.004) WHERE AgA1Id = new.AgA1Id; END;
CREATE TRIGGER IF NOT EXISTS AgA2_SettledNew AFTER INSERT ON AgA2 FOR EACH ROW BEGIN UPDATE AgA1 SET Settled = (coalesce(DocAmt, 0) - coalesce((SELECT sum(AdjAmt) FROM AgA2 WHERE AgA2.AgA1Id = AgA1.AgA1Id AND +AgA2.NewId = AgA1.NewId), 0) < 0.004) WHERE AgA1Id = new.AgA1Id; END;
CREATE TRIGGER IF NOT EXISTS AgA2_SettledChange AFTER UPDATE OF AgA1Id, NewId, AdjAmt ON AgA2 FOR EACH ROW BEGIN UPDATE AgA1 SET Settled = (coalesce(DocAmt, 0) - coalesce((SELECT sum(AdjAmt) FROM AgA2 WHERE AgA2.AgA1Id = AgA1.AgA1Id AND +AgA2.NewId = AgA1.NewId), 0) < 0.004) WHERE AgA1Id IN (old.AgA1Id, new.AgA1Id); END;
CREATE TRIGGER IF NOT EXISTS AgA2_SettledGone AFTER DELETE ON AgA2 FOR EACH ROW BEGIN UPDATE AgA1 SET Settled = (coalesce(DocAmt, 0) - coalesce((SELECT sum(AdjAmt) FROM AgA2 WHERE AgA2.AgA1Id = AgA1.AgA1Id AND +AgA2.NewId = AgA1.NewId), 0) < 0.004) WHERE AgA1Id = old.AgA1Id; END;

-- A salesman's commission on a sales bill, which a payment voucher may pay (tied to it by a
-- MdlsDefM row of module 17 naming the payment's File1Id and the CommEntId).
CREATE TABLE CommEnt (
    CommEntId INTEGER PRIMARY KEY,
    SpId INTEGER DEFAULT 0,
    CommDate TEXT,
    -- rupees; the payment's save sets it to the voucher's total
    Commission REAL DEFAULT 0
);
