-- What the restaurant masters keep unique, compared as their checks compare (table numbers as
-- numbers, names and codes trimmed and in upper case); the saves check inside their transaction,
-- these indexes stop a second PC's duplicate even so. An empty captain code is never compared.
CREATE UNIQUE INDEX IF NOT EXISTS TblMstUniqueNo ON TblMst (TblNo) WHERE TblNo > 0;
CREATE UNIQUE INDEX IF NOT EXISTS SecMstUniqueName ON SecMst (upper(trim(SecName)));
CREATE UNIQUE INDEX IF NOT EXISTS CaptainMstUniqueName ON CaptainMst (upper(trim(CapName)));
CREATE UNIQUE INDEX IF NOT EXISTS CaptainMstUniqueCode ON CaptainMst (upper(trim(CapCode)))
    WHERE trim(ifnull(CapCode, '')) <> '';
CREATE UNIQUE INDEX IF NOT EXISTS CrdMstUniqueName ON CrdMst (upper(trim(CrdName)));
