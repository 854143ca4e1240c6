-- Names the program keeps unique within a company, compared as its checks compare them (accounts
-- and account groups in upper case, products and product groups trimmed and in upper case). The
-- save checks inside its transaction; these indexes make a second PC's duplicate impossible even
-- so. Each is created only when the stored rows allow it: a file that already holds two rows of
-- one name keeps working without the index until they are mended.
CREATE UNIQUE INDEX IF NOT EXISTS ActMstUniqueName ON ActMst (NewId, upper(ActName));
CREATE UNIQUE INDEX IF NOT EXISTS ActGrpMstUniqueName ON ActGrpMst (NewId, upper(ActGrpName));
CREATE UNIQUE INDEX IF NOT EXISTS PrdMstUniqueName ON PrdMst (NewId, upper(trim(PrdName)));
CREATE UNIQUE INDEX IF NOT EXISTS PrdGrpMstUniqueName ON PrdGrpMst (NewId, upper(trim(PrdGrpName)));
CREATE UNIQUE INDEX IF NOT EXISTS PrdGrpMnUniqueName ON PrdGrpMn (NewId, upper(trim(PrdGrpMnName)));
