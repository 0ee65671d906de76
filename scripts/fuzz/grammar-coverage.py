#!/usr/bin/env python3
"""Reduction counts of the generated Verilog parser (used by grammar-coverage.sh).

Usage: python3 scripts/fuzz/grammar-coverage.py patch PARSER.cpp | report GRAMMAR.output COUNTS...

patch PARSER.cpp           make the parser count each reduction and append the counts to the
                           file named by HDLX2_RULE_COUNTS when a parse ends (the parse loop,
                           veri_yacc_driver.cpp, calls the hooks defined here; the unit-rule
                           shortcut is off, so every reduction passes them)
report GRAMMAR.output COUNTS...
                           list the rules never reduced (error recovery, mid-rule actions and
                           the internal entry points left out)
"""
import collections
import re
import sys

MARK = "hdlx2_rule_hits"
COUNTER = r'''
#define VERI_YY_NO_UNIT_SHORTCUT 1
#include <cstdio>
#include <cstdlib>
static unsigned long hdlx2_rule_hits[8192];
static void hdlx2_rule_dump() {
  const char* path = std::getenv("HDLX2_RULE_COUNTS");
  std::FILE* f = path ? std::fopen(path, "a") : nullptr;
  for (int i = 0; i < 8192; ++i) {
    if (f && hdlx2_rule_hits[i]) std::fprintf(f, "%d %lu\n", i, hdlx2_rule_hits[i]);
    hdlx2_rule_hits[i] = 0;
  }
  if (f) std::fclose(f);
}
#define VERI_YY_COUNT_REDUCTION(rule) (hdlx2_rule_hits[rule]++)
#define VERI_YY_PARSE_END() hdlx2_rule_dump()
'''


def patch(path):
    text = open(path).read()
    if MARK in text:
        return
    if "\nint\nyyparse (void)\n" not in text:
        sys.exit("grammar-coverage.py: the generated parser has an unexpected shape")
    first = text.index("#include")
    open(path, "w").write(text[:first] + COUNTER + text[first:])


def report(grammar, counts):
    hits = collections.Counter()
    for path in counts:
        for line in open(path):
            case, n = line.split()
            hits[int(case) - 1] += int(n)  # generated case N reduces grammar rule N-1
    text = open(grammar).read()
    section = text[text.index("Grammar"):text.index("Terminals, with rules")]
    rules, lhs = {}, None
    for line in section.splitlines():
        m = re.match(r"\s*(\d+)\s+(\S+):\s*(.*)", line)
        if m:
            lhs = m.group(2)
            rules[int(m.group(1))] = (lhs, m.group(3))
            continue
        m = re.match(r"\s*(\d+)\s+\|\s*(.*)", line)
        if m:
            rules[int(m.group(1))] = (lhs, m.group(2))
    entry = {r for r, (l, body) in rules.items()
             if l in ("$accept", "veri_expr_parser_expr", "veri_module_item_parser_item")
             or (l == "source_text" and '_string"' in body)}
    left = 0
    for r in sorted(rules):
        l, body = rules[r]
        if hits[r] or r in entry or "error" in body.split() or l.startswith(("@", "$@")):
            continue
        left += 1
        print(f"{r}\t{l}: {body}")
    print(f"{left} of {len(rules)} rules never reduced", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
    elif len(sys.argv) >= 3 and sys.argv[1] == "patch":
        patch(sys.argv[2])
    elif len(sys.argv) >= 4 and sys.argv[1] == "report":
        report(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
