-- Tool family of a holder or solid cutter.
SELECT Family FROM Holders WHERE Code = [holderOC]
