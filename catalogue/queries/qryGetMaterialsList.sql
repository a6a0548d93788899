-- The materials grid: one row per material in id order; the name in the
-- shown language (English when that language has none), then the ISO group letter last.
SELECT COALESCE(n.Name, e.Name) AS Material, m.ISOGroup AS ISOGroup
FROM Materials m
LEFT JOIN MaterialNames n ON n.MaterialID = m.ID AND n.LangID = [langID]
LEFT JOIN MaterialNames e ON e.MaterialID = m.ID AND e.LangID = 0
ORDER BY m.ID
