-- Rows of the account ledger and the ledger-like books (one account's postings over a period),
-- under the run id of the window that built them (WorkRun). Readers select a run and order by SrNo.
-- Row kinds: the opening row (DocIND "0"), single rows, a grouped voucher's head row and its
-- detail rows (InnerCol only), the summary row of a grouped voucher under "No details".
CREATE TABLE ActLedg (
    ActLedgId INTEGER PRIMARY KEY,
    -- the run the row belongs to
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PageNo INTEGER DEFAULT 1,
    -- the grouped voucher's number within the run; empty on other rows
    DocGroup INTEGER,
    DocDate TEXT,
    DocNo TEXT COLLATE NOCASE,
    DocType TEXT COLLATE NOCASE,
    -- "0" the opening row, "1" a second or later detail row, else one blank
    DocIND TEXT COLLATE NOCASE,
    Particulars TEXT COLLATE NOCASE,
    Narration TEXT COLLATE NOCASE,
    ChNo TEXT COLLATE NOCASE,
    ChBank TEXT COLLATE NOCASE,
    -- a detail row's line amount as the ledger account sees it: positive when the line credits
    InnerCol REAL DEFAULT 0,
    DrAmt REAL DEFAULT 0,
    CrAmt REAL DEFAULT 0,
    -- unrounded; empty on detail rows
    Interest REAL,
    -- running balance after the row, positive a debit; 0 on the opening and detail rows
    BalAmt REAL DEFAULT 0,
    -- File1Id and DocId of the voucher behind the row, 0 on the opening row
    TrnId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ActLedgRun ON ActLedg (RunId, SrNo);

-- Register rows: the day book, the journal, debit-note and credit-note registers and the expense
-- and income summaries, each run under its window's run id (WorkRun). The day book and the
-- journal register number the vouchers in SrNo (a head row and its lines share the number); the
-- summaries keep the account id in File1Id and an opening balance in OpAmt.
CREATE TABLE JVTempReg (
    JVTempRegId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER,
    File1Id INTEGER,
    DocDate TEXT,
    DocNo TEXT COLLATE NOCASE,
    DocId INTEGER,
    Particuler TEXT COLLATE NOCASE,
    DocRmk TEXT COLLATE NOCASE,
    DrAmt REAL DEFAULT 0,
    CrAmt REAL DEFAULT 0,
    OpAmt REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS JVTempRegRun ON JVTempReg (RunId, SrNo);
