"""Texts of the drawings without words: the program shows its pictures in every language, so
a picture names its quantities by their letters (Do, Di, P, L, D2, L1, h), numbers, units and the
names of standards, tool families and machine words, and nothing else."""
import re

ALLOWED = set("""D2 L1 Do Di P L Le Lc Dc h r H Z Ø ° ACME BSPT NPS NPT NPTF Pg TR UN UNJ ISO W BSW BSF BSP R Rc DIN
LH RH G02 G03 M3 WP WPK WPT WRV ZQ ZQ2 ZQL ZQN ZQO VX1 VX3 YLB ORMATH ZELVANE S mm / -""".split())
SPECIAL = {"ZQ CNC Generator": "ZQ CNC Generator", "1st pass: a part of h  ·  2nd pass: the rest": "1 + 2 = h", "UNJ: rounded root, r ≈ 0.18 P": "UNJ: r ≈ 0.18 P"}
NUM = re.compile(r'^[0-9]+([.,][0-9]+)?(°)?$|^[0-9]+:[0-9]+$|^[0-9]*[A-Z]?/[0-9]+$|^[0-9]+[A-Z]/[0-9]+$')
REPLACE = {'Length': 'L', '1st': '1', '2nd': '2'}
TOKEN = re.compile(r'[A-Za-zÀ-ÿ0-9°Ø./:]+|[^A-Za-zÀ-ÿ0-9°Ø./:]')

def allowed(tok):
    t = tok.rstrip(':')
    return t in ALLOWED or bool(NUM.match(t))

def strip_text(text):
    if text in SPECIAL:
        return SPECIAL[text]
    # Parenthesised groups go when they hold a word.
    def paren(m):
        inner = m.group(1)
        words = [w for w in re.findall(r'[A-Za-zÀ-ÿ0-9°Ø./:]+', inner)]
        return m.group(0) if words and all(allowed(REPLACE.get(w, w)) for w in words) else ''
    text = re.sub(r'\(([^()]*)\)', paren, text)
    out = []
    for tok in TOKEN.findall(text):
        if re.match(r'[A-Za-zÀ-ÿ0-9°Ø./:]', tok):
            tok = REPLACE.get(tok, tok)
            if tok.endswith(':') and allowed(tok[:-1]):
                out.append(tok)
            elif allowed(tok):
                out.append(tok)
            elif tok.endswith(':'):
                out.append(':')
        else:
            out.append(tok)
    s = ''.join(out)
    # Tidy: separators left without neighbours.
    s = re.sub(r'\s+', ' ', s).strip()
    for _ in range(5):
        s = re.sub(r'\s*([,·:+])\s*(?=[,·:+]|$)', '', s).strip()
        s = re.sub(r'^[,·:+=\s]+', '', s).strip()
        s = re.sub(r'^[-/]$', '', s).strip()
        s = re.sub(r'\(\s*\)', '', s).strip()
        s = re.sub(r'\s*=\s*$', '', s).strip()
        s = re.sub(r'\s+', ' ', s)
        s = re.sub(r'\s+([,:])', r'\1', s)
    return s

TEXT = re.compile(r'(<text\b[^>]*>)([^<]*)(</text>)')


def symbols_only(svg):
    """The drawing with the words of its texts dropped: what is left are the letters of the
    quantities, numbers, units and names, which read the same in every language."""
    def sub(m):
        new = strip_text(m.group(2))
        return '' if new == '' else m.group(1) + new + m.group(3)
    return TEXT.sub(sub, svg)
