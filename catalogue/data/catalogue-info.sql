-- What the shipped catalogue is. Its content (standards, materials, cutting data, tools) is added
-- as further data scripts in this folder.
INSERT INTO CatalogueInfo(Key, Value) VALUES ('SchemaVersion', '1');
