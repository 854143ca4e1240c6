-- User names are unique, trimmed and in upper case, as the user form checks them; created only
-- when the stored rows allow it.
CREATE UNIQUE INDEX IF NOT EXISTS UserMstUniqueName ON UserMst (upper(trim(UserName)));
