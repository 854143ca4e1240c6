-- Places and dispatch lists of a company: locations with their godowns and stores, and the shared
-- lists of countries, states, cities, packing methods, consignee categories and natures of
-- removal. Written by the merge of another company's masters.
CREATE TABLE LocMst (
    LocId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    LocCode TEXT COLLATE NOCASE,
    LocName TEXT COLLATE NOCASE,
    LocRmk TEXT COLLATE NOCASE,
    LocAdd1 TEXT COLLATE NOCASE,
    LocAdd2 TEXT COLLATE NOCASE,
    LocAdd3 TEXT COLLATE NOCASE,
    LocPin TEXT COLLATE NOCASE,
    LocPhone1 TEXT COLLATE NOCASE,
    LocPhone2 TEXT COLLATE NOCASE,
    LocFax TEXT COLLATE NOCASE,
    LocEmail TEXT COLLATE NOCASE,
    LocHead1 TEXT COLLATE NOCASE,
    LocHead2 TEXT COLLATE NOCASE,
    LocCityId INTEGER DEFAULT 0,
    LocStateId INTEGER DEFAULT 0,
    LocCountryId INTEGER DEFAULT 0
);

CREATE TABLE GdnMst (
    GdnId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    GdnCode TEXT COLLATE NOCASE,
    GdnName TEXT COLLATE NOCASE,
    GdnRmk TEXT COLLATE NOCASE,
    LocId INTEGER DEFAULT 0
);

CREATE TABLE StoreMst (
    StoreId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    StoreCode TEXT COLLATE NOCASE,
    StoreName TEXT COLLATE NOCASE,
    StoreRmk TEXT COLLATE NOCASE,
    LocId INTEGER DEFAULT 0
);

CREATE TABLE CountryMst (
    CountryId INTEGER PRIMARY KEY,
    CountryCode TEXT COLLATE NOCASE,
    CountryName TEXT COLLATE NOCASE
);

CREATE TABLE StateMst (
    StateId INTEGER PRIMARY KEY,
    StateCode TEXT COLLATE NOCASE,
    StateName TEXT COLLATE NOCASE,
    CountryId INTEGER DEFAULT 0
);

CREATE TABLE CityMst (
    CityId INTEGER PRIMARY KEY,
    CityCode TEXT COLLATE NOCASE,
    CityName TEXT COLLATE NOCASE,
    StateId INTEGER DEFAULT 0
);

CREATE TABLE PackMst (
    TypeId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PackType TEXT COLLATE NOCASE,
    PackExt1 TEXT COLLATE NOCASE,
    PackExt2 TEXT COLLATE NOCASE
);

CREATE TABLE CngeeCat (
    CatId INTEGER PRIMARY KEY,
    Category TEXT COLLATE NOCASE
);

CREATE TABLE NatRmvMst (
    NatRmvId INTEGER PRIMARY KEY,
    NatOfRmv TEXT COLLATE NOCASE
);
