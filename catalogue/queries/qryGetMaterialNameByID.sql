-- The catalogue's own name of a material (the key of the speed and feed tables).
SELECT Name FROM Materials WHERE ID = [matID]
