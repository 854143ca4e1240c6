-- The challans or goods received notes of a pending-documents report, under the run id of the
-- window that printed it (WorkRun): the base document and, for one a bill has taken up, that bill
-- (NextDocId its kind); a pending row has NextDocId 0, no bill number or party, and the date of
-- the run as NextDocDate.
CREATE TABLE TmpPend (
    TmpPendId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    BasDocId INTEGER DEFAULT 0,
    BasDocNo TEXT COLLATE NOCASE,
    BasDocDate TEXT,
    BasDocParty TEXT COLLATE NOCASE,
    NextDocId INTEGER DEFAULT 0,
    NextDocNo TEXT COLLATE NOCASE,
    NextDocDate TEXT,
    NextDocParty TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS TmpPend_Run ON TmpPend (RunId);

-- The pending challans of the pending-challan report, under the run id of the window that printed
-- it: the challan's SPId (SpTmpId); SourceId is always 0.
CREATE TABLE SPTmp (
    SPTmpRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SpTmpId INTEGER DEFAULT 0,
    SourceId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SPTmp_Run ON SPTmp (RunId);
