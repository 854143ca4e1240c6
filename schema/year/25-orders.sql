-- Sales and purchase orders of the year: headers (SPOrd) and lines (SPOrdDet). The sales window
-- in order mode keeps its orders under kind 2 (purchase window: 1); the order forms use kinds 3
-- and 4. An order moves neither stock nor accounts. Dates are ISO text (yyyy-MM-dd).

CREATE TABLE SPOrd (
    SPOrdId INTEGER PRIMARY KEY,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    DocDate TEXT,
    -- party group and party account (1 = cash) of the sales window's orders
    Grp1Id INTEGER DEFAULT 0,
    Act1Id INTEGER DEFAULT 0,
    Grp2Id INTEGER DEFAULT 0,
    Act2Id INTEGER DEFAULT 0,
    -- party named on the order, also on a cash order
    CNTId INTEGER DEFAULT 0,
    -- the party of the order forms' rows
    ActId INTEGER DEFAULT 0,
    DueDays TEXT COLLATE NOCASE,
    TPTName TEXT COLLATE NOCASE,
    DcNo TEXT COLLATE NOCASE,
    DcDate TEXT,
    PONo TEXT COLLATE NOCASE,
    PODate TEXT,
    DispThrough TEXT COLLATE NOCASE,
    DispDocNo TEXT COLLATE NOCASE,
    DispDocDate TEXT,
    Destination TEXT COLLATE NOCASE,
    TermsDelevary TEXT COLLATE NOCASE,
    BillNo TEXT COLLATE NOCASE,
    BillDate TEXT,
    DiscRate REAL DEFAULT 0,
    DiscVal REAL DEFAULT 0,
    STaxType TEXT COLLATE NOCASE,
    STaxRate REAL DEFAULT 0,
    STaxVal REAL DEFAULT 0,
    SurRate REAL DEFAULT 0,
    SurVal REAL DEFAULT 0,
    TOTRate REAL DEFAULT 0,
    TOTVal REAL DEFAULT 0,
    AddOthRate REAL DEFAULT 0,
    AddOthVal REAL DEFAULT 0,
    LessOthRate REAL DEFAULT 0,
    LessOthVal REAL DEFAULT 0,
    AmtRct REAL DEFAULT 0,
    -- the order this one was taken into (an order whose lines a later order took over)
    LinkId INTEGER DEFAULT 0,
    RoundUp REAL DEFAULT 0,
    IssDate TEXT,
    IssTime TEXT COLLATE NOCASE,
    RemvDate TEXT,
    RemvTime TEXT COLLATE NOCASE,
    DocRmk TEXT COLLATE NOCASE,
    File1Id INTEGER DEFAULT 0,
    VehNo TEXT COLLATE NOCASE,
    LRNo TEXT COLLATE NOCASE,
    LRDate TEXT,
    FreightType INTEGER DEFAULT 0,
    FreightVal REAL DEFAULT 0,
    DCGRN INTEGER DEFAULT 0,
    UpStk TEXT COLLATE NOCASE,
    SttsId TEXT COLLATE NOCASE,
    SManId INTEGER DEFAULT 0,
    -- added by the order forms' save (kinds 3 and 4): the party's group, "1" while no bill took
    -- the order, two marks and the order type kept empty, the date of the save and who saved it
    -- (-1 the superuser)
    GrpId INTEGER DEFAULT 0,
    OrdIsOpen TEXT COLLATE NOCASE,
    IdMark1 TEXT COLLATE NOCASE,
    IdMark2 TEXT COLLATE NOCASE,
    OrdType TEXT COLLATE NOCASE,
    EffDate TEXT,
    UserId INTEGER DEFAULT 0,
    ETRate REAL DEFAULT 0,
    ETVal REAL DEFAULT 0,
    -- the order forms store no net: 0
    DocAmt REAL DEFAULT 0,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER,
    -- added with the record of inclusive rates: 1 where the lines' amounts hold their tax (an order
    -- or challan the sales window saved while the company's rates included the tax), else 0
    TaxIncl INTEGER DEFAULT 0
);
CREATE TRIGGER IF NOT EXISTS SPOrd_MadeMark AFTER INSERT ON SPOrd FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE SPOrd SET MadeMark = random() WHERE rowid = new.rowid; END;
CREATE INDEX IF NOT EXISTS SPOrd_Number ON SPOrd (NewId, OldId, DocId, upper(trim(coalesce(DocPref, ''))), DocNo);

-- One row per order line; Rate is per stock unit (the grid's rate divided by its factor).
CREATE TABLE SPOrdDet (
    SpOrdDetId INTEGER PRIMARY KEY,
    SpOrdId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    Qty REAL DEFAULT 0,
    Rate REAL DEFAULT 0,
    Disc1Rate REAL DEFAULT 0,
    Disc1Val REAL DEFAULT 0,
    -- the line's tax rate and value
    Disc2Rate REAL DEFAULT 0,
    Disc2Val REAL DEFAULT 0,
    ExRate REAL DEFAULT 0,
    ExPUnit REAL DEFAULT 0,
    MrpRate REAL DEFAULT 0,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    Qty3 REAL DEFAULT 0,
    Qty4 REAL DEFAULT 0,
    SalRate REAL DEFAULT 0,
    RgEntNo TEXT COLLATE NOCASE,
    RetlCode TEXT COLLATE NOCASE,
    RgPgNo TEXT COLLATE NOCASE,
    PrdExt3 TEXT COLLATE NOCASE,
    PrdExt4 TEXT COLLATE NOCASE,
    -- first two characters: the line's tax type code
    PrdExt5 TEXT COLLATE NOCASE,
    ExumRate REAL DEFAULT 0,
    LnkDocNo TEXT COLLATE NOCASE,
    LnkTrnId INTEGER DEFAULT 0,
    SubRate REAL DEFAULT 0,
    -- added by the order forms' save: excise and second tax kept 0, the line total as shown
    EDRate REAL DEFAULT 0,
    EDVal REAL DEFAULT 0,
    STax1Rate REAL DEFAULT 0,
    STax1Val REAL DEFAULT 0,
    PrdAmt REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SPOrdDet_SpOrdId ON SPOrdDet (SpOrdId);
