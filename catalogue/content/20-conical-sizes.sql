-- Nominal sizes of the taper pipe threads, derived from the published basic dimensions.
--
-- The tool path starts at the top of the thread: for an internal thread that is the face of the
-- fitting (its large end), for an external thread the end of the pipe (its small end). Ro and Ri
-- are the major and minor radius there, in millimetres; Length is the thread length.

-- NPT and NPTF, ASME B1.20.1 table 2 (inches): E0 pitch diameter at the end of the pipe, E1 pitch
-- diameter at the hand-tight plane (the face of the fitting), L1 hand-tight engagement, L2
-- effective external thread length, L3 wrench make-up. Taper 1 in 16 on the diameter, so
-- E1 = E0 + L1 / 16. The thread height is 0.8 p.
CREATE TEMP TABLE PipeNpt(
    NTS TEXT, NTSDec REAL, TPI TEXT, E0 REAL, E1 REAL, L1 REAL, L2 REAL, L3 REAL, SortOrder INTEGER);
INSERT INTO PipeNpt VALUES
  ('1/16',  0.0625, '27',   0.27118, 0.28118, 0.1600, 0.2611, 0.1111,  1),
  ('1/8',   0.125,  '27',   0.36351, 0.37360, 0.1615, 0.2639, 0.1111,  2),
  ('1/4',   0.25,   '18',   0.47739, 0.49163, 0.2278, 0.4018, 0.1667,  3),
  ('3/8',   0.375,  '18',   0.61201, 0.62701, 0.2400, 0.4078, 0.1667,  4),
  ('1/2',   0.5,    '14',   0.75843, 0.77843, 0.3200, 0.5337, 0.2143,  5),
  ('3/4',   0.75,   '14',   0.96768, 0.98887, 0.3390, 0.5457, 0.2143,  6),
  ('1',     1.0,    '11.5', 1.21363, 1.23863, 0.4000, 0.6828, 0.2609,  7),
  ('1-1/4', 1.25,   '11.5', 1.55713, 1.58338, 0.4200, 0.7068, 0.2609,  8),
  ('1-1/2', 1.5,    '11.5', 1.79609, 1.82234, 0.4200, 0.7235, 0.2609,  9),
  ('2',     2.0,    '11.5', 2.26902, 2.29627, 0.4360, 0.7565, 0.2609, 10),
  ('2-1/2', 2.5,    '8',    2.71953, 2.76216, 0.6820, 1.1375, 0.2500, 11),
  ('3',     3.0,    '8',    3.34062, 3.38850, 0.7660, 1.2000, 0.2500, 12),
  ('3-1/2', 3.5,    '8',    3.83750, 3.88881, 0.8210, 1.2500, 0.2500, 13),
  ('4',     4.0,    '8',    4.33438, 4.38712, 0.8440, 1.3000, 0.2500, 14),
  ('5',     5.0,    '8',    5.39073, 5.44929, 0.9375, 1.4063, 0.2500, 15),
  ('6',     6.0,    '8',    6.44609, 6.50597, 0.9580, 1.5125, 0.2500, 16),
  ('8',     8.0,    '8',    8.43359, 8.50003, 1.0630, 1.7125, 0.2500, 17),
  ('10',   10.0,    '8',   10.54531, 10.62094, 1.2100, 1.9250, 0.2500, 18),
  ('12',   12.0,    '8',   12.53281, 12.61781, 1.3600, 2.1250, 0.2500, 19);

-- Internal: diameters at the face of the fitting (E1), length L1 + L3 (hand-tight engagement and
-- wrench make-up). External: diameters at the end of the pipe (E0), length L2. NPTF (ASME B1.20.3)
-- stops at 3".
INSERT INTO ConicalSizes(Standard, PitchDisp, EI, NTS, NTSDec, Ri, Ro, Length, SortOrder)
  SELECT s.Code, n.TPI, 'I', n.NTS, n.NTSDec,
         ROUND((n.E1 - 0.8 / CAST(n.TPI AS REAL)) * 25.4 / 2, 4),
         ROUND((n.E1 + 0.8 / CAST(n.TPI AS REAL)) * 25.4 / 2, 4),
         ROUND((n.L1 + n.L3) * 25.4, 3), n.SortOrder
  FROM PipeNpt n, (SELECT 'NPT' AS Code UNION ALL SELECT 'NPTF') s
  WHERE s.Code = 'NPT' OR n.NTSDec <= 3;
INSERT INTO ConicalSizes(Standard, PitchDisp, EI, NTS, NTSDec, Ri, Ro, Length, SortOrder)
  SELECT s.Code, n.TPI, 'E', n.NTS, n.NTSDec,
         ROUND((n.E0 - 0.8 / CAST(n.TPI AS REAL)) * 25.4 / 2, 4),
         ROUND((n.E0 + 0.8 / CAST(n.TPI AS REAL)) * 25.4 / 2, 4),
         ROUND(n.L2 * 25.4, 3), n.SortOrder
  FROM PipeNpt n, (SELECT 'NPT' AS Code UNION ALL SELECT 'NPTF') s
  WHERE s.Code = 'NPT' OR n.NTSDec <= 3;

DROP TABLE PipeNpt;

-- BSPT, ISO 7-1 table 1 (millimetres): D major diameter at the gauge plane, A basic gauge length
-- (the gauge plane lies at the face of the fitting and A from the end of the pipe), U the useful
-- thread length, used for both sides. Taper 1 in 16 on the diameter; thread height
-- h = 0.640327 P of the Whitworth form, so the minor diameter is the major less 2 h.
CREATE TEMP TABLE PipeBspt(
    NTS TEXT, NTSDec REAL, TPI TEXT, D REAL, A REAL, U REAL, SortOrder INTEGER);
INSERT INTO PipeBspt VALUES
  ('1/16',  0.0625, '28',   7.723,  4.0,  6.5,  1),
  ('1/8',   0.125,  '28',   9.728,  4.0,  6.5,  2),
  ('1/4',   0.25,   '19',  13.157,  6.0,  9.7,  3),
  ('3/8',   0.375,  '19',  16.662,  6.4, 10.1,  4),
  ('1/2',   0.5,    '14',  20.955,  8.2, 13.2,  5),
  ('3/4',   0.75,   '14',  26.441,  9.5, 14.5,  6),
  ('1',     1.0,    '11',  33.249, 10.4, 16.8,  7),
  ('1-1/4', 1.25,   '11',  41.910, 12.7, 19.1,  8),
  ('1-1/2', 1.5,    '11',  47.803, 12.7, 19.1,  9),
  ('2',     2.0,    '11',  59.614, 15.9, 23.4, 10),
  ('2-1/2', 2.5,    '11',  75.184, 17.5, 26.7, 11),
  ('3',     3.0,    '11',  87.884, 20.6, 29.8, 12),
  ('4',     4.0,    '11', 113.030, 25.4, 35.8, 13),
  ('5',     5.0,    '11', 138.430, 28.6, 40.1, 14),
  ('6',     6.0,    '11', 163.830, 28.6, 40.1, 15);

INSERT INTO ConicalSizes(Standard, PitchDisp, EI, NTS, NTSDec, Ri, Ro, Length, SortOrder)
  SELECT 'BSPT', TPI, 'I', NTS, NTSDec,
         ROUND(D / 2 - 0.640327 * 25.4 / CAST(TPI AS REAL), 4), ROUND(D / 2, 4), U, SortOrder
  FROM PipeBspt;
INSERT INTO ConicalSizes(Standard, PitchDisp, EI, NTS, NTSDec, Ri, Ro, Length, SortOrder)
  SELECT 'BSPT', TPI, 'E', NTS, NTSDec,
         ROUND((D - A / 16) / 2 - 0.640327 * 25.4 / CAST(TPI AS REAL), 4), ROUND((D - A / 16) / 2, 4), U, SortOrder
  FROM PipeBspt;

DROP TABLE PipeBspt;
