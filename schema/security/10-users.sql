-- The security file of a company: its users and their menu rights.

-- One row per user. The superuser su is not a row here (its hash is VMCompSettings.usPass).
CREATE TABLE UserMst (
    UserId INTEGER PRIMARY KEY,
    -- company that owns the user
    NewId INTEGER DEFAULT 0,
    -- optional code and short name, unique among the users when given (case and outer blanks ignored)
    UserCode TEXT COLLATE NOCASE,
    -- required, unique; login compares it exactly as typed
    UserName TEXT COLLATE NOCASE,
    UserSName TEXT COLLATE NOCASE,
    -- salted slow hash of the password (never the password itself)
    UserPass TEXT,
    UserWinName TEXT
);

-- One row per granted menu item, user and section. A row grants its item; an item without a row
-- is shown disabled at login.
CREATE TABLE UserRights (
    UserRightsId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    UserId INTEGER DEFAULT 0,
    -- the section: caption of the window whose menus were granted, compared exactly
    SecCd TEXT,
    MdlName TEXT,
    -- objectName of the granted item ("mnuSales1"), "M" for the root of the rights tree
    MenuName TEXT,
    -- "1" grants
    Rights TEXT
);
CREATE INDEX IF NOT EXISTS UserRights_User ON UserRights (UserId, SecCd, NewId);
