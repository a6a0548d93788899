-- A tiny catalogue for the job-record tests: a few pitches, units, conical threads and holders,
-- and the stored queries the records run, with their parameter names.
CREATE TABLE Pitches(Standard TEXT, PitchDisp TEXT, Sort INTEGER);
INSERT INTO Pitches VALUES ('ISO', '1.5', 1), ('ISO', '2', 2), ('ISO', '2.5', 3);
INSERT INTO Pitches VALUES ('NPT', '18', 1), ('NPT', '14', 2), ('NPT', '11.5', 3);
INSERT INTO Pitches VALUES ('NPS', '27', 1), ('NPS', '14', 2);
CREATE TABLE StandardUnits(Standard TEXT, UM TEXT);
INSERT INTO StandardUnits VALUES ('ISO', 'mm'), ('NPT', 'tpi'), ('NPS', 'tpi');
CREATE TABLE TaperThreads(NTS TEXT, Standard TEXT, PitchDisp TEXT, EI TEXT, NTSDec REAL, Ri REAL, Ro REAL, Length REAL);
INSERT INTO TaperThreads VALUES ('1/2', 'NPT', '14', 'I', 0.5, 8.9, 10.5, 13.6);
INSERT INTO TaperThreads VALUES ('1/2', 'NPT', '14', 'E', 0.5, 8.7, 10.3, 13.6);
CREATE TABLE Holders(Code TEXT, Family TEXT);
INSERT INTO Holders VALUES ('TMC16-3', 'TMC'), ('WRV25-4', 'WRV');
CREATE TABLE StoredQueries(Name TEXT PRIMARY KEY, SQL TEXT);
INSERT INTO StoredQueries VALUES ('Get Pitch from Standard', 'SELECT PitchDisp FROM Pitches WHERE Standard = [Set Standard] ORDER BY Sort');
INSERT INTO StoredQueries VALUES ('Get UM from Standard', 'SELECT UM FROM StandardUnits WHERE Standard = [Set Standard]');
INSERT INTO StoredQueries VALUES ('Taper - Get Thread Data', 'SELECT NTSDec AS "NTS Dec", Ri, Ro, Length FROM TaperThreads WHERE NTS = [Set Nominal Thread Size] AND Standard = [Set Standard] AND PitchDisp = [Set Pitch_Disp] AND EI = [Set EI]');
INSERT INTO StoredQueries VALUES ('GetHolderFamily', 'SELECT Family FROM Holders WHERE Code = [holderOC]');
