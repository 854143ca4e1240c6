-- Saved documents of the year: headers (SP), lines (SPDet), batch movements (PrdEntDet) and the
-- links from a document to the accounts and stock vouchers it created (MdlsDefM).
-- Dates are ISO text (yyyy-MM-dd); amounts and rates REAL; rates in per cent where named "Rate"
-- beside a "Val".

-- One row per document; DocId is the document kind.
CREATE TABLE SP (
    SPId INTEGER PRIMARY KEY,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    DocDate TEXT,
    -- party group and party account (1 = cash)
    Grp1Id INTEGER DEFAULT 0,
    Act1Id INTEGER DEFAULT 0,
    -- sales or purchase account and its group
    Grp2Id INTEGER DEFAULT 0,
    Act2Id INTEGER DEFAULT 0,
    -- party named on the document, also on a cash document
    CNTId INTEGER DEFAULT 0,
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
    -- mandi tax
    SurVal REAL DEFAULT 0,
    -- transport and stationery
    TOTRate REAL DEFAULT 0,
    TOTVal REAL DEFAULT 0,
    AddOthRate REAL DEFAULT 0,
    AddOthVal REAL DEFAULT 0,
    LessOthRate REAL DEFAULT 0,
    LessOthVal REAL DEFAULT 0,
    AmtRct REAL DEFAULT 0,
    -- bill <-> attached return, challan -> bill that used it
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
    -- SPId of the challan picked for the bill
    DCGRN INTEGER DEFAULT 0,
    -- "1" stock updated, "2" not
    UpStk TEXT COLLATE NOCASE,
    -- on SP: the company address to print ("1" first, "2" registered)
    SttsId TEXT COLLATE NOCASE,
    SManId INTEGER DEFAULT 0,
    Add1Rate REAL DEFAULT 0,
    Add2Rate REAL DEFAULT 0,
    Add1Val REAL DEFAULT 0,
    Add2Val REAL DEFAULT 0,
    -- the second footer discount, deducted in the tax summary (tax summary build)
    SPDisc2Val REAL DEFAULT 0,
    -- the purchase footer's second discount rate (its value is SPDisc2Val)
    SPDisc2Rate REAL DEFAULT 0,
    -- the user who entered the document (-1 the superuser); 0 unknown (sales-and-return report)
    UserId INTEGER DEFAULT 0,
    -- a counter bill's or counter return's amount by tender, and on a counter bill the amount of
    -- the return it absorbs (sales-and-return report)
    PayCash REAL DEFAULT 0,
    PayCard REAL DEFAULT 0,
    PayCredit REAL DEFAULT 0,
    PayCheque REAL DEFAULT 0,
    PayOther REAL DEFAULT 0,
    PayGV REAL DEFAULT 0,
    ReturnAmt REAL DEFAULT 0,
    -- added by the order forms: the sales or purchase order (SPOrd key) the bill was made from;
    -- 0 none. LinkId holds other links (a bill's attached return), so an order is never found there.
    OrdLinkId INTEGER DEFAULT 0,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER,
    -- added with the record of inclusive rates: 1 where the lines' amounts hold their tax and admin
    -- charge (a sales or sales-return window document saved while the company's rates included the
    -- tax), 0 where the tax is added on top. Written by the save, kept by every copy; NULL only
    -- between the upgrade of an older file and the opening of its year (MasterStepDue)
    TaxIncl INTEGER DEFAULT 0
);
CREATE TRIGGER IF NOT EXISTS SP_MadeMark AFTER INSERT ON SP FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE SP SET MadeMark = random() WHERE rowid = new.rowid; END;
CREATE INDEX IF NOT EXISTS SP_Kind ON SP (NewId, OldId, DocId, DocDate);
CREATE INDEX IF NOT EXISTS SP_Party ON SP (Act1Id, DocId, DocDate);
CREATE INDEX IF NOT EXISTS SP_LinkId ON SP (LinkId);
CREATE INDEX IF NOT EXISTS SP_OrdLinkId ON SP (OrdLinkId);
-- The numbers of a series (prefix compared trimmed and without case), read inside every save.
CREATE INDEX IF NOT EXISTS SP_Number ON SP (NewId, OldId, DocId, upper(trim(coalesce(DocPref, ''))), DocNo);

-- One row per document line.
CREATE TABLE SPDet (
    SpDetId INTEGER PRIMARY KEY,
    SpId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Qty REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    -- rate per stock unit
    Rate REAL DEFAULT 0,
    RateFac REAL DEFAULT 0,
    Disc1Rate REAL DEFAULT 0,
    Disc1Val REAL DEFAULT 0,
    -- the line's tax rate and value on most forms
    Disc2Rate REAL DEFAULT 0,
    Disc2Val REAL DEFAULT 0,
    ExRate REAL DEFAULT 0,
    ExPUnit REAL DEFAULT 0,
    RgEntNo TEXT COLLATE NOCASE,
    RgPgNo TEXT COLLATE NOCASE,
    PrdExt3 TEXT COLLATE NOCASE,
    PrdExt4 TEXT COLLATE NOCASE,
    -- first two characters: the line's tax type code
    PrdExt5 TEXT COLLATE NOCASE,
    MrpRate REAL DEFAULT 0,
    RetlCode TEXT COLLATE NOCASE,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    Qty3 REAL DEFAULT 0,
    Qty4 REAL DEFAULT 0,
    ExumRate REAL DEFAULT 0,
    -- sale rate recorded on a purchase line
    SalRate REAL DEFAULT 0,
    LnkDocNo TEXT COLLATE NOCASE,
    LnkTrnId INTEGER DEFAULT 0,
    SubRate REAL DEFAULT 0,
    EduRate REAL DEFAULT 0,
    EduVal REAL DEFAULT 0,
    ExVal REAL DEFAULT 0,
    HECessRate REAL DEFAULT 0,
    HECessVal REAL DEFAULT 0,
    PackId INTEGER DEFAULT 0,
    ArtNo INTEGER DEFAULT 0,
    InsRate REAL DEFAULT 0,
    InsVal REAL DEFAULT 0,
    Disc3Rate REAL DEFAULT 0,
    Disc3Val REAL DEFAULT 0,
    LandRate REAL DEFAULT 0,
    Col1Rate REAL DEFAULT 0,
    Col1Val REAL DEFAULT 0,
    DiscRate3 REAL DEFAULT 0,
    DiscVal3 REAL DEFAULT 0,
    -- a second sale-rate column, read by the last-rate look-up
    SalesRate REAL DEFAULT 0,
    -- a further education cess of the line: its rate and value, read by the daily stock account
    -- of one product
    ECessRate REAL DEFAULT 0,
    EcessVal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SPDet_SpId ON SPDet (SpId);
CREATE INDEX IF NOT EXISTS SPDet_PrdId ON SPDet (PrdId, SpId);

-- One movement of a stock batch (PrdEnt); quantities in the product's base unit.
CREATE TABLE PrdEntDet (
    PrdEntDetId INTEGER PRIMARY KEY,
    PrdEntId INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    GdnId INTEGER DEFAULT 0,
    LocId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    SpId INTEGER DEFAULT 0,
    SpDetId INTEGER DEFAULT 0,
    SF1Id INTEGER DEFAULT 0,
    SF2Id INTEGER DEFAULT 0,
    DocDate TEXT,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    PrdQty REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    PrdRate REAL DEFAULT 0,
    BasRate REAL DEFAULT 0,
    BasQty REAL DEFAULT 0,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    Qty3 REAL DEFAULT 0,
    Rate1 REAL DEFAULT 0,
    Rate2 REAL DEFAULT 0,
    MrpRate REAL DEFAULT 0,
    CostId INTEGER DEFAULT 0,
    UserId INTEGER DEFAULT 0,
    Ext TEXT COLLATE NOCASE,
    ExumRate REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS PrdEntDet_Batch ON PrdEntDet (PrdEntId, DocId, DocDate);
CREATE INDEX IF NOT EXISTS PrdEntDet_SpId ON PrdEntDet (SpId);

-- Links a document (MdlFrTrnId = SP.SPId) to its accounts voucher (EngnId 1, File1Id) or its
-- stock voucher (EngnId 2, SF1Id).
CREATE TABLE MdlsDefM (
    MdlDefMId INTEGER PRIMARY KEY,
    MdlId INTEGER DEFAULT 0,
    MdlEntType TEXT COLLATE NOCASE,
    MdlFrDate TEXT,
    MdlToDate TEXT,
    MdlFrTrnId INTEGER DEFAULT 0,
    MdlToTrnId INTEGER DEFAULT 0,
    EngnId INTEGER DEFAULT 0,
    EngnDat TEXT COLLATE NOCASE,
    EngnEntType TEXT COLLATE NOCASE,
    EngnFrTrnId INTEGER DEFAULT 0,
    EngnToTrnId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS MdlsDefM_Engine ON MdlsDefM (EngnId, EngnFrTrnId);
CREATE INDEX IF NOT EXISTS MdlsDefM_Document ON MdlsDefM (MdlFrTrnId, EngnId);

-- The saved quantity break-up of a document line (its five quantities), copied from the
-- break-up dialog's work rows when the document is saved; TempId is 0 here.
CREATE TABLE SPDetQty (
    SpDetQtyId INTEGER PRIMARY KEY,
    SpDetId INTEGER DEFAULT 0,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    Qty3 REAL DEFAULT 0,
    Qty4 REAL DEFAULT 0,
    Qty5 REAL DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Extra INTEGER DEFAULT 0,
    SpId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    TempId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SPDetQty_SpDetId ON SPDetQty (SpDetId);
CREATE INDEX IF NOT EXISTS SPDetQty_PrdId ON SPDetQty (PrdId);
CREATE INDEX IF NOT EXISTS SPDetQty_SpId ON SPDetQty (SpId, SrNo);
