-- A small catalogue for tests. Threads covered:
--   ISO M16 x 1.5 internal (Do 16, Di 14.376): a tool of every family, a left-hand holder
--     "ZH12-2LH", a fine-pitch insert "ZI1.5ISOF", a combined insert "ZI1.5ISO/ZI2.0ISO", a tool
--     too short for a 20 mm thread (ZH08-1, L1 15), one too large (ZH16-3), one of inch tooling;
--   UN 1/2-20 external (Do 12.7, Di 11.142);
--   NPT 3/4-14 internal and external (NTS Dec 0.75);
--   TR 20 x 4: a standard and pitch without any tool.
-- Materials: six, groups P, M, K, N, with English (0) and German (1031) names.

INSERT INTO Standards(Code, PitchUM, Conical, SortOrder) VALUES
  ('ISO', 'mm', 0, 1), ('UN', 'tpi', 0, 2), ('UNJ', 'tpi', 0, 3), ('W', 'tpi', 0, 4),
  ('BSPT', 'tpi', 1, 5), ('NPT', 'tpi', 1, 6), ('NPTF', 'tpi', 1, 7), ('NPS', 'tpi', 0, 8),
  ('Pg', 'mm', 0, 9), ('TR', 'mm', 0, 10), ('ACME', 'tpi', 0, 11);

INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('ISO', '1', 1), ('ISO', '1.5', 2), ('ISO', '2', 3),
  ('UN', '16', 1), ('UN', '20', 2),
  ('NPT', '18', 1), ('NPT', '14', 2),
  ('TR', '4', 1);

INSERT INTO ConicalSizes(Standard, PitchDisp, EI, NTS, NTSDec, Ri, Ro, Length, SortOrder) VALUES
  ('NPT', '14', 'I', '1/2', 0.5, 9.8, 10.67, 13.56, 1),
  ('NPT', '14', 'I', '3/4', 0.75, 12.5, 13.335, 13.86, 2),
  ('NPT', '14', 'E', '1/2', 0.5, 9.7, 10.55, 13.56, 1),
  ('NPT', '14', 'E', '3/4', 0.75, 12.4, 13.22, 13.86, 2),
  ('NPT', '18', 'I', '1/4', 0.25, 6.3, 6.86, 10.2, 1);

INSERT INTO Materials(ID, ISOGroup, Name) VALUES
  (1, 'P', 'P1 Unalloyed steel'), (2, 'P', 'P2 Low alloy steel'), (3, 'M', 'M1 Stainless steel'),
  (4, 'K', 'K1 Grey cast iron'), (5, 'N', 'N1 Aluminium alloys'), (6, 'N', 'N2 Copper alloys');

INSERT INTO MaterialNames(MaterialID, LangID, Name) VALUES
  (1, 0, 'Unalloyed steel'), (1, 1031, 'Unlegierter Stahl'),
  (2, 0, 'Low alloy steel'), (2, 1031, 'Niedrig legierter Stahl'),
  (3, 0, 'Stainless steel'), (3, 1031, 'Rostfreier Stahl'),
  (4, 0, 'Grey cast iron'), (4, 1031, 'Grauguss'),
  (5, 0, 'Aluminium alloys'), (5, 1031, 'Aluminiumlegierungen'),
  (6, 0, 'Copper alloys');

INSERT INTO CuttingSpeeds(MaterialID, ToolClass, Family, Carbide, VcMetric, VcInch, SortOrder) VALUES
  (1, 'Insert', '*', 'K10', 120, 394, 1), (1, 'Insert', '*', 'NQB', 150, 492, 2),
  (1, 'Insert', '*', 'NQX', 180, 591, 3),
  (1, 'Solid', '*', 'NQX', 100, 328, 1),
  (1, 'Helical', '*', 'NQX', 110, 361, 1),
  (1, 'VX', 'VX3', 'NQX', 90, 295, 1), (1, 'VX', 'VX1', 'NQB', 80, 262, 1),
  (3, 'Insert', '*', 'NQX', 120, 394, 1),
  (4, 'Insert', '*', 'K10', 140, 459, 1);

INSERT INTO Feeds(MaterialID, Carbide, HolderFamily, MinimumFeed, MaximumFeed) VALUES
  (1, '*', '*', 0.05, 0.12), (1, 'NQX', '*', 0.06, 0.14), (1, 'NQX', 'VX3', 0.02, 0.04),
  (1, 'NQX', 'WP', 0.03, 0.05), (3, '*', '*', 0.04, 0.08);

INSERT INTO CutterFeeds(MaterialID, Carbide, HolderFamily, MinD2, MaxD2, MinimumFeed, MaximumFeed) VALUES
  (1, 'NQX', 'Helical', 0, 8, 0.004, 0.009), (1, 'NQX', 'Helical', 8, NULL, 0.01, 0.025);

INSERT INTO FeedPercentages(MaterialID, Carbide, HolderFamily, FeedPercentage) VALUES
  (1, 'NQX', 'WP', 100), (1, 'K10', 'WP', 80);

INSERT INTO ToolFamilies(Code, Description, LongDescription, Application, Picture, InternalList, External, Conical) VALUES
  ('Standard', 'Standard holders', 'Holder with one insert', 'General threads', 'Cutters-Standard.wmf', 'RecTable', 1, 1),
  ('Coarse Pitch', 'Coarse pitch holders', 'Holder for coarse pitches', 'Coarse pitches', 'Cutters-Standard.wmf', 'CoarsePitch', 1, 0),
  ('ZQ2', 'Twin flute holders', 'Holder with two inserts', 'Higher feed', 'Cutters-ZQ2.wmf', 'RecTable', 1, 0),
  ('ZQL', 'Long holders', 'Long reach holder', 'Deep threads', 'Cutters-ZQL.wmf', 'RecTable', 1, 0),
  ('ZQN', 'Conical thread holders', 'Holder for taper threads', 'Pipe threads', 'Cutters-ZQN.wmf', 'RecTable', 1, 1),
  ('ZQO', 'Offset holders', 'Offset twin pockets', 'Small bores', 'Cutters-ZQO.wmf', 'ZQO', 0, 0),
  ('Shell Mill', 'Shell mills', 'Shell mill on an adapter', 'Large bores', 'Cutters-Shell Mill.wmf', 'BoreTable', 1, 0),
  ('Solid', 'Straight flute solid', 'Straight flutes, solid carbide', 'Small threads', 'Zq_solid.jpg', 'Solid', 1, 0),
  ('Helical', NULL, 'Helical flutes, solid carbide', 'Small threads', 'ZQ_Helical.jpg', 'Helical', 1, 0),
  ('WP', 'Coolant-through solid', 'Helical flutes with cooling', 'Hard materials', 'WP.jpg', 'ByInsFamily', 1, 1),
  ('WPK', 'Coolant-through with chamfer', 'Cooling and chamfer', 'Chamfered threads', 'WPK.jpg', 'ByInsFamily', 0, 0),
  ('WPT', 'Radial coolant solid', 'Radial cooling', 'Blind holes', 'WPT.jpg', 'ByInsFamily', 1, 0),
  ('VX1', 'Deep thread solid', 'One tooth, deep threads', 'Deep threads', 'vx1.jpg', 'VX1', 0, 0),
  ('VX3', 'Miniature solid', 'Three teeth, small threads', 'Miniature threads', 'vx3.jpg', 'ByInsFamily', 1, 0),
  ('WRV', 'Multi-pocket holders', 'Several indexable inserts', 'Productive milling', NULL, 'ByInsFamily', 1, 1);

INSERT INTO Holders(Code, Family, UMTooling, ShankDiameter, Pockets, Picture) VALUES
  ('ZH12-2', 'Standard', 'Metric', 12, 1, 'ZH12-2.wmf'),
  ('ZH12-2LH', 'Standard', 'Metric', 12, 1, NULL),
  ('ZH10-1', 'Standard', 'Metric', 10, 1, NULL),
  ('ZH08-1', 'Standard', 'Metric', 8, 1, NULL),
  ('ZH16-3', 'Standard', 'Metric', 16, 1, NULL),
  ('ZH050-2', 'Standard', 'Inch', 12.7, 1, NULL),
  ('ZHC12', 'Coarse Pitch', 'Metric', 12, 1, NULL),
  ('ZQ2-12', 'ZQ2', 'Metric', 12, 2, NULL),
  ('ZQL-12', 'ZQL', 'Metric', 12, 1, NULL),
  ('ZQN-12', 'ZQN', 'Metric', 12, 1, NULL),
  ('ZQO-10', 'ZQO', 'Metric', 10, 2, NULL),
  ('ZSM-12', 'Shell Mill', 'Metric', NULL, 1, NULL),
  ('ZS10-1.5', 'Solid', 'Metric', 10, NULL, NULL),
  ('ZS10-20UN', 'Solid', 'Metric', 10, NULL, NULL),
  ('ZS06-20UN', 'Solid', 'Metric', 6, NULL, NULL),
  ('ZHX10-1.5', 'Helical', 'Metric', 10, NULL, NULL),
  ('VX1-08-1.5', 'VX1', 'Metric', 8, NULL, NULL),
  ('VX3-10-1.5', 'VX3', 'Metric', 10, NULL, NULL),
  ('WP10-1.5', 'WP', 'Metric', 10, NULL, NULL),
  ('WP12-14NPT', 'WP', 'Metric', 12, NULL, NULL),
  ('WPK10-1.5', 'WPK', 'Metric', 10, NULL, NULL),
  ('WPT10-1.5', 'WPT', 'Metric', 10, NULL, NULL),
  ('WRV12-3', 'WRV', 'Metric', 12, 3, 'WRV12-3.jpg');

INSERT INTO Inserts(Code, IFamily, IC, Standard, LeType) VALUES
  ('ZI1.5ISO', 'Standard', '11.0mm', 'ISO', NULL),
  ('ZI1.5ISO/ZI2.0ISO', 'Standard', '11.0mm', 'ISO', NULL),
  ('ZI1.5ISOF', 'Standard', '6.0mm', 'ISO', NULL),
  ('ZC1.5ISO', 'Coarse Pitch', '16.0mm', 'ISO', NULL),
  ('S1.5ISO', 'Solid', NULL, 'ISO', NULL),
  ('S20UN', 'Solid', NULL, 'UN', NULL),
  ('H1.5ISO', 'Helical', NULL, 'ISO', NULL),
  ('D08-1.5ISO', 'VX1', NULL, 'ISO', NULL),
  ('D10-1.5ISO', 'VX3', NULL, 'ISO', NULL),
  ('W1.5ISO20', 'WP', NULL, 'ISO', '2.0D'),
  ('W1.5ISO15K', 'WPK', NULL, 'ISO', '1.5D'),
  ('W1.5ISO20T', 'WPT', NULL, 'ISO', '2.0D'),
  ('W14NPT20', 'WP', NULL, 'NPT', '2.0D'),
  ('QV1.5ISO', 'WRV', NULL, 'ISO', NULL),
  ('QV20UN', 'WRV', NULL, 'UN', NULL),
  ('QV14NPT', 'WRV', NULL, 'NPT', NULL),
  ('ZE20UN', 'YLB', '6.0mm', 'UN', NULL),
  ('ZN14NPT', 'Standard', '16.0mm', 'NPT', '3.0D'),
  ('ZC14NPT', 'Coarse Pitch', '16.0mm', 'NPT', NULL);

INSERT INTO InsertThreads(InsertCode, Standard, PitchDisp, PitchUM, Side) VALUES
  ('ZI1.5ISO', 'ISO', '1.5', 'mm', 'B'),
  ('ZI1.5ISO/ZI2.0ISO', 'ISO', '1.5', 'mm', 'I'), ('ZI1.5ISO/ZI2.0ISO', 'ISO', '2', 'mm', 'I'),
  ('ZI1.5ISOF', 'ISO', '1.5', 'mm', 'I'),
  ('ZC1.5ISO', 'ISO', '1.5', 'mm', 'I'),
  ('S1.5ISO', 'ISO', '1.5', 'mm', 'B'),
  ('H1.5ISO', 'ISO', '1.5', 'mm', 'I'),
  ('D08-1.5ISO', 'ISO', '1.5', 'mm', 'I'),
  ('D10-1.5ISO', 'ISO', '1.5', 'mm', 'I'),
  ('W1.5ISO20', 'ISO', '1.5', 'mm', 'I'),
  ('W1.5ISO15K', 'ISO', '1.5', 'mm', 'I'),
  ('W1.5ISO20T', 'ISO', '1.5', 'mm', 'I'),
  ('QV1.5ISO', 'ISO', '1.5', 'mm', 'I'),
  ('ZE20UN', 'UN', '20', 'tpi', 'E'),
  ('S20UN', 'UN', '20', 'tpi', 'B'),
  ('QV20UN', 'UN', '20', 'tpi', 'B'),
  ('ZN14NPT', 'NPT', '14', 'tpi', 'B'),
  ('ZC14NPT', 'NPT', '14', 'tpi', 'I'),
  ('W14NPT20', 'NPT', '14', 'tpi', 'B'),
  ('QV14NPT', 'NPT', '14', 'tpi', 'B');

INSERT INTO ToolCombinations(ID, HolderCode, InsertCode, D2, L1, Le, Flutes, MinExternalDi) VALUES
  (1, 'ZH12-2', 'ZI1.5ISO', 11.5, 25, 10, 1, NULL),
  (2, 'ZH12-2', 'ZI1.5ISO/ZI2.0ISO', 11.5, 25, 10, 1, NULL),
  (3, 'ZH12-2LH', 'ZI1.5ISO', 11.5, 25, 10, 1, NULL),
  (4, 'ZH10-1', 'ZI1.5ISOF', 9.6, 22, 6, 1, NULL),
  (5, 'ZH08-1', 'ZI1.5ISO', 8.0, 15, 6, 1, NULL),
  (6, 'ZH16-3', 'ZI1.5ISO', 15.5, 35, 10, 1, NULL),
  (7, 'ZH050-2', 'ZI1.5ISO', 11.43, 25.4, 10, 1, NULL),
  (8, 'ZHC12', 'ZC1.5ISO', 11.8, 30, 16, 1, NULL),
  (9, 'ZQ2-12', 'ZI1.5ISO', 11.6, 30, 10, 2, NULL),
  (10, 'ZQL-12', 'ZI1.5ISO', 11.5, 60, 10, 1, NULL),
  (11, 'ZQN-12', 'ZI1.5ISO', 11.7, 28, 10, 1, NULL),
  (12, 'ZQO-10', 'ZI1.5ISO', 10.4, 25, 10, 2, NULL),
  (13, 'ZSM-12', 'ZI1.5ISO', 12.0, 40, 10, 1, NULL),
  (14, 'ZS10-1.5', 'S1.5ISO', 10.0, 26, 21, 3, NULL),
  (15, 'ZHX10-1.5', 'H1.5ISO', 10.0, 26, 21, 4, NULL),
  (16, 'VX1-08-1.5', 'D08-1.5ISO', 8.0, 22, 20, 1, NULL),
  (17, 'VX3-10-1.5', 'D10-1.5ISO', 10.0, 24, 20, 3, NULL),
  (18, 'WP10-1.5', 'W1.5ISO20', 10.0, 30, 20, 3, NULL),
  (19, 'WPK10-1.5', 'W1.5ISO15K', 10.0, 30, 15, 3, NULL),
  (20, 'WPT10-1.5', 'W1.5ISO20T', 10.0, 30, 20, 3, NULL),
  (21, 'WRV12-3', 'QV1.5ISO', 12.4, 30, 10, 3, NULL),
  (22, 'ZH12-2', 'ZE20UN', 11.5, 25, 6, 1, NULL),
  (23, 'ZS10-20UN', 'S20UN', 10.0, 26, 20, 3, NULL),
  (24, 'ZS06-20UN', 'S20UN', 6.0, 20, 12, 3, 15.0),
  (25, 'WRV12-3', 'QV20UN', 12.4, 30, 10, 3, NULL),
  (26, 'ZQN-12', 'ZN14NPT', 11.7, 28, 16, 1, NULL),
  (27, 'ZH16-3', 'ZN14NPT', 15.5, 35, 16, 1, NULL),
  (28, 'ZH12-2LH', 'ZN14NPT', 11.5, 25, 16, 1, NULL),
  (29, 'WP12-14NPT', 'W14NPT20', 12.0, 30, 24, 3, NULL),
  (30, 'WRV12-3', 'QV14NPT', 12.4, 30, 10, 3, NULL),
  (31, 'ZHC12', 'ZC14NPT', 11.8, 30, 16, 1, NULL);

-- ISO rows cover threads of 14 to 18 mm; NPT rows are keyed by NTS Dec, except the WP row, which
-- the coolant lookup asks with the major diameter in millimetres.
INSERT INTO Recommendations(Family, Standard, PitchDisp, PitchUM, UMTooling, MinThreadDia, MaxThreadDia, D2) VALUES
  ('Standard', 'ISO', '*', '*', '*', 14, 18, 12.0),
  ('ZQ2', 'ISO', '*', '*', '*', 14, 18, 12.0),
  ('ZQL', 'ISO', '*', '*', '*', 14, 18, 11.5),
  ('ZQN', 'ISO', '*', '*', '*', 14, 18, 11.7),
  ('Coarse Pitch', 'ISO', '*', '*', '*', 14, 18, 12.0),
  ('VX3', 'ISO', '*', '*', '*', 14, 18, 10.0),
  ('WP', 'ISO', '*', '*', '*', 14, 18, 10.0),
  ('WPK', 'ISO', '*', '*', '*', 14, 18, 10.0),
  ('WPT', 'ISO', '*', '*', '*', 14, 18, 10.0),
  ('WRV', 'ISO', '*', '*', '*', 14, 18, 12.5),
  ('Standard', 'NPT', '*', '*', '*', 0.75, 0.75, 16.0),
  ('ZQN', 'NPT', '*', '*', '*', 0.75, 0.75, 12.0),
  ('Coarse Pitch', 'NPT', '*', '*', '*', 0.75, 0.75, 12.0),
  ('WP', 'NPT', '*', '*', '*', 26.0, 27.0, 12.0);

INSERT INTO BoreLimits(ListGroup, Standard, PitchDisp, PitchUM, UMTooling, MinBore, D2Max) VALUES
  ('BoreTable', '*', '*', '*', '*', 10, 8.0),
  ('BoreTable', '*', '*', '*', '*', 14, 12.0),
  ('BoreTable', '*', '*', '*', '*', 30, 25.0),
  ('ZQO', '*', '*', '*', '*', 14, 10.5),
  ('VX1', '*', '*', '*', '*', 6, 5.0),
  ('VX1', '*', '*', '*', '*', 14, 8.0),
  ('Solid', '*', '*', '*', '*', 14, 10.0),
  ('Helical', '*', '*', '*', '*', 14, 10.0);

INSERT INTO OffsetData(Standard, PitchDisp, PitchUM, UMTooling, MinBore, D2) VALUES
  ('ISO', '1.5', 'mm', 'Metric', 14.0, 10.4);
