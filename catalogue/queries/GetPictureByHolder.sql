-- Picture file of a holder; no row when the catalogue has none.
SELECT Picture FROM Holders WHERE Code = [holderOC] AND Picture IS NOT NULL AND Picture <> ''
