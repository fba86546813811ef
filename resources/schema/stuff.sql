-- Suppliers database: the supplier companies of the three product lines with
-- their series, the profiles, roller-shutter boxes and materials, hardware
-- items, and the company switches of the catalogue's category groups.
--
-- The three company tables share one layout, so that every window reads any of
-- them the same way. Series n of a company is column Seira<n> (n = 1..40; the
-- roller-shutter companies use 1..20) and its surcharge is AddSeira<n>. Many
-- values are packed fixed-width texts and must stay byte-exact:
--   Seira<n>      65 characters: a flag ("1" for a named series), the name
--                 padded with "@" to 29, then the 35-character numeric tail
--                 "00000000000,000,000,000,000,000,000"; empty when unused.
--   AddSeira<n>   the surcharge as "0000,00" in characters 2-8 (character 1
--                 is not read and holds "0").
--   OmadesColor   ten colour-group names of 20 characters padded with "@"
--                 (200 characters); empty means the two groups white and
--                 coloured.
--   Seires        one character per series number, "1" when the item belongs
--                 to that series (40 characters).
--   OnOffEtairia  one character per company ID 1..100, "1" when switched on.
-- Numbers in packed texts use "," as decimal separator. Yes/No columns hold
-- -1 for Yes and 0 for No.
--
-- The rows below are a small example supplier set, named as examples, so that
-- every window has something to show on a new installation. KataskSeires has a
-- row for each category group the catalogue stores switches for (ID = group
-- + 1), every company switched on.

-- Profile-system companies.
CREATE TABLE ETAIRIES_PROFIL (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Onoma TEXT,
  Enable INTEGER NOT NULL DEFAULT -1,
  OmadesColor TEXT,
  Seira1 TEXT, Seira2 TEXT, Seira3 TEXT, Seira4 TEXT, Seira5 TEXT,
  Seira6 TEXT, Seira7 TEXT, Seira8 TEXT, Seira9 TEXT, Seira10 TEXT,
  Seira11 TEXT, Seira12 TEXT, Seira13 TEXT, Seira14 TEXT, Seira15 TEXT,
  Seira16 TEXT, Seira17 TEXT, Seira18 TEXT, Seira19 TEXT, Seira20 TEXT,
  Seira21 TEXT, Seira22 TEXT, Seira23 TEXT, Seira24 TEXT, Seira25 TEXT,
  Seira26 TEXT, Seira27 TEXT, Seira28 TEXT, Seira29 TEXT, Seira30 TEXT,
  Seira31 TEXT, Seira32 TEXT, Seira33 TEXT, Seira34 TEXT, Seira35 TEXT,
  Seira36 TEXT, Seira37 TEXT, Seira38 TEXT, Seira39 TEXT, Seira40 TEXT,
  AddSeira1 TEXT, AddSeira2 TEXT, AddSeira3 TEXT, AddSeira4 TEXT, AddSeira5 TEXT,
  AddSeira6 TEXT, AddSeira7 TEXT, AddSeira8 TEXT, AddSeira9 TEXT, AddSeira10 TEXT,
  AddSeira11 TEXT, AddSeira12 TEXT, AddSeira13 TEXT, AddSeira14 TEXT, AddSeira15 TEXT,
  AddSeira16 TEXT, AddSeira17 TEXT, AddSeira18 TEXT, AddSeira19 TEXT, AddSeira20 TEXT,
  AddSeira21 TEXT, AddSeira22 TEXT, AddSeira23 TEXT, AddSeira24 TEXT, AddSeira25 TEXT,
  AddSeira26 TEXT, AddSeira27 TEXT, AddSeira28 TEXT, AddSeira29 TEXT, AddSeira30 TEXT,
  AddSeira31 TEXT, AddSeira32 TEXT, AddSeira33 TEXT, AddSeira34 TEXT, AddSeira35 TEXT,
  AddSeira36 TEXT, AddSeira37 TEXT, AddSeira38 TEXT, AddSeira39 TEXT, AddSeira40 TEXT);

-- Roller-shutter companies.
CREATE TABLE ETAIRIES_ROLLA (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Onoma TEXT,
  Enable INTEGER NOT NULL DEFAULT -1,
  OmadesColor TEXT,
  Seira1 TEXT, Seira2 TEXT, Seira3 TEXT, Seira4 TEXT, Seira5 TEXT,
  Seira6 TEXT, Seira7 TEXT, Seira8 TEXT, Seira9 TEXT, Seira10 TEXT,
  Seira11 TEXT, Seira12 TEXT, Seira13 TEXT, Seira14 TEXT, Seira15 TEXT,
  Seira16 TEXT, Seira17 TEXT, Seira18 TEXT, Seira19 TEXT, Seira20 TEXT,
  Seira21 TEXT, Seira22 TEXT, Seira23 TEXT, Seira24 TEXT, Seira25 TEXT,
  Seira26 TEXT, Seira27 TEXT, Seira28 TEXT, Seira29 TEXT, Seira30 TEXT,
  Seira31 TEXT, Seira32 TEXT, Seira33 TEXT, Seira34 TEXT, Seira35 TEXT,
  Seira36 TEXT, Seira37 TEXT, Seira38 TEXT, Seira39 TEXT, Seira40 TEXT,
  AddSeira1 TEXT, AddSeira2 TEXT, AddSeira3 TEXT, AddSeira4 TEXT, AddSeira5 TEXT,
  AddSeira6 TEXT, AddSeira7 TEXT, AddSeira8 TEXT, AddSeira9 TEXT, AddSeira10 TEXT,
  AddSeira11 TEXT, AddSeira12 TEXT, AddSeira13 TEXT, AddSeira14 TEXT, AddSeira15 TEXT,
  AddSeira16 TEXT, AddSeira17 TEXT, AddSeira18 TEXT, AddSeira19 TEXT, AddSeira20 TEXT,
  AddSeira21 TEXT, AddSeira22 TEXT, AddSeira23 TEXT, AddSeira24 TEXT, AddSeira25 TEXT,
  AddSeira26 TEXT, AddSeira27 TEXT, AddSeira28 TEXT, AddSeira29 TEXT, AddSeira30 TEXT,
  AddSeira31 TEXT, AddSeira32 TEXT, AddSeira33 TEXT, AddSeira34 TEXT, AddSeira35 TEXT,
  AddSeira36 TEXT, AddSeira37 TEXT, AddSeira38 TEXT, AddSeira39 TEXT, AddSeira40 TEXT);

-- Insect-screen companies.
CREATE TABLE ETAIRIES_SITES (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Onoma TEXT,
  Enable INTEGER NOT NULL DEFAULT -1,
  OmadesColor TEXT,
  Seira1 TEXT, Seira2 TEXT, Seira3 TEXT, Seira4 TEXT, Seira5 TEXT,
  Seira6 TEXT, Seira7 TEXT, Seira8 TEXT, Seira9 TEXT, Seira10 TEXT,
  Seira11 TEXT, Seira12 TEXT, Seira13 TEXT, Seira14 TEXT, Seira15 TEXT,
  Seira16 TEXT, Seira17 TEXT, Seira18 TEXT, Seira19 TEXT, Seira20 TEXT,
  Seira21 TEXT, Seira22 TEXT, Seira23 TEXT, Seira24 TEXT, Seira25 TEXT,
  Seira26 TEXT, Seira27 TEXT, Seira28 TEXT, Seira29 TEXT, Seira30 TEXT,
  Seira31 TEXT, Seira32 TEXT, Seira33 TEXT, Seira34 TEXT, Seira35 TEXT,
  Seira36 TEXT, Seira37 TEXT, Seira38 TEXT, Seira39 TEXT, Seira40 TEXT,
  AddSeira1 TEXT, AddSeira2 TEXT, AddSeira3 TEXT, AddSeira4 TEXT, AddSeira5 TEXT,
  AddSeira6 TEXT, AddSeira7 TEXT, AddSeira8 TEXT, AddSeira9 TEXT, AddSeira10 TEXT,
  AddSeira11 TEXT, AddSeira12 TEXT, AddSeira13 TEXT, AddSeira14 TEXT, AddSeira15 TEXT,
  AddSeira16 TEXT, AddSeira17 TEXT, AddSeira18 TEXT, AddSeira19 TEXT, AddSeira20 TEXT,
  AddSeira21 TEXT, AddSeira22 TEXT, AddSeira23 TEXT, AddSeira24 TEXT, AddSeira25 TEXT,
  AddSeira26 TEXT, AddSeira27 TEXT, AddSeira28 TEXT, AddSeira29 TEXT, AddSeira30 TEXT,
  AddSeira31 TEXT, AddSeira32 TEXT, AddSeira33 TEXT, AddSeira34 TEXT, AddSeira35 TEXT,
  AddSeira36 TEXT, AddSeira37 TEXT, AddSeira38 TEXT, AddSeira39 TEXT, AddSeira40 TEXT);

-- Profiles (Katigoria 0) and roller-shutter slats (Katigoria 1 with
-- EidosProfil 4). Etairia is the company ID in the company table of the
-- item's product line.
CREATE TABLE PROFIL (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Kodikos TEXT,
  Perigrafi TEXT,
  Katigoria INTEGER NOT NULL DEFAULT 0,
  EidosProfil INTEGER NOT NULL DEFAULT 0,
  Etairia INTEGER NOT NULL DEFAULT 0,
  Seires TEXT);
CREATE INDEX PROFIL_Etairia ON PROFIL (Etairia, Katigoria, Kodikos);

-- Roller-shutter boxes of a roller-shutter company.
CREATE TABLE R_Koutia (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Etairia INTEGER NOT NULL DEFAULT 0,
  Seires TEXT,
  Perigrafi TEXT);
CREATE INDEX R_Koutia_Etairia ON R_Koutia (Etairia);

-- Roller-shutter materials of a roller-shutter company; Eidos 6 are the
-- mechanisms.
CREATE TABLE R_Ylika (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Etairia INTEGER NOT NULL DEFAULT 0,
  Eidos INTEGER NOT NULL DEFAULT 0,
  Perigrafi TEXT);
CREATE INDEX R_Ylika_Etairia ON R_Ylika (Etairia, Eidos);

-- Hardware and accessory items of a profile-system company (IDProm), by kind
-- (Eidos, the hardware kind code plus one).
CREATE TABLE DIAFORA (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Eidos INTEGER NOT NULL DEFAULT 0,
  IDProm INTEGER NOT NULL DEFAULT 0,
  Kodikos TEXT,
  Perigrafi TEXT);
CREATE INDEX DIAFORA_Eidos ON DIAFORA (Eidos, IDProm, Kodikos);

-- Company switches of one category group. AllaData01 is unused.
CREATE TABLE KataskSeires (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  OnOffEtairia TEXT,
  AllaData01 TEXT);

-- Example supplier set.
INSERT INTO ETAIRIES_PROFIL (ID, Onoma, Enable, OmadesColor, Seira1, Seira2, Seira3, AddSeira1, AddSeira2, AddSeira3)
  VALUES (1,
    'Example Aluminium Co.',
    -1,
    'White@@@@@@@@@@@@@@@RAL colours@@@@@@@@@Wood effect@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',
    '1Casement 45@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1Thermal break 60@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1Sliding 70@@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '00000,00',
    '00008,00',
    '00005,00');
INSERT INTO ETAIRIES_PROFIL (ID, Onoma, Enable, Seira1, Seira2, Seira4, AddSeira1, AddSeira2, AddSeira4)
  VALUES (2,
    'Example PVC Co.',
    -1,
    '1PVC 60@@@@@@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1PVC 70@@@@@@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1PVC Sliding@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '00000,00',
    '00003,50',
    '00006,00');
INSERT INTO ETAIRIES_ROLLA (ID, Onoma, Enable, OmadesColor, Seira1, Seira2)
  VALUES (1,
    'Example Roller Shutters Co.',
    -1,
    'White@@@@@@@@@@@@@@@Beige@@@@@@@@@@@@@@@Grey@@@@@@@@@@@@@@@@Brown@@@@@@@@@@@@@@@Wood effect@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',
    '1Mini 39@@@@@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1Maxi 55@@@@@@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000');
INSERT INTO ETAIRIES_SITES (ID, Onoma, Enable, Seira1, Seira2, Seira3, AddSeira1, AddSeira2, AddSeira3)
  VALUES (1,
    'Example Insect Screens Co.',
    -1,
    '1Roller screen@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1Pleated screen@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '1Fixed screen@@@@@@@@@@@@@@@@@00000000000,000,000,000,000,000,000',
    '00000,00',
    '00010,00',
    '00000,00');

INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (1, 'AL-4501', 'Frame 45', 0, 0, 1, '1000000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (2, 'AL-4502', 'Sash 45', 0, 0, 1, '1000000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (3, 'AL-4503', 'Mullion 45', 0, 0, 1, '1100000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (4, 'AL-6001', 'Frame 60 thermal', 0, 0, 1, '0100000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (5, 'AL-6002', 'Sash 60 thermal', 0, 0, 1, '0100000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (6, 'AL-7001', 'Sliding frame 70', 0, 0, 1, '0010000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (7, 'AL-7002', 'Sliding sash 70', 0, 0, 1, '0010000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (8, 'AL-0001', 'Glazing bead', 0, 0, 1, '1110000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (9, 'PV-6001', 'Frame 60', 0, 0, 2, '1000000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (10, 'PV-6002', 'Sash 60', 0, 0, 2, '1000000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (11, 'PV-7001', 'Frame 70', 0, 0, 2, '0100000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (12, 'PV-7002', 'Sash 70', 0, 0, 2, '0100000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (13, 'PV-S001', 'Sliding frame', 0, 0, 2, '0001000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (14, 'PV-0001', 'Glazing bead', 0, 0, 2, '1101000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (15, 'SL-39', 'Slat 39 mm', 1, 4, 1, '1000000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (16, 'SL-55', 'Slat 55 mm', 1, 4, 1, '0100000000000000000000000000000000000000');
INSERT INTO PROFIL (ID, Kodikos, Perigrafi, Katigoria, EidosProfil, Etairia, Seires) VALUES
  (17, 'SL-55I', 'Slat 55 mm insulated', 1, 4, 1, '0100000000000000000000000000000000000000');

INSERT INTO R_Koutia (ID, Etairia, Seires, Perigrafi) VALUES (1, 1, '1000000000000000000000000000000000000000', 'Box 137 mm');
INSERT INTO R_Koutia (ID, Etairia, Seires, Perigrafi) VALUES (2, 1, '1100000000000000000000000000000000000000', 'Box 165 mm');
INSERT INTO R_Koutia (ID, Etairia, Seires, Perigrafi) VALUES (3, 1, '0100000000000000000000000000000000000000', 'Box 205 mm');

INSERT INTO R_Ylika (ID, Etairia, Eidos, Perigrafi) VALUES (1, 1, 6, 'Strap winder');
INSERT INTO R_Ylika (ID, Etairia, Eidos, Perigrafi) VALUES (2, 1, 6, 'Crank handle');
INSERT INTO R_Ylika (ID, Etairia, Eidos, Perigrafi) VALUES (3, 1, 6, 'Electric motor 10 Nm');

INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (1, 1, 1, 'GK-101', 'EPDM frame gasket');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (2, 2, 1, 'GY-204', 'Glazing gasket 4 mm');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (3, 4, 1, 'TP-45', 'Mullion end cap 45');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (4, 7, 1, 'VR-6', 'Sealing brush 6 mm');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (5, 9, 1, 'TK-100', 'Glazing block 100x24');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (6, 13, 1, 'GN-45', 'Corner cleat 45');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (7, 19, 1, 'DF-01', 'Frame sealant');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (8, 2, 2, 'GY-PV', 'Glazing gasket PVC');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (9, 3, 2, 'EN-15', 'Steel reinforcement 1.5 mm');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (10, 5, 2, 'TN-01', 'Drainage cap');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (11, 12, 2, 'SP-01', 'Mullion connector');
INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) VALUES (12, 19, 2, 'DF-02', 'Fixing screws 4x40');

-- Category groups 0, 4, 7 to 10, 12 to 17 and the special categories 51 to 64.
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (1,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (5,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (8,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (9,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (10,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (11,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (13,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (14,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (15,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (16,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (17,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (18,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (52,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (53,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (54,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (55,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (56,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (57,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (58,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (59,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (60,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (61,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (62,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (63,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (64,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
INSERT INTO KataskSeires (ID, OnOffEtairia) VALUES (65,
  '1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
