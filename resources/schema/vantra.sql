-- Main database: the constructions of the catalogue and the price tables that
-- belong to a construction together with a company, series, box or slat.
--
-- A construction is one Kufomata row; its picture file is named by the row's
-- ID, so IDs are never reused. Most columns are packed fixed-width texts
-- written and read by the designers and the price lists; their content
-- depends on the kind of row: a standard construction (Katigoria below 50)
-- keeps its profit and labour-hours matrices (24,000 characters each) in
-- NewKerdos and Ergatora and its two free texts in Prosteta, while a special
-- construction (Katigoria 51 and up) keeps its own picture path, cutting list,
-- accessories and hardware, and further prices there. Price tables are texts
-- of ten-character cells. Numbers in packed texts use "," as decimal
-- separator; Yes/No columns hold -1 for Yes and 0 for No.
--
-- The three price tables below Kufomata have one row per combination of their
-- key columns, made on the first write of any of its colour-group tables
-- (TimoSTRING0..TimoSTRING9, one per colour group). The texts have no length
-- limit, so the 60-character rates of ExtraROLtim.ExtraTxt4 never need a
-- wider column.
CREATE TABLE Kufomata (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Katigoria INTEGER NOT NULL DEFAULT 0,
  Perigrafi TEXT,
  Kodekf TEXT,
  NumTxt1 TEXT,
  NumTxt2 TEXT,
  NumGen1 REAL DEFAULT 0,
  NumGen2 REAL DEFAULT 0,
  NumGen3 REAL DEFAULT 0,
  MinMaxKuf TEXT,
  fores TEXT,
  Korbel TEXT,
  NewKerdos TEXT,
  Ergatora TEXT,
  Prosteta TEXT,
  AlloiTimos TEXT,
  TimoBASIC TEXT,
  TimoBASIC2 TEXT,
  Syndiastikos INTEGER NOT NULL DEFAULT 0);
-- The catalogue lists a category by this index alone, never touching the
-- large rows themselves.
CREATE INDEX Kufomata_Katigoria ON Kufomata (Katigoria, ID, Perigrafi);

-- Price tables of a construction (KufoID) for one supplier company and series.
CREATE TABLE ExtraTIM (
  KufoID INTEGER NOT NULL,
  EtairiasID INTEGER NOT NULL,
  SeirasID INTEGER NOT NULL,
  TimoSTRING0 TEXT, TimoSTRING1 TEXT, TimoSTRING2 TEXT, TimoSTRING3 TEXT, TimoSTRING4 TEXT,
  TimoSTRING5 TEXT, TimoSTRING6 TEXT, TimoSTRING7 TEXT, TimoSTRING8 TEXT, TimoSTRING9 TEXT);
CREATE UNIQUE INDEX ExtraTIM_Key ON ExtraTIM (KufoID, EtairiasID, SeirasID);

-- Price tables of a roller shutter (TyposR: the construction's ID less 1) for
-- one box and slat, with the discount and profit of every colour group in
-- ExtraTxt4: ten three-digit discounts, then ten three-digit profits.
CREATE TABLE ExtraROLtim (
  KoutiID INTEGER NOT NULL,
  FyllaID INTEGER NOT NULL,
  TyposR INTEGER NOT NULL,
  TimoSTRING0 TEXT, TimoSTRING1 TEXT, TimoSTRING2 TEXT, TimoSTRING3 TEXT, TimoSTRING4 TEXT,
  TimoSTRING5 TEXT, TimoSTRING6 TEXT, TimoSTRING7 TEXT, TimoSTRING8 TEXT, TimoSTRING9 TEXT,
  ExtraTxt4 TEXT);
CREATE UNIQUE INDEX ExtraROLtim_Key ON ExtraROLtim (TyposR, KoutiID, FyllaID);

-- The discount and profit last saved for a roller shutter, box and slat.
CREATE TABLE RollaTIM (
  KoutiID INTEGER NOT NULL,
  FyllaID INTEGER NOT NULL,
  TyposR INTEGER NOT NULL,
  Ekptosi REAL DEFAULT 0,
  Kerdos REAL DEFAULT 0);
CREATE UNIQUE INDEX RollaTIM_Key ON RollaTIM (TyposR, KoutiID, FyllaID);
