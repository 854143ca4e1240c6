-- Accounts of a company: groups, ledgers, credit limits, address details and partners' shares.
-- Ids 1 to 30 of groups and accounts are the system's own; new ones start at 31.

-- One row per account group; ActGrpType is one of ASST LIAB INCO EXPN SALE PURC CASH BANK EMPY CUST SUPL.
CREATE TABLE ActGrpMst (
    ActGrpId INTEGER PRIMARY KEY,
    ActGrpName TEXT COLLATE NOCASE,
    ActGrpCode TEXT COLLATE NOCASE,
    ActGrpType TEXT COLLATE NOCASE,
    -- year open when the row was last saved
    OldId INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    -- flags by position: first character "1" a trading group, "0" a plain one
    ActGrpExt TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ActGrpMst_NewId ON ActGrpMst (NewId, ActGrpName);

-- One row per account; ActGrpId 0 marks a system account outside every group.
CREATE TABLE ActMst (
    ActId INTEGER PRIMARY KEY,
    ActName TEXT COLLATE NOCASE,
    ActGrpId INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    -- year open when the row was last saved
    OldId INTEGER DEFAULT 0,
    ActType TEXT COLLATE NOCASE,
    ActUsrCode1 TEXT COLLATE NOCASE,
    ActUsrCode2 INTEGER DEFAULT 0,
    -- excise status: 3 modvat, 4 non-modvat, 1 neither, 0 fixed accounts
    Mstts INTEGER DEFAULT 0,
    SManId INTEGER DEFAULT 0,
    ActReserve INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ActMst_NewId ON ActMst (NewId, ActName);
CREATE INDEX IF NOT EXISTS ActMst_ActGrpId ON ActMst (ActGrpId);

-- Credit limit of an account, one row per account.
CREATE TABLE ActLimit (
    ActLimitId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    -- debit balance allowed, rupees
    ActLimitDr REAL DEFAULT 0,
    -- credit days
    ActLimitDays INTEGER DEFAULT 0,
    ActLimitExt1 REAL DEFAULT 0,
    ActLimitExt2 TEXT COLLATE NOCASE,
    ActId INTEGER
);
CREATE INDEX IF NOT EXISTS ActLimit_NewId ON ActLimit (NewId);
CREATE INDEX IF NOT EXISTS ActLimit_ActId ON ActLimit (ActId);

-- Address and registration details of an account; a row only while some detail is filled in.
CREATE TABLE ActDet (
    ActId INTEGER,
    MName TEXT COLLATE NOCASE,
    MSirName TEXT COLLATE NOCASE,
    MAdd1 TEXT COLLATE NOCASE,
    MAdd2 TEXT COLLATE NOCASE,
    MAdd3 TEXT COLLATE NOCASE,
    MCity TEXT COLLATE NOCASE,
    MCityId INTEGER DEFAULT 0,
    MStateId INTEGER DEFAULT 0,
    MCountryId INTEGER DEFAULT 0,
    MPin TEXT COLLATE NOCASE,
    MState TEXT COLLATE NOCASE,
    MCountry TEXT COLLATE NOCASE,
    MPhoneR TEXT COLLATE NOCASE,
    MPhoneO TEXT COLLATE NOCASE,
    MPhoneO1 TEXT COLLATE NOCASE,
    MPhoneO2 TEXT COLLATE NOCASE,
    MPhoneO3 TEXT COLLATE NOCASE,
    MPhoneO4 TEXT COLLATE NOCASE,
    MFax TEXT COLLATE NOCASE,
    MWLL TEXT COLLATE NOCASE,
    MMobile TEXT COLLATE NOCASE,
    MEmail TEXT COLLATE NOCASE,
    MURL TEXT COLLATE NOCASE,
    CSTNo TEXT COLLATE NOCASE,
    BSTNo TEXT COLLATE NOCASE,
    ExRegNo TEXT COLLATE NOCASE,
    ECCNo TEXT COLLATE NOCASE,
    ExRng TEXT COLLATE NOCASE,
    ExCom TEXT COLLATE NOCASE,
    ExDiv TEXT COLLATE NOCASE,
    -- party kind: 1 manufacturer, 2 importer, 3 supplier, 4 none
    MType INTEGER
);
CREATE INDEX IF NOT EXISTS ActDet_ActId ON ActDet (ActId);

-- Profit share of a partner's capital account.
CREATE TABLE ActExt (
    ActExtId INTEGER PRIMARY KEY,
    ActId INTEGER,
    -- share of the profit, per cent
    CapShare REAL DEFAULT 0,
    Message TEXT COLLATE NOCASE,
    ActExtExt1 REAL DEFAULT 0,
    ActExtExt2 REAL DEFAULT 0,
    ActExtExt3 TEXT COLLATE NOCASE,
    ActExtExt4 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ActExt_ActId ON ActExt (ActId);
