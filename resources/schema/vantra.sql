-- Main database: the constructions and their extra prices.
CREATE TABLE Kufomata (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Katigoria INTEGER NOT NULL DEFAULT 0,
  Perigrafi TEXT,
  Kodekf TEXT,
  NumTxt1 TEXT,
  NumTxt2 TEXT,
  NumGen1 TEXT,
  NumGen2 TEXT,
  NumGen3 TEXT,
  MinMaxKuf TEXT,
  fores TEXT,
  Korbel TEXT,
  NewKerdos TEXT,
  Ergatora TEXT,
  Prosteta TEXT,
  AlloiTimos TEXT,
  TimoBASIC TEXT,
  TimoBASIC2 TEXT,
  Syndiastikos TEXT);
CREATE INDEX Kufomata_Katigoria ON Kufomata (Katigoria, ID);
