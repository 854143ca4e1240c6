-- The restaurant's year records: kitchen order tickets (KOT1, lines in KOT2), table occupations
-- (TblTrn) and restaurant bills (HotBill1, lines in HotBill2). Dates are ISO text (yyyy-MM-dd),
-- times "hh:mm". Bill1Id/Bill2Id of a ticket or occupation: 0 = its general (Bill1Id) or Special
-- (Bill2Id) items are still to be billed, -1 = it has none, above 0 = HotBill1.Bill1Id of the
-- bill that billed them.

CREATE TABLE KOT1 (
    Kot1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    KotPrefix TEXT COLLATE NOCASE,
    KotNo INTEGER DEFAULT 0,
    KotDate TEXT,
    KotTime TEXT,
    Persons INTEGER DEFAULT 0,
    -- main table and joined tables 1 to 4 (TblMst.TblId; 0 for none)
    TblId1 INTEGER DEFAULT 0,
    TblId2 INTEGER DEFAULT 0,
    TblId3 INTEGER DEFAULT 0,
    TblId4 INTEGER DEFAULT 0,
    TblId5 INTEGER DEFAULT 0,
    Bill1Id INTEGER DEFAULT 0,
    Bill2Id INTEGER DEFAULT 0,
    CaptainId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS KOT1_TblId1 ON KOT1 (TblId1, KotNo);

-- No line number: lines are read back in the order of their keys.
CREATE TABLE KOT2 (
    Kot2Id INTEGER PRIMARY KEY,
    Kot1Id INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Qty REAL DEFAULT 0,
    Rate REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS KOT2_Kot1Id ON KOT2 (Kot1Id);

-- One row per occupation; the first six columns stay in this order (the board reads the table
-- ids by position).
CREATE TABLE TblTrn (
    TblTrnId INTEGER PRIMARY KEY,
    TblId1 INTEGER DEFAULT 0,
    TblId2 INTEGER DEFAULT 0,
    TblId3 INTEGER DEFAULT 0,
    TblId4 INTEGER DEFAULT 0,
    TblId5 INTEGER DEFAULT 0,
    -- when the occupation was opened (the PC's date and time, not the ticket's)
    tbldate1 TEXT,
    TblTime1 TEXT,
    Persons INTEGER DEFAULT 0,
    CaptainId INTEGER DEFAULT 0,
    Bill1Id INTEGER DEFAULT 0,
    Bill2Id INTEGER DEFAULT 0
);

-- Restaurant bills: BillType '1' KOT bill, '2' parcel bill, '3' party bill. The first character
-- of HotBill1Ext1 is a KOT bill's paid mark ("0" unpaid, "1" paid).
CREATE TABLE HotBill1 (
    Bill1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    BillType TEXT COLLATE NOCASE,
    BillPrefix TEXT COLLATE NOCASE,
    BillNo INTEGER DEFAULT 0,
    HotBill1Ext1 TEXT COLLATE NOCASE,
    BillDate TEXT,
    BillTime TEXT,
    Persons INTEGER DEFAULT 0,
    DiscRate REAL DEFAULT 0,
    DiscVal REAL DEFAULT 0,
    TaxRate REAL DEFAULT 0,
    TaxVal REAL DEFAULT 0,
    Other1 REAL DEFAULT 0,
    Other2 REAL DEFAULT 0,
    TblId1 INTEGER DEFAULT 0,
    TblId2 INTEGER DEFAULT 0,
    TblId3 INTEGER DEFAULT 0,
    TblId4 INTEGER DEFAULT 0,
    TblId5 INTEGER DEFAULT 0,
    NetAmt REAL DEFAULT 0,
    PartyId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    -- 1 Cash, 2 Credit, 3 Credit Card, 4 Debit Card
    PayMode TEXT COLLATE NOCASE,
    CrCrdId INTEGER DEFAULT 0,
    CrCrdNo TEXT COLLATE NOCASE,
    crCrdExp TEXT,
    PrintId INTEGER DEFAULT 0,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER
);
CREATE TRIGGER IF NOT EXISTS HotBill1_MadeMark AFTER INSERT ON HotBill1 FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE HotBill1 SET MadeMark = random() WHERE rowid = new.rowid; END;

CREATE TABLE HotBill2 (
    Bill2Id INTEGER PRIMARY KEY,
    Bill1Id INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Qty REAL DEFAULT 0,
    Rate REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 1,
    DiscRate REAL DEFAULT 0,
    DiscVal REAL DEFAULT 0,
    TaxRate REAL DEFAULT 0,
    TaxVal REAL DEFAULT 0,
    Other REAL DEFAULT 0,
    ActId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS HotBill2_Bill1Id ON HotBill2 (Bill1Id);
