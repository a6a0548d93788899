-- The catalogue: thread standards, materials and cutting data, tools and the tables that say which
-- tool suits which thread. The program reads it only through the stored queries of StoredQueries;
-- a value of '*' in a column marked "or '*'" matches every value of that key.
-- Lengths and diameters are millimetres unless a column says otherwise.

CREATE TABLE StoredQueries(
    Name TEXT PRIMARY KEY NOT NULL,
    SQL  TEXT NOT NULL
);

CREATE TABLE CatalogueInfo(
    Key   TEXT PRIMARY KEY NOT NULL,
    Value TEXT
);

-- Thread standards and their pitches --------------------------------------------------------------

CREATE TABLE Standards(
    Code      TEXT PRIMARY KEY NOT NULL,   -- "ISO", "UN", "UNJ", "W", "Pg", "NPS", "TR", "ACME", "NPT", "NPTF", "BSPT"
    PitchUM   TEXT NOT NULL,               -- unit of its pitch texts: "mm" or "tpi"
    Conical   INTEGER NOT NULL DEFAULT 0,  -- 1 for the taper standards
    SortOrder INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Pitches(
    Standard  TEXT NOT NULL REFERENCES Standards(Code),
    PitchDisp TEXT NOT NULL,               -- the pitch as listed and keyed: "1.5", "20" (always "." as separator)
    SortOrder INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(Standard, PitchDisp)
);

-- Nominal sizes of the conical standards, per pitch and thread side.
CREATE TABLE ConicalSizes(
    Standard  TEXT NOT NULL REFERENCES Standards(Code),
    PitchDisp TEXT NOT NULL,
    EI        TEXT NOT NULL CHECK(EI IN ('I', 'E')),
    NTS       TEXT NOT NULL,               -- nominal thread size as listed: "3/4"
    NTSDec    REAL NOT NULL,               -- the same as a decimal number of inches: 0.75
    Ri        REAL NOT NULL,               -- minor radius
    Ro        REAL NOT NULL,               -- major radius
    Length    REAL NOT NULL,               -- thread length
    SortOrder INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(Standard, PitchDisp, EI, NTS)
);

-- Workpiece materials ----------------------------------------------------------------------------

CREATE TABLE Materials(
    ID       INTEGER PRIMARY KEY,          -- 1, 2, 3 ... without gaps: the wizard's row r is material r + 1
    ISOGroup TEXT NOT NULL,                -- "P", "M", "K", "N", "S", "H"
    Name     TEXT NOT NULL UNIQUE          -- the catalogue's own name, key of the speed and feed tables
);

CREATE TABLE MaterialNames(
    MaterialID INTEGER NOT NULL REFERENCES Materials(ID),
    LangID     INTEGER NOT NULL,           -- 0 English, otherwise the language pack's id (1031 German ...)
    Name       TEXT,
    PRIMARY KEY(MaterialID, LangID)
);

-- Cutting data -----------------------------------------------------------------------------------

CREATE TABLE CuttingSpeeds(
    MaterialID INTEGER NOT NULL REFERENCES Materials(ID),
    ToolClass  TEXT NOT NULL CHECK(ToolClass IN ('Insert', 'Solid', 'Helical', 'VX')),
    Family     TEXT NOT NULL DEFAULT '*',  -- 'VX1' or 'VX3' for the class 'VX', otherwise '*'
    Carbide    TEXT NOT NULL,              -- carbide grade
    VcMetric   INTEGER NOT NULL,           -- m/min
    VcInch     INTEGER NOT NULL,           -- sfpm
    SortOrder  INTEGER NOT NULL DEFAULT 0, -- the wizard proposes the last insert row
    PRIMARY KEY(MaterialID, ToolClass, Family, Carbide)
);

CREATE TABLE Feeds(
    MaterialID   INTEGER NOT NULL REFERENCES Materials(ID),
    Carbide      TEXT NOT NULL,            -- a grade, or '*' for the rows asked without a grade
    HolderFamily TEXT NOT NULL,            -- 'VX1', 'VX3', 'WP', or '*' for the rows asked without a family
    MinimumFeed  REAL NOT NULL,            -- mm per tooth
    MaximumFeed  REAL NOT NULL,
    PRIMARY KEY(MaterialID, Carbide, HolderFamily)
);

-- Feed per tooth of the solid-carbide cutters by family and cutting diameter: a row holds for a
-- D2 from MinD2 up to (not including) MaxD2 (NULL: no upper end).
CREATE TABLE CutterFeeds(
    MaterialID   INTEGER NOT NULL REFERENCES Materials(ID),
    Carbide      TEXT NOT NULL,            -- a grade, or '*'
    HolderFamily TEXT NOT NULL,            -- 'Solid', 'Helical', 'VX1', 'VX3', 'WP', 'WPK', 'WPT'
    MinD2        REAL NOT NULL,
    MaxD2        REAL,
    MinimumFeed  REAL NOT NULL,            -- mm per tooth
    MaximumFeed  REAL NOT NULL,
    PRIMARY KEY(MaterialID, Carbide, HolderFamily, MinD2)
);

CREATE TABLE FeedPercentages(
    MaterialID     INTEGER NOT NULL REFERENCES Materials(ID),
    Carbide        TEXT NOT NULL,
    HolderFamily   TEXT NOT NULL,
    FeedPercentage REAL NOT NULL,
    PRIMARY KEY(MaterialID, Carbide, HolderFamily)
);

-- Tools ------------------------------------------------------------------------------------------

CREATE TABLE ToolFamilies(
    Code            TEXT PRIMARY KEY NOT NULL,  -- "Standard", "Coarse Pitch", "ZQ2", ... "WRV"
    Description     TEXT,                       -- shown in the family filter
    LongDescription TEXT,
    Application     TEXT,
    Picture         TEXT,
    -- Which internal tool list serves the family: 'RecTable', 'CoarsePitch', 'BoreTable', 'ZQO',
    -- 'Solid', 'Helical', 'VX1' or 'ByInsFamily'.
    InternalList    TEXT NOT NULL,
    External        INTEGER NOT NULL DEFAULT 1, -- listed for external threads
    Conical         INTEGER NOT NULL DEFAULT 0  -- listed for conical threads
);

CREATE TABLE Holders(
    Code          TEXT PRIMARY KEY NOT NULL,    -- holder or solid cutter ordering code
    Family        TEXT NOT NULL REFERENCES ToolFamilies(Code),
    UMTooling     TEXT NOT NULL CHECK(UMTooling IN ('Metric', 'Inch')),
    ShankDiameter REAL,
    Pockets       INTEGER,                      -- insert pockets (multi-pocket and offset holders)
    Picture       TEXT                          -- picture file of the holder in the program folder
);

CREATE TABLE Inserts(
    Code     TEXT PRIMARY KEY NOT NULL,         -- insert code, or the profile code of a solid cutter
    IFamily  TEXT,                              -- insert family: "Standard", "Coarse Pitch", "ZQ2", "YLB", "Solid" ...
    IC       TEXT,                              -- insert size code: "6.0mm" ...
    Standard TEXT,                              -- the standard the profile is made for
    LeType   TEXT                               -- cutting-length type: "1.5D", "2.0D", "3.0D"
);

-- The threads an insert's profile cuts, and on which side.
CREATE TABLE InsertThreads(
    InsertCode TEXT NOT NULL REFERENCES Inserts(Code),
    Standard   TEXT NOT NULL,
    PitchDisp  TEXT NOT NULL,
    PitchUM    TEXT NOT NULL,                   -- "mm", "tpi" or "in", as the pitch unit is shown
    Side       TEXT NOT NULL CHECK(Side IN ('I', 'E', 'B')),  -- internal, external, both
    PRIMARY KEY(InsertCode, Standard, PitchDisp, PitchUM, Side)
);

-- A holder with an insert, or a solid cutter with its profile: one row of the tool grid.
CREATE TABLE ToolCombinations(
    ID            INTEGER PRIMARY KEY,
    HolderCode    TEXT NOT NULL REFERENCES Holders(Code),
    InsertCode    TEXT NOT NULL REFERENCES Inserts(Code),
    D2            REAL NOT NULL,                -- cutting diameter
    L1            REAL NOT NULL,                -- reach
    Le            REAL NOT NULL,                -- effective cutting length
    Flutes        INTEGER NOT NULL,             -- flutes or inserts
    MinExternalDi REAL,                         -- smallest external minor diameter it may cut; NULL: no limit
    UNIQUE(HolderCode, InsertCode)
);

-- Recommendation table: for a thread whose diameter lies in [MinThreadDia, MaxThreadDia], tools of
-- the family up to D2 are recommended. Rows of the conical standards hold the decimal nominal size
-- (NTS Dec) in the two thread-diameter columns, except rows of the family 'WP', which hold the major
-- diameter in millimetres.
CREATE TABLE Recommendations(
    Family       TEXT NOT NULL REFERENCES ToolFamilies(Code),
    Standard     TEXT NOT NULL,                 -- or '*'
    PitchDisp    TEXT NOT NULL,                 -- or '*'
    PitchUM      TEXT NOT NULL,                 -- or '*'
    UMTooling    TEXT NOT NULL,                 -- or '*'
    MinThreadDia REAL NOT NULL,
    MaxThreadDia REAL NOT NULL,
    D2           REAL NOT NULL
);

-- Bore tables: in a bore of at least MinBore, tools of the list group up to D2Max fit.
-- ListGroup: 'BoreTable', 'ZQO', 'VX1', 'Helical', 'Solid'.
CREATE TABLE BoreLimits(
    ListGroup TEXT NOT NULL,
    Standard  TEXT NOT NULL,                    -- or '*'
    PitchDisp TEXT NOT NULL,                    -- or '*'
    PitchUM   TEXT NOT NULL,                    -- or '*'
    UMTooling TEXT NOT NULL,                    -- or '*'
    MinBore   REAL NOT NULL,
    D2Max     REAL NOT NULL
);

-- Offset data of the offset holders (family ZQO): exact per thread, asked before the ZQO bore table.
CREATE TABLE OffsetData(
    Standard  TEXT NOT NULL,
    PitchDisp TEXT NOT NULL,
    PitchUM   TEXT NOT NULL,
    UMTooling TEXT NOT NULL,
    MinBore   REAL NOT NULL,
    D2        REAL NOT NULL
);

-- Which inserts the holders of each family take. A tool list walks only the combinations of the
-- inserts that a holder of its own families takes, not every combination whose insert fits the
-- thread, so its time follows the tools it lists. The triggers keep the table as holders and
-- combinations are written, in either order; a pair whose last combination went stays, which
-- only costs a list a few more rows to walk and never hides a tool.
CREATE TABLE HolderFamilyInserts(
    Family     TEXT NOT NULL,
    InsertCode TEXT NOT NULL,
    PRIMARY KEY(Family, InsertCode)
) WITHOUT ROWID;

CREATE TRIGGER CombinationAddedNamesItsFamilyInsert AFTER INSERT ON ToolCombinations
BEGIN
    INSERT OR IGNORE INTO HolderFamilyInserts(Family, InsertCode)
        SELECT h.Family, NEW.InsertCode FROM Holders h WHERE h.Code = NEW.HolderCode;
END;

CREATE TRIGGER CombinationChangedNamesItsFamilyInsert AFTER UPDATE OF HolderCode, InsertCode ON ToolCombinations
BEGIN
    INSERT OR IGNORE INTO HolderFamilyInserts(Family, InsertCode)
        SELECT h.Family, NEW.InsertCode FROM Holders h WHERE h.Code = NEW.HolderCode;
END;

CREATE TRIGGER HolderAddedNamesItsFamilyInserts AFTER INSERT ON Holders
BEGIN
    INSERT OR IGNORE INTO HolderFamilyInserts(Family, InsertCode)
        SELECT NEW.Family, c.InsertCode FROM ToolCombinations c WHERE c.HolderCode = NEW.Code;
END;

CREATE TRIGGER HolderChangedNamesItsFamilyInserts AFTER UPDATE OF Code, Family ON Holders
BEGIN
    INSERT OR IGNORE INTO HolderFamilyInserts(Family, InsertCode)
        SELECT NEW.Family, c.InsertCode FROM ToolCombinations c WHERE c.HolderCode = NEW.Code;
END;

CREATE INDEX HoldersByFamily ON Holders(Family);
CREATE INDEX CombinationsByHolder ON ToolCombinations(HolderCode);
-- The tool lists find the combinations of the inserts that cut the thread and keep those of the
-- holder families, tooling units and D2 or reach asked for. These two indexes hold every column
-- the lists read of the combination and of its holder, so a list never reads a table row and
-- its time grows with the tools that fit, not with the size of the catalogue.
CREATE INDEX CombinationsByInsert ON ToolCombinations(InsertCode, D2, L1, HolderCode, Le, Flutes, MinExternalDi);
CREATE INDEX HoldersWithFamilyAndUnits ON Holders(Code, UMTooling, Family);
CREATE INDEX InsertThreadsByThread ON InsertThreads(Standard, PitchDisp, PitchUM, InsertCode);
CREATE INDEX RecommendationsByFamily ON Recommendations(Family);
CREATE INDEX CuttingSpeedsByMaterial ON CuttingSpeeds(MaterialID, ToolClass);
