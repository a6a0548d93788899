-- Cutting-length type of an insert.
SELECT LeType FROM Inserts WHERE Code = [insertOC]
