-- A tool family: code, description, long description, application, picture.
SELECT Code AS Family, Description, LongDescription, Application, Picture
FROM ToolFamilies
WHERE Code = [familyCode]
