-- The plant database delivered with version 1.10 (newGreen.mdb). Families
-- and forms added by this version carry identifiers above 1000; the update
-- moves them after the highest identifiers of the installed database.

CREATE TABLE PlantInfoByUser1 (
  PlantID INTEGER PRIMARY KEY,
  PlantName TEXT NOT NULL,
  PlantClass INTEGER,
  FamilyID INTEGER,
  FormID INTEGER,
  GerminationRate REAL,
  GrainsPerGram REAL,
  Purity REAL
);
-- A row of the delivery's own tests, replaced by the user's rows.
INSERT INTO PlantInfoByUser1 VALUES (1, '試験用', 0, 1, 1, 1, 1, 1);

-- Twelve columns: two notes at positions 5 and 6 are new.
CREATE TABLE PlantInfoByUser2 (
  PlantID INTEGER NOT NULL,
  BookID INTEGER NOT NULL,
  TreeA REAL,
  ShrubA REAL,
  GrassA REAL,
  SeasonNote TEXT,
  AreaNote TEXT,
  B REAL,
  E REAL,
  F REAL,
  G REAL,
  Remarks TEXT
);
-- Delivered rows stay; the user's rows follow them.
INSERT INTO PlantInfoByUser2 VALUES
  (5001, 3, NULL, NULL, 300, '春・秋', '全国', 1.0, 0.70, 2000, 0.95, '標準値');

CREATE TABLE MaterialReference (
  MaterialID INTEGER PRIMARY KEY,
  MaterialName TEXT,
  Unit TEXT,
  Thickness REAL
);
INSERT INTO MaterialReference VALUES (1, '標準植生基材', 'L/m2', 5.0);

CREATE TABLE MaterialReferenceName (
  NameID INTEGER PRIMARY KEY,
  MaterialName TEXT
);
INSERT INTO MaterialReferenceName VALUES (1, '標準植生基材');

CREATE TABLE PlantFamilies (
  FamilyID INTEGER PRIMARY KEY,
  FamilyName TEXT
);
INSERT INTO PlantFamilies VALUES (1, 'イネ科'), (2, 'マメ科'), (1001, 'バラ科'), (1002, 'ツツジ科');

CREATE TABLE PlantForms (
  FormID INTEGER PRIMARY KEY,
  FormName TEXT
);
INSERT INTO PlantForms VALUES (1, '草本'), (2, '低木'), (3, '高木'), (1001, '亜高木');

CREATE TABLE PlantInfoInBooks1 (
  BookID INTEGER,
  PlantID INTEGER,
  FamilyID INTEGER,
  PlantName TEXT
);
INSERT INTO PlantInfoInBooks1 VALUES (1, 101, 1, 'ススキ'), (1, 102, 2, 'メドハギ'), (2, 201, 1001, 'ヤマザクラ'), (2, 202, 1002, 'ヤマツツジ');

CREATE TABLE PlantInfoInBooks2 (
  BookID INTEGER,
  PlantID INTEGER,
  Form INTEGER,
  PlantName TEXT
);
INSERT INTO PlantInfoInBooks2 VALUES (1, 101, 1, 'ススキ'), (2, 201, 1001, 'ヤマザクラ');
