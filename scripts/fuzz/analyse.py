#!/usr/bin/env python3
"""Mutation fuzzer of the host program's analysis.

Takes seed sources, mutates them (truncation, token and line deletion, duplication and swaps,
inserted keywords and operators, renamed identifiers, dropped block ends, spliced files), of deep,
open or broken text (token ranges of another seed spliced in, token ranges repeated up to 500
times from openers like `(`, `begin`, `(*`, `{`, `'{`, `[`, attributes, strings, comments and `ifdef
left open, extreme number literals, reversed, negative and huge ranges, names made keywords or
escaped names, cuts inside a token, NUL and non-ASCII bytes, a stretch cut at random bytes
moved into an included file) and
applies mutations that know some of the grammar (an expression replaced by one from another
seed, statements swapped across blocks, lines wrapped in generate, begin or fork blocks,
operators changed, literals given another base, size or digits, attributes and pragmas
inserted, `ifdef toggled around lines), mutations of whole units and names (a unit duplicated
or nested in its own body, any end keyword dropped, two names swapped everywhere, a `define,
`undef or `include of a missing file inserted, a keyword of a later standard used in an earlier
mode), adds generated deep and huge inputs (run once more each with `ulimit -s 1024`, the stack
of a host's worker thread: strategy "small-stack"), and runs the host program on each input in a
random language mode with a random set of options (of analysis, or of static or RTL elaboration with
a unit and a parameter of the input as --top and -G). Records crashes (signals, exit codes other than
0 and 1), sanitizer reports, hangs and outputs more than 100 times the input's size, and
keeps each failing input with the command that failed in the output directory. A clean input of
one file is also printed, the print analysed and printed again: a print whose unit listing (-l)
differs from its source's, or whose own print differs from it, is kept as a "roundtrip" failure.
Three strategies of their own: random preprocessor text (definitions with formals, defaults and
bodies using one another, `ifdef nests, `undef mid-expansion, include cycles, `line, `__FILE__
and `__LINE__, actuals with unbalanced brackets, strings and comments), designs made to be valid
for the print round trip (a refusal of one is kept as "refused"), and corpus files of classes,
assertions, coverage and configurations with tokens swapped for others of their kind; programs
of classes, constraints, coverage, assertions and interfaces made to be valid (also kept as
"refused" when refused), realistic files with whole items moved across unit boundaries, and the
multi-file projects under random combinations of --mfcu, --sort, -y, -I, -D and file orders.

Usage: python3 scripts/fuzz/analyse.py [--runs N] [--seed S] [--jobs J] [--mutations M] [--timeout T] [--big-timeout T]
                                       [--out DIR] [--tool BINARY] [--no-generated | --only-generated]
                                       [--option-sets K ...]
                                       [seed-dir-or-file ...]
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generators  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_SEEDS = [
    os.path.join(ROOT, "tests/tools/data"),
    os.path.join(ROOT, "tests/dravik/verilog/data"),
    "/usr/share/yosys/simlib.v",
]
# Seeds drawn as often as all others together: whole designs and verification code, whose
# constructs (classes, assertions, coverage, timing, configurations, analog) are few elsewhere.
PREFERRED_RE = re.compile(rb"\b(class|property|sequence|covergroup|specify|config|discipline|constraint|"
                          rb"primitive|checker|clocking|randsequence|bind)\b")
SOURCE_EXTENSIONS = (".v", ".sv", ".vh", ".svh", ".vams", ".va", ".inc", ".vhd", ".vhdl")
MODES = ["v95", "v2001", "sv2005", "sv2009", "sv2012", "sv2017", "ams"]
GOLDEN_DIR = os.path.join(ROOT, "tests/tools/data/golden")
RUNTIME_VARIABLES_DEF = os.path.join(ROOT, "synth/hdlx2/dravik/util/RuntimeVariables.def")
# The stack (in KB, as ulimit -s takes it) of the small-stack runs of the deep inputs.
SMALL_STACK_KB = 1024
# The inputs of a run, by strategy, each drawn with its weight: mutated seeds, mutated golden
# fixtures run with their own options, and the whole inputs of scripts/fuzz/generators.py.
STRATEGIES = [("mutate", 40), ("golden", 15), ("grammar", 25), ("files", 8), ("cut-nesting", 8), ("macro", 6),
              ("include", 6), ("units", 4), ("long-lines", 4), ("extreme", 8), ("configs", 8),
              ("nest", 8), ("corpus", 30), ("macro-heavy", 8), ("deep-wide", 6), ("semantic", 30),
              ("preprocessor", 20), ("valid", 20), ("swap", 20), ("valid-verif", 20), ("move", 20),
              ("projects", 15)]
# Strategies of single files whose clean inputs are also printed and the print read back: a print
# that lists other units (-l) than its source is a fault.
ROUNDTRIP_STRATEGIES = ("corpus", "mutate", "golden", "grammar", "nest", "macro-heavy", "semantic", "prefix", "delete",
                        "duplicate", "preprocessor", "valid", "swap", "valid-verif")
# Strategies of inputs made to analyse cleanly: a refusal is a false error (or a fault of the generator).
VALID_STRATEGIES = ("valid", "valid-verif")
# Option words a random combination is drawn from.
OPTION_WORDS = [["--print", "-"], ["--sort"], ["--var-usage"], ["--var-usage=static"], ["--ram-candidates"], ["-l"],
                ["-D", "FZ_SET"], ["-D", "SYNTHESIS=1"], ["-D", "M0=1"], ["-w", "fzlib"], ["-D", "FZ_SET=`FZ_SET"],
                ["-D", "M0=`M0 `M0"], ["-D", "FZ_SET=\"unterminated"], ["-D", "FZ_SET=(*"],
                ["-w", "std"], ["-w", "work"], ["-I", "{work}/none"], ["-I", "{work}"], ["-y", "{work}"], ["--libext", "v"],
                ["-v", "{work}/none.v"]]
OPTION_SETS = [
    [],
    ["--print", "-"],
    ["--var-usage"],
    ["--var-usage=static"],
    ["--ram-candidates"],
    ["--sort"],
    ["-l"],
    ["--sort", "-l"],
    ["--var-usage", "--print", "-"],
    # Elaboration: {top}, {param}, {value} and {text} stand for a unit and a parameter of the input,
    # an override value and any override text (see elaboration_words).
    ["--elaborate-static"],
    ["--elaborate-static", "--hier"],
    ["--elaborate-static", "--top", "{top}", "--param-values", "-G", "{param}={value}"],
    ["--elaborate", "-o", "{work}/fz_netlist.v"],
    ["--elaborate", "--hier", "--top", "{top}", "-G", "{param}={text}", "-o", "{work}/fz_netlist.v"],
]
# Options that take the host's road, which has no AMS mode (no --kernel).
ELABORATION_OPTIONS = ("--elaborate", "--elaborate-static")
# Parameter override values: edges of the arithmetic and other types. Static elaboration takes a
# value it cannot read for a usage error; RTL elaboration reports it, so it gets texts that are no
# value too.
OVERRIDE_VALUES = ["0", "1", "-1", "3", "64", "100000", "2147483647", "-2147483648", "32'hffffffff", "1'bx", "1.5",
                   "-1e30", "\"abc\"", "\"\"", "fz_none"]
OVERRIDE_TEXTS = OVERRIDE_VALUES + ["2**31", "4294967296", "'1", "(", ""]
UNIT_NAME_RE = re.compile(rb"\b(?:module|macromodule|interface|program)\s+(?:automatic\s+|static\s+)?([A-Za-z_][\w$]*)|"
                          rb"\b(?:entity|ENTITY)\s+([A-Za-z_]\w*)\s+(?:is|IS)\b")
PARAM_NAME_RE = re.compile(rb"\b(?:parameter|localparam)\b[^;=()]*?([A-Za-z_][\w$]*)\s*=|"
                           rb"\b(?:generic|GENERIC)\s*\(\s*([A-Za-z_]\w*)")
KEYWORDS = (
    "module endmodule begin end if else case casez casex endcase default for while repeat forever "
    "generate endgenerate genvar function endfunction task endtask always always_ff always_comb "
    "always_latch initial assign wire reg logic bit int integer real parameter localparam input "
    "output inout fork join join_any join_none class endclass interface endinterface modport "
    "package endpackage import export typedef struct union enum packed signed unsigned virtual "
    "property endproperty sequence endsequence assert assume cover restrict expect disable iff "
    "posedge negedge edge or and not nand nor xor xnor buf bufif0 bufif1 primitive endprimitive "
    "table endtable specify endspecify config endconfig library design instance cell use liblist "
    "checker endchecker program endprogram clocking endclocking covergroup endgroup coverpoint "
    "bins constraint solve before randomize rand randc with inside dist foreach unique priority "
    "return break continue automatic static const ref let void string chandle event type "
    "this super new null extern pure context local protected "
    "discipline enddiscipline nature endnature analog branch electrical ground wreal "
    "`define `ifdef `ifndef `else `elsif `endif `include `timescale `default_nettype `undef "
    "`celldefine `resetall `line `pragma `begin_keywords `end_keywords `__FILE__ `__LINE__"
).split()
OPERATORS = (
    "+ - * / % ** == != === !== ==? !=? < <= > >= && || ! ~ & | ^ ~& ~| ~^ << >> <<< >>> "
    "? : ; , . ( ) [ ] { } '{ # ## @ @@ = += -= <= -> ->> |-> |=> <-> :: .* 'b 'h 'd 'o "
    "'sb 4'b1x0z 32'hFFFF_FFFF 1'bz \" (* *) /* */ // \\ $ $display $clog2 $bits"
).split()
TOKEN_RE = re.compile(
    r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|`?[A-Za-z_$][A-Za-z0-9_$]*|\\\S+|"
    r"\d+'[sS]?[bBoOdDhH][0-9a-fA-FxXzZ_?]+|'[sS]?[bBoOdDhH][0-9a-fA-FxXzZ_?]+|"
    r"\d[\d_]*(?:\.\d+)?(?:[eE][-+]?\d+)?|\s+|[^\s\w]{1,3}|.",
    re.S,
)
IDENT_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_$]*$")
# Binary operators a mutation swaps for one another.
BINARY_OPERATORS = ("+ - * / % ** == != === !== ==? !=? < <= > >= && || & | ^ ~^ ^~ << >> <<< >>> "
                    "-> <->").split()
LITERAL_RE = re.compile(r"^(\d+)?'([sS]?)([bBoOdDhH])([0-9a-fA-FxXzZ_?]+)$")
# Right-hand sides of assignments and parameter values in the seeds: the pool of expressions.
EXPRESSION_RE = re.compile(rb"[^=!<>]=\s*([^;=\n]{1,160}?)\s*[;,)]")
STATEMENT_RE = re.compile(rb"^\s*[A-Za-z_][^;\n]{0,160};\s*$")
WRAPPERS = [
    (b"generate", b"endgenerate"),
    (b"begin", b"end"),
    (b"begin : fz_blk", b"end : fz_blk"),
    (b"fork", b"join"),
    (b"fork", b"join_none"),
    (b"if (1) begin", b"end"),
    (b"if (0) begin : fz_if end else begin", b"end"),
    (b"for (genvar fz_i = 0; fz_i < 2; fz_i = fz_i + 1) begin : fz_for", b"end"),
    (b"case (1) 1: begin", b"end endcase"),
    (b"initial begin", b"end"),
    (b"always @* begin", b"end"),
    (b"module fz_m;", b"endmodule"),
    (b"package fz_p;", b"endpackage"),
    (b"class fz_c;", b"endclass"),
    (b"function void fz_f();", b"endfunction"),
    (b"task fz_t;", b"endtask"),
]
ATTRIBUTES = [
    "(* keep *)", "(* full_case, parallel_case *)", "(* a = 1, b = \"s\", c *)", "(* *)",
    "(* x = (* y *) 1 *)", "(* syn_keep = 1'b1 *)", "(* a = 32'hffff_ffff + 1 *)",
    "// synopsys translate_off\n", "// synopsys translate_on\n", "// synthesis full_case\n",
    "/* synthesis syn_keep = 1 */", "// pragma translate_off\n", "// pragma translate_on\n",
    "\n`pragma protect begin\n", "\n`pragma protect end\n", "\n`pragma once\n", "\n`pragma\n",
    "\n`pragma reset all\n", "/* synopsys parallel_case */",
]
IFDEF_NAMES = [b"FZ_UNSET", b"FZ_SET", b"SYNTHESIS", b"__FILE__"]
# Units a mutation duplicates or nests in themselves: (opening keyword, closing keyword).
UNITS = [(b"module", b"endmodule"), (b"macromodule", b"endmodule"), (b"interface", b"endinterface"),
         (b"program", b"endprogram"), (b"package", b"endpackage"), (b"class", b"endclass"),
         (b"checker", b"endchecker"), (b"primitive", b"endprimitive"), (b"config", b"endconfig"),
         (b"covergroup", b"endgroup"), (b"function", b"endfunction"), (b"task", b"endtask"),
         (b"property", b"endproperty"), (b"sequence", b"endsequence"), (b"specify", b"endspecify"),
         (b"generate", b"endgenerate"), (b"clocking", b"endclocking"), (b"case", b"endcase"),
         (b"table", b"endtable"), (b"fork", b"join"), (b"begin", b"end")]
# Keywords of each language mode's later standards: in the earlier mode they are plain names.
LATER_KEYWORDS = {
    "v95": ("automatic cell config design endconfig endgenerate generate genvar incdir include "
            "instance liblist library localparam noshowcancelled pulsestyle_ondetect "
            "pulsestyle_onevent showcancelled signed unsigned use uwire").split(),
    "v2001": ("uwire alias always_comb always_ff always_latch assert assume before bind bins binsof bit "
              "break byte chandle class clocking const constraint context continue cover covergroup "
              "coverpoint cross dist do endclass endclocking endgroup endinterface endpackage "
              "endprogram endproperty endsequence enum expect export extends extern final "
              "first_match foreach forkjoin iff ignore_bins illegal_bins import inside int interface "
              "intersect join_any join_none local logic longint matches modport new null package "
              "packed priority program property protected pure rand randc randcase randsequence ref "
              "return sequence shortint shortreal solve static string struct super tagged this "
              "throughout timeprecision timeunit type typedef union unique var virtual void wait_order "
              "wildcard with within accept_on checker endchecker eventually global implies let "
              "nexttime reject_on restrict s_always s_eventually s_nexttime s_until s_until_with "
              "strong sync_accept_on sync_reject_on unique0 until until_with untyped weak "
              "implements interconnect nettype soft").split(),
}
END_WORDS = ("end", "endmodule", "endcase", "endfunction", "endtask", "endgenerate", "join",
             "endclass", "endpackage", "endinterface", "endproperty", "endsequence", "endgroup")


def collect_seeds(paths):
    seeds = []
    for path in paths:
        if os.path.isdir(path):
            for base, _dirs, files in os.walk(path):
                for name in sorted(files):
                    if name.endswith(SOURCE_EXTENSIONS):
                        seeds.append(os.path.join(base, name))
        elif os.path.isfile(path):
            seeds.append(path)
    texts = []
    for file in sorted(seeds):
        with open(file, "rb") as f:
            data = f.read()
        if os.path.basename(file) == "simlib.v":
            # One seed per module of the cell library.
            for chunk in re.split(rb"(?m)^(?=module\b)", data):
                if b"endmodule" in chunk:
                    texts.append((file, chunk))
        else:
            texts.append((file, data))
    return texts


def tokens_of(data):
    return TOKEN_RE.findall(data.decode("latin-1"))


def join(tokens):
    return "".join(tokens).encode("latin-1")


def significant(tokens):
    return [i for i, t in enumerate(tokens) if not t.isspace()]


def expression_pool(seeds):
    """Expressions and statements of the seeds, for the mutations that swap them in."""
    expressions, statements = [], []
    for _file, data in seeds:
        expressions.extend(e for e in (m.group(1) for m in EXPRESSION_RE.finditer(data))
                           if all(e.count(a) == e.count(b) for a, b in (b"()", b"[]", b"{}")))
        statements.extend(line.strip() for line in data.split(b"\n") if STATEMENT_RE.match(line))
    return expressions or [b"1"], statements or [b"x = 1;"]


def random_literal(rng):
    size = rng.choice(["", "", "1", "4", "8", "32", "33", "64", "65", "128", "0", "2147483647", "4294967297"])
    base = rng.choice("bodhBODH")
    signed = rng.choice(["", "", "s", "S"])
    alphabet = {"b": "01xz?_", "o": "01234567xz_", "d": "0123456789_", "h": "0123456789abcdefxz?_"}[base.lower()]
    digits = "".join(rng.choice(alphabet) for _ in range(rng.choice([1, 1, 2, 8, 17, 40, 300])))
    if base in "dD" and rng.random() < 0.5:
        digits = rng.choice(["x", "z", "?", "_1", "99999999999999999999999"])
    return "%s'%s%s%s" % (size, signed, base, digits)


def mutate_grammar(rng, data, other, pool):
    """Applies one mutation that knows a little of the grammar; pool is (expressions, statements)."""
    expressions, statements = pool
    kind = rng.randrange(8)
    if kind == 0:  # replace an expression by one of the pool
        spots = list(EXPRESSION_RE.finditer(data))
        if spots:
            m = rng.choice(spots)
            return data[: m.start(1)] + rng.choice(expressions) + data[m.end(1) :]
    elif kind == 1:  # swap statements across blocks, or bring one in from another seed
        lines = data.split(b"\n")
        spots = [k for k, line in enumerate(lines) if STATEMENT_RE.match(line)]
        if spots:
            a = rng.choice(spots)
            if rng.random() < 0.5:
                b = rng.choice(spots)
                lines[a], lines[b] = lines[b], lines[a]
            else:
                lines[a] = rng.choice(statements)
            return b"\n".join(lines)
    elif kind == 2:  # wrap a run of lines in a block
        lines = data.split(b"\n")
        a = rng.randrange(len(lines))
        b = min(len(lines), a + rng.randint(1, 12))
        head, tail = rng.choice(WRAPPERS)
        lines[a:b] = [head] + lines[a:b] + [tail]
        return b"\n".join(lines)
    elif kind == 3:  # change an operator
        toks = tokens_of(data)
        ops = [k for k, t in enumerate(toks) if t in BINARY_OPERATORS]
        if ops:
            toks[rng.choice(ops)] = rng.choice(BINARY_OPERATORS)
            return join(toks)
    elif kind == 4:  # change a literal's size, base or digits
        toks = tokens_of(data)
        lits = [k for k, t in enumerate(toks) if LITERAL_RE.match(t)]
        if lits:
            k = rng.choice(lits)
            m = LITERAL_RE.match(toks[k])
            size, signed, base, digits = m.groups()
            part = rng.randrange(3)
            new = random_literal(rng)
            n = LITERAL_RE.match(new)
            if part == 0:
                toks[k] = "%s'%s%s%s" % (n.group(1) or "", signed, base, digits)
            elif part == 1:
                toks[k] = "%s'%s%s%s" % (size or "", signed, n.group(3), digits)
            else:
                toks[k] = "%s'%s%s%s" % (size or "", signed, base, n.group(4))
            return join(toks)
        toks.insert(rng.randrange(len(toks) + 1), " " + random_literal(rng) + " ")
        return join(toks)
    elif kind == 5:  # insert an attribute or a pragma
        toks = tokens_of(data)
        sig = significant(toks)
        if sig:
            toks.insert(rng.choice(sig), " " + rng.choice(ATTRIBUTES) + " ")
            return join(toks)
    elif kind == 6:  # toggle `ifdef around lines, or drop one conditional directive
        lines = data.split(b"\n")
        conds = [k for k, line in enumerate(lines)
                 if re.match(rb"\s*`(ifdef|ifndef|elsif|else|endif)\b", line)]
        if conds and rng.random() < 0.3:
            del lines[rng.choice(conds)]
        else:
            a = rng.randrange(len(lines))
            b = min(len(lines), a + rng.randint(1, 10))
            name = rng.choice(IFDEF_NAMES)
            head = rng.choice([b"`ifdef ", b"`ifndef "]) + name
            middle = [b"`else"] + lines[a:b] if rng.random() < 0.3 else []
            lines[a:b] = [head] + lines[a:b] + middle + [b"`endif"]
            if name == b"FZ_SET":
                lines.insert(0, b"`define FZ_SET")
        return b"\n".join(lines)
    else:  # copy a block of another seed in
        lines = data.split(b"\n")
        others = other.split(b"\n")
        a = rng.randrange(len(others))
        pos = rng.randrange(len(lines) + 1)
        lines[pos:pos] = others[a : a + rng.randint(1, 20)]
        return b"\n".join(lines)
    return data


def unit_spans(data):
    """(start, body start, end start, end stop) of the units of data whose keywords pair up."""
    toks = tokens_of(data)
    offsets, at = [], 0
    for t in toks:
        offsets.append(at)
        at += len(t)
    spans = []
    for head, tail in UNITS:
        head, tail = head.decode(), tail.decode()
        stack = []
        for k, t in enumerate(toks):
            if t == head and (head != "class" or k == 0 or toks[k - 1].strip() not in ("interface", "virtual")):
                stack.append(k)
            elif t == tail and stack:
                a = stack.pop()
                semi = next((j for j in range(a, k) if toks[j] == ";"), a)
                spans.append((offsets[a], offsets[semi] + 1, offsets[k], offsets[k] + len(t)))
    return spans


def mutate_structure(rng, data, mode, kind=None):
    """Applies one mutation of whole units, names or directives; mode is the run's language mode."""
    kind = rng.randrange(7) if kind is None else kind
    if kind in (0, 1):  # duplicate a unit, or nest a unit in its own body
        spans = unit_spans(data)
        if spans:
            start, body, end, stop = rng.choice(spans)
            unit = data[start:stop]
            if kind == 0:
                at = rng.choice([stop, len(data), start])
                return data[:at] + b"\n" + unit + b"\n" + data[at:]
            at = rng.choice([body] + [body + m.end() for m in re.finditer(rb"\n", data[body:end])])
            inner = unit if rng.random() < 0.6 else data[body:end]
            return data[:at] + b"\n" + inner + b"\n" + data[at:]
    elif kind == 2:  # delete an end keyword of any kind
        toks = tokens_of(data)
        ends = [k for k, t in enumerate(toks) if re.match(r"^(end[a-z_]*|join(_any|_none)?)$", t)]
        if ends:
            del toks[rng.choice(ends)]
            return join(toks)
    elif kind == 3:  # swap every use of two names
        toks = tokens_of(data)
        names = sorted({t for t in toks if IDENT_RE.match(t) and t not in KEYWORDS})
        if len(names) >= 2:
            a, b = rng.sample(names, 2)
            return join([b if t == a else a if t == b else t for t in toks])
    elif kind == 4:  # a directive at a line start: define or undefine a macro, include a missing file
        lines = data.split(b"\n")
        toks = tokens_of(data)
        used = sorted({t[1:] for t in toks if t.startswith("`") and IDENT_RE.match(t[1:])}
                      | {t for t in toks if IDENT_RE.match(t)}) or ["FZ"]
        name = rng.choice(used).encode()
        directive = rng.choice([
            b"`define " + name, b"`define " + name + b" 1", b"`define " + name + b"(a) a",
            b"`define " + name + b" `" + name, b"`undef " + name, b"`undefineall",
            b"`include \"fz_missing.vh\"", b"`include <fz_missing.vh>", b"`include \"\"",
            b"`include " + name, b"`include `" + name, b"`" + name, b"`ifdef " + name])
        lines.insert(rng.randrange(len(lines) + 1), directive)
        return b"\n".join(lines)
    elif kind == 5:  # a keyword of a later standard, in a mode where it is a plain name
        later = LATER_KEYWORDS.get(mode)
        if later:
            toks = tokens_of(data)
            sig = significant(toks)
            if not sig:
                return data
            word = rng.choice(later)
            if rng.random() < 0.5:
                toks.insert(rng.choice(sig), " " + word + " ")
            else:  # rename a name of the file to the keyword everywhere
                names = sorted({t for t in toks if IDENT_RE.match(t) and t not in KEYWORDS})
                if names:
                    old = rng.choice(names)
                    toks = [word if t == old else t for t in toks]
            return join(toks)
    else:  # truncate just before or after a random token
        toks = tokens_of(data)
        sig = significant(toks)
        if sig:
            return join(toks[: rng.choice(sig) + rng.randrange(2)])
    return data


# Openers a repeated token range starts at: repeated many times they nest deeply.
OPENERS = ["(", "begin", "(*", "{", "'{", "[", "fork", "if", "case", "#(", "@(", "module", "class", "`ifdef"]
# Texts left open at a random place: attributes, strings, comments, directives and blocks never closed.
UNBALANCED = ["(* ", "(* a = ", "(* a = (* b *) ", "\"abc", "\"\\", "/* ", "/* /* ", "`ifdef FZ_X\n",
              "`ifndef FZ_X\n", "`ifdef FZ_X\n`else\n", "`else\n", "`endif\n", "`elsif FZ_X\n",
              "`define FZ_M(a, ", "`define FZ_M \\\n", "`FZ_M(", "'{", "{", "(", "[", "begin ", "fork ",
              "`\"", "`begin_keywords \"1800-2017\"\n", "`include \"", "`line 1 \"x", "\\"]
EXTREME_NUMBERS = ["100000'h0", "'1", "'0", "'x", "'z", "'bz", "32'sd-1", "1e999", "1.0e-999", "8'bx?z1",
                   "16'hx_?z", "0'd0", "4294967296'hf", "1_000_000_000_000_000_000", "65536'b1", "2'b", "'h",
                   "12'd99999999999", "-2147483648", "'sh8000_0000", "1048576'sd1", "2147483647'o7",
                   "64'hFFFF_FFFF_FFFF_FFFF_F", "3.4e38", "1.7976931348623157e308", "0.0", "1step", "1e-400s",
                   "100000000000000000000ns", "32'd4294967296", "8'h1__", "'d_", "5'b10x?z", "1'sbx"]
RANGE_RE = re.compile(rb"\[([^\[\]:;]{1,40}):([^\[\]:;]{1,40})\]")
EXTREME_RANGES = [b"[-1:-8]", b"[0:-2147483648]", b"[2147483647:0]", b"[1'bx:0]", b"[$:0]", b"[-5:5]", b"[3:3]",
                  b"[0+:-1]", b"[0-:100000]", b"[4294967296:0]", b"[100000:0]", b"[1e9:0]", b"[32'hx:'z]",
                  b"[-2147483648:2147483647]", b"[1:0][0:1][-1:1]"]
ESCAPED_NAMES = ["\\a+b ", "\\module ", "\\end ", "\\begin ", "\\" + "x" * 300 + " ", "\\\xff\xfe ",
                 "\\[0] ", "\\a.b ", "\\`define ", "\\\"q\" ", "\\(*a*) ", "\\1 ", "\\$x "]
ODD_BYTES = [b"\0", b"\0\0\0", b"\x80", b"\xff", b"\xef\xbb\xbf", b"\xe2\x80\xa8", b"\xc0\x80", b"\xf4\x90\x80\x80",
             b"\x1b[0m", b"\x7f", b"\xa0", b"\xc3\xa9", b"\xfe\xff\0m"]


def mutate_unbalanced(rng, data, other):
    """One mutation of deep, open, extreme or broken text; other is a second seed for splicing."""
    toks = tokens_of(data)
    sig = significant(toks)
    if not sig:
        return data + other
    kind = rng.randrange(8)
    if kind == 0:  # splice a token range of another seed in
        others = tokens_of(other)
        if others:
            a = rng.randrange(len(others))
            toks[rng.choice(sig):rng.choice(sig)] = others[a:a + rng.randint(1, 60)]
            return join(toks)
    elif kind == 1:  # repeat a token range 1 to 500 times, mostly from an opener: deep nesting
        opens = [k for k in sig if toks[k] in OPENERS]
        a = rng.choice(opens) if opens and rng.random() < 0.7 else rng.choice(sig)
        b = a + rng.randint(1, 6)
        toks[a:a] = toks[a:b] * rng.randint(1, 500)
        return join(toks)
    elif kind == 2:  # leave an attribute, string, comment, directive or block open
        text = rng.choice(UNBALANCED)
        if rng.random() < 0.5:
            toks.insert(rng.choice(sig), " " + text)
            return join(toks)
        pos = rng.randrange(len(data) + 1)
        return data[:pos] + text.encode("latin-1") + data[pos:]
    elif kind == 3:  # a number literal made extreme
        nums = [k for k in sig if toks[k][0].isdigit() or toks[k].startswith("'")]
        k = rng.choice(nums) if nums else rng.choice(sig)
        if nums:
            toks[k] = rng.choice(EXTREME_NUMBERS)
        else:
            toks.insert(k, " " + rng.choice(EXTREME_NUMBERS) + " ")
        return join(toks)
    elif kind == 4:  # a range reversed or made negative or huge
        spots = list(RANGE_RE.finditer(data))
        if spots:
            m = rng.choice(spots)
            new = (b"[" + m.group(2) + b":" + m.group(1) + b"]" if rng.random() < 0.4
                   else rng.choice(EXTREME_RANGES))
            return data[:m.start()] + new + data[m.end():]
    elif kind == 5:  # a name replaced by a keyword or an escaped name
        idents = [k for k in sig if IDENT_RE.match(toks[k])]
        if idents:
            k = rng.choice(idents)
            if rng.random() < 0.3:  # every use of the name
                old = toks[k]
                new = rng.choice(ESCAPED_NAMES)
                return join([new if t == old else t for t in toks])
            toks[k] = rng.choice(ESCAPED_NAMES) if rng.random() < 0.6 else rng.choice(KEYWORDS)
            return join(toks)
    elif kind == 6:  # cut inside a token
        long = [k for k in sig if len(toks[k]) > 1]
        if long:
            k = rng.choice(long)
            return join(toks[:k]) + toks[k][:rng.randrange(1, len(toks[k]))].encode("latin-1")
    else:  # NUL and non-ASCII bytes, inside tokens too
        pos = rng.randrange(len(data) + 1)
        return data[:pos] + rng.choice(ODD_BYTES) * rng.choice([1, 1, 1, 3, 100]) + data[pos:]
    return data


def mutate(rng, data, other, most, pool, mode="sv2017"):
    """Applies one to most random mutations to data; other is a second seed for splicing."""
    for _ in range(rng.randint(1, most)):
        if rng.random() < 0.3:
            data = mutate_unbalanced(rng, data, other)
            continue
        if rng.random() < 0.25:
            data = mutate_structure(rng, data, mode)
            continue
        if rng.random() < 0.5:
            data = mutate_grammar(rng, data, other, pool)
            continue
        kind = rng.randrange(14)
        toks = tokens_of(data)
        sig = significant(toks)
        if not sig:
            return data + other
        i = rng.choice(sig)
        if kind == 0:  # truncate at a byte
            data = data[: rng.randrange(len(data) + 1)]
        elif kind == 1:  # truncate at a token
            data = join(toks[:i])
        elif kind == 2:  # delete a run of tokens
            del toks[i : i + rng.randint(1, 5)]
            data = join(toks)
        elif kind == 3:  # duplicate a run of tokens
            n = rng.randint(1, 8)
            toks[i:i] = toks[i : i + n]
            data = join(toks)
        elif kind == 4:  # swap two tokens
            j = rng.choice(sig)
            toks[i], toks[j] = toks[j], toks[i]
            data = join(toks)
        elif kind == 5:  # insert a keyword or operator
            toks.insert(i, " " + rng.choice(KEYWORDS + OPERATORS) + " ")
            data = join(toks)
        elif kind == 6:  # replace an identifier by another one of the file or a keyword
            idents = [k for k in sig if IDENT_RE.match(toks[k])]
            if idents:
                k = rng.choice(idents)
                toks[k] = toks[rng.choice(idents)] if rng.random() < 0.6 else rng.choice(KEYWORDS)
                data = join(toks)
        elif kind == 7:  # drop an end word
            ends = [k for k in sig if toks[k] in END_WORDS]
            if ends:
                del toks[rng.choice(ends)]
                data = join(toks)
        elif kind == 8:  # line edits
            lines = data.split(b"\n")
            a = rng.randrange(len(lines))
            b = rng.randrange(len(lines))
            op = rng.randrange(3)
            if op == 0:
                del lines[a]
            elif op == 1:
                lines.insert(a, lines[b])
            else:
                lines[a], lines[b] = lines[b], lines[a]
            data = b"\n".join(lines)
        elif kind == 9:  # splice with another file
            data = data[: rng.randrange(len(data) + 1)] + other[rng.randrange(len(other) + 1) :]
        elif kind == 10:  # odd bytes
            pos = rng.randrange(len(data) + 1)
            data = data[:pos] + rng.choice([b"\0", b"\xff\xfe", b"\xc3", b"\r", b"\r\n", b"\t\v\f",
                                            b"\\", b"`", b"\"", b"/*", b"*/", b"(*", b"//"]) + data[pos:]
        elif kind == 11:  # change a number
            nums = [k for k in sig if toks[k][0].isdigit()]
            if nums:
                toks[rng.choice(nums)] = rng.choice(
                    ["0", "-1", "2147483647", "2147483648", "4294967296", "99999999999999999999",
                     "1'b0", "0'b1", "65536'h1", "2147483648'h0", "'hx", "32'sd-5", "1e400"])
                data = join(toks)
        elif kind == 13:  # flip the keyword set of a stretch of the text
            lines = data.split(b"\n")
            a = rng.randrange(len(lines))
            version = rng.choice([b"1364-1995", b"1364-2001", b"1364-2005", b"1800-2005", b"1800-2009",
                                  b"1800-2017", b"VAMS-2.3", b"no-such"])
            lines.insert(a, b"`begin_keywords \"" + version + b"\"")
            if rng.random() < 0.7:
                lines.insert(rng.randrange(a, len(lines)) + 1, b"`end_keywords")
            data = b"\n".join(lines)
        else:  # repeat a whole line many times
            lines = data.split(b"\n")
            a = rng.randrange(len(lines))
            lines[a:a] = [lines[a]] * rng.randint(2, 200)
            data = b"\n".join(lines)
    return data


# Folders of the conformance corpus whose files the cut strategies take, one kind of construct each.
CUT_KINDS = ("classes", "sva", "coverage", "specify", "config", "udp", "generate", "ams", "interfaces", "packages",
             "constraints", "clocking", "checkers", "programs", "stmts")
# Cut points: every token boundary, and between the characters of a run of operator characters.
CUT_TOKEN_RE = re.compile(
    r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|`?[A-Za-z_$][A-Za-z0-9_$]*|\\\S+|"
    r"\d+'[sS]?[bBoOdDhH][0-9a-fA-FxXzZ_?]+|'[sS]?[bBoOdDhH][0-9a-fA-FxXzZ_?]+|"
    r"\d[\d_]*(?:\.\d+)?(?:[eE][-+]?\d+)?|\s+|.",
    re.S,
)


def cut_files(count):
    """count files of the conformance corpus, spread over the kinds of CUT_KINDS: in each folder the
    largest files under 3 KB, so that a file holds much of its construct and few cut points."""
    per_kind = max(1, -(-count // len(CUT_KINDS)))
    files = []
    for kind in CUT_KINDS:
        folder = os.path.join(ROOT, "tests/tools/data/conformance", kind)
        if not os.path.isdir(folder):
            continue
        sized = sorted(((os.path.getsize(os.path.join(folder, n)), n) for n in os.listdir(folder)
                        if n.endswith(SOURCE_EXTENSIONS) and os.path.getsize(os.path.join(folder, n)) < 3072),
                       reverse=True)
        files.extend(os.path.join(folder, n) for _size, n in sized[:per_kind])
    return files[:count]


def cut_inputs(count, stride):
    """The inputs of the cut strategies over cut_files(count): each prefix of a file cut at a token
    boundary ("prefix"), and the file with one token deleted ("delete") or doubled ("duplicate"),
    at every stride-th boundary or token. Yields (strategy, name, data)."""
    for file in cut_files(count):
        with open(file, "rb") as f:
            tokens = CUT_TOKEN_RE.findall(f.read().decode("latin-1"))
        name = os.path.basename(file)
        ends = [0]
        for t in tokens:
            ends.append(ends[-1] + len(t))
        text = "".join(tokens)
        for k in range(0, len(ends), stride):
            yield "prefix", name, text[:ends[k]].encode("latin-1")
        words = [i for i, t in enumerate(tokens) if not t.isspace()]
        for k in range(0, len(words), stride):
            i = words[k]
            yield "delete", name, join(tokens[:i] + tokens[i + 1:])
            yield "duplicate", name, join(tokens[:i + 1] + [" "] + tokens[i:])


def split_include(rng, data):
    """Moves a stretch cut at random bytes into an included file: comments, strings, directives
    and blocks then open in one file and close in the other. Gives (main text, {name: text})."""
    a = rng.randrange(len(data) + 1)
    b = rng.randrange(a, len(data) + 1)
    include = b"\n`include \"fz_part.vh\"\n" if rng.random() < 0.7 else b"`include \"fz_part.vh\""
    return data[:a] + include + data[b:], {"fz_part.vh": data[a:b]}


def generated_inputs():
    """Deep and huge inputs, each (name, bytes, extra files); a name's extension decides its mode."""
    n = 100000
    deep = []

    def mod(body):
        return ("module m;\n" + body + "\nendmodule\n").encode()

    deep.append(("parens.v", mod("wire w = " + "(" * n + "1" + ")" * n + ";")))
    deep.append(("parens_open.v", mod("wire w = " + "(" * n + "1;")))
    deep.append(("begin_end.v", mod("initial " + "begin " * n + "end " * n)))
    deep.append(("begin_open.v", mod("initial " + "begin " * n)))
    deep.append(("if_nest.v", mod("reg a; initial " + "if (a) " * n + "a = 1;")))
    deep.append(("else_if.v", mod("reg a; initial if (a) a = 0;" + " else if (a) a = 1;" * n)))
    deep.append(("ternary.v", mod("wire a; wire w = " + "a ? 1 : " * n + "0;")))
    deep.append(("ternary_mid.v", mod("wire a; wire w = " + "a ? " * n + "1" + " : 0" * n + ";")))
    deep.append(("concat.v", mod("wire a; wire w = " + "{" * n + "a" + "}" * n + ";")))
    deep.append(("replication.v", mod("wire a; wire w = " + "{2{" * 2000 + "a" + "}}" * 2000 + ";")))
    deep.append(("gen_if.v", mod("generate " + "if (1) begin " * n + "end " * n + "endgenerate")))
    deep.append(("gen_for.v", mod("genvar i; " + "for (i=0;i<1;i=i+1) begin " * 3000 + "end " * 3000)))
    deep.append(("case_items.v", mod("reg [31:0] a; reg b; always @* case (a) "
                                     + " ".join("%d: b = 1;" % k for k in range(n)) + " endcase")))
    deep.append(("chain_add.v", mod("wire a; wire w = a" + " + a" * 1000000 + ";")))
    deep.append(("chain_mixed.v", mod("wire a; wire w = a" + "".join(
        " %s a" % op for op in ["+", "*", "&", "|", "^", "<<", "&&", "||", "=="] * 111111) + ";")))
    deep.append(("chain_right.sv", mod("logic a; logic w; assign w = " + "a ** " * 200000 + "a;")))
    deep.append(("unary.v", mod("wire a; wire w = " + "~" * n + "a;")))
    deep.append(("unary_minus.v", mod("wire a; wire w = " + "- " * n + "a;")))
    deep.append(("neg_paren.v", mod("wire a; wire w = " + "-(" * n + "a" + ")" * n + ";")))
    deep.append(("index_chain.v", mod("wire [1:0] a; wire w = a" + "[0]" * n + ";")))
    deep.append(("macro_exp.v", ("".join("`define M%d `M%d `M%d\n" % (k, k + 1, k + 1) for k in range(60))
                                 + "`define M60 x\nmodule m; wire w = `M0; endmodule\n").encode()))
    deep.append(("macro_rec.v", b"`define R `R\nmodule m; wire w = `R; endmodule\n"))
    deep.append(("macro_mutual.v", b"`define A `B\n`define B `A\nmodule m; wire w = `A; endmodule\n"))
    deep.append(("macro_arg_rec.v", b"`define F(x) `F(x)\nmodule m; wire w = `F(1); endmodule\n"))
    deep.append(("macro_long_chain.v", ("".join("`define M%d `M%d\n" % (k, k + 1) for k in range(n))
                                        + "`define M%d 1\nmodule m; wire w = `M0; endmodule\n" % n).encode()))
    deep.append(("ifdef_nest.v", ("`ifdef X\n" * n + "`endif\n" * n + "module m; endmodule\n").encode()))
    deep.append(("ifdef_open.v", ("`ifndef X\n" * n + "module m; endmodule\n").encode()))
    deep.append(("self_include.v", b"`include \"self_include.v\"\nmodule m; endmodule\n"))
    deep.append(("long_ident.v", mod("wire " + "a" * 10000000 + ";")))
    deep.append(("long_ident_use.v", mod("wire w = " + "b" * 10000000 + ";")))
    deep.append(("long_escaped.v", mod("wire \\" + "x" * 10000000 + " ;")))
    deep.append(("long_string.v", mod("initial $display(\"" + "s" * 10000000 + "\");")))
    deep.append(("long_comment.v", ("/*" + "c" * 10000000 + "*/" + "module m; endmodule").encode()))
    deep.append(("long_number.v", mod("wire [7:0] w = " + "1" * 1000000 + ";")))
    deep.append(("long_hex.v", mod("wire [7:0] w = 'h" + "f" * 1000000 + ";")))
    deep.append(("wide_literal.v", mod("wire [7:0] w = 2147483648'h1;")))
    deep.append(("wide_literal2.v", mod("wire [7:0] w = 2147483647'h1 + 4294967295'b0;")))
    deep.append(("wide_literal3.v", mod("wire [7:0] w = 1073741824'hx;")))
    deep.append(("wide_range.v", mod("wire [2147483647:0] w; wire [0:-2147483648] v;")))
    deep.append(("wide_param.v", mod("parameter [2147483647:0] P = 1; wire [P:0] w;")))
    deep.append(("nul.v", b"module m;\0 wire\0 w; endmodule\0\n"))
    deep.append(("nul_only.v", b"\0" * 1000))
    deep.append(("non_utf8.v", b"module m; wire \xff\xfe\xc3(; // \x80\x81\nendmodule \xe2\x82\n"))
    deep.append(("crlf.v", b"module m;\r\n wire w;\r\n `define X 1 \\\r\n + 2\r\n assign w = `X;\r\nendmodule\r\n"))
    deep.append(("lone_cr.v", b"module m;\r wire w;\r `define X 1 \\\r + 2\r assign w = `X;\rendmodule\r"))
    deep.append(("no_newline.v", b"module m; wire w; endmodule // end"))
    deep.append(("no_newline_directive.v", b"module m; endmodule\n`define X"))
    deep.append(("no_newline_string.v", b"module m; initial $display(\"abc"))
    deep.append(("empty.v", b""))
    deep.append(("many_modules.v", "".join("module m%d; endmodule\n" % k for k in range(n)).encode()))
    deep.append(("many_ports.v", ("module m(" + ", ".join("input p%d" % k for k in range(n)) + "); endmodule\n").encode()))
    deep.append(("many_instances.v", ("module c; endmodule\nmodule m;\n" + "".join(
        "c u%d();\n" % k for k in range(n)) + "endmodule\n").encode()))
    deep.append(("deep_hier.v", ("".join("module m%d; m%d u(); endmodule\n" % (k, k + 1) for k in range(20000))
                                 + "module m20000; endmodule\n").encode()))
    deep.append(("rec_inst.v", b"module m; m u(); endmodule\n"))
    deep.append(("param_rec.v", mod("parameter P = P + 1; wire [P:0] w;")))
    deep.append(("func_rec.v", mod("function integer f(input integer x); f = f(x + 1); endfunction "
                                   "localparam P = f(0);")))
    deep.append(("struct_nest.sv", ("module m; typedef " + "struct packed { " * 20000 + "logic a;"
                                    + " } f;" * 20000 + " t; endmodule\n").encode()))
    deep.append(("seq_chain.sv", mod("logic clk, a; assert property (@(posedge clk) a" + " ##1 a" * n + ");")))
    deep.append(("seq_paren.sv", mod("logic clk, a; assert property (@(posedge clk) " + "(" * n + "a" + ")" * n + ");")))
    deep.append(("prop_not.sv", mod("logic clk, a; assert property (@(posedge clk) " + "not " * n + "a);")))
    deep.append(("attr_nest.v", mod("(* a = " + "(" * n + "1" + ")" * n + " *) wire w;")))
    deep.append(("fork_nest.sv", mod("initial " + "fork " * 20000 + "join " * 20000)))
    deep.append(("class_nest.sv", ("class c0;\n" + "".join("class c%d;\n" % k for k in range(1, 5000))
                                   + "endclass\n" * 5000).encode()))
    deep.append(("assign_pattern.sv", mod("logic [1:0] w = " + "'{" * 50000 + "0" + "}" * 50000 + ";")))
    deep.append(("call_nest.v", mod("function f(input x); f = x; endfunction wire w = "
                                    + "f(" * n + "1" + ")" * n + ";")))
    deep.append(("nested_comments.v", ("/*" * n + "*/" + "module m; endmodule").encode()))
    deep.append(("dollar_junk.v", mod("initial " + "$" * n + ";")))
    deep.append(("backtick_junk.v", ("`" * n + "\nmodule m; endmodule\n").encode()))
    deep.append(("timescale_bad.v", b"`timescale 1000000000000000000000ns / 1fs\nmodule m; endmodule\n"))
    deep.append(("line_huge.v", b"`line 4294967296 \"x.v\" 0\nmodule m; wire w = ; endmodule\n"))
    deep.append(("attr_in_attr.v", mod("(* a = " + "(* b = " * n + "1" + " *)" * n + " *) wire w;")))
    deep.append(("attr_open_many.v", mod("(* a = " * n + "wire w;")))
    deep.append(("index_nest.v", mod("wire [1:0] a; wire w = " + "a[" * n + "0" + "]" * n + ";")))
    deep.append(("index_open.v", mod("wire [1:0] a; wire w = " + "a[" * n + "0;")))
    deep.append(("pattern_open.sv", mod("logic w = " + "'{" * n + "0;")))
    deep.append(("multi_concat_nest.v", mod("wire w = " + "{1{" * n + "1" + "}}" * n + ";")))
    deep.append(("param_value_nest.v", ("module c #(parameter P = 1)(); endmodule\n"
                                        + mod("c #(" + "(" * n + "1" + ")" * n + ") u();").decode()).encode()))
    deep.append(("event_nest.v", mod("reg a; always @(" + "(" * n + "a" + ")" * n + ") a = 1;")))
    deep.append(("case_nest.v", mod("reg a; initial " + "case (a) 1: " * 20000 + "a = 1;" + " endcase" * 20000)))
    deep.append(("macro_call_nest.v", ("`define F(x) (x)\n" + mod(
        "wire w = " + "`F(" * 20000 + "1" + ")" * 20000 + ";").decode()).encode()))
    deep.append(("class_param_nest.sv", ("class c #(type T = int); endclass\n"
                                         + mod("c#(" + "c#(" * 5000 + "int" + ")" * 5000 + ") x;").decode()).encode()))
    deep.append(("type_op_nest.sv", mod("var " + "type(" * n + "int" + ")" * n + " x;")))
    deep.append(("seq_repeat_chain.sv", mod("logic clk, a; assert property (@(posedge clk) "
                                            + "a [*1:$] ##1 " * 20000 + "a);")))
    deep.append(("ifdef_else_nest.v", ("`ifdef A\n" + "`ifdef B\n`else\n" * n + "`endif\n" * n
                                       + "`endif\nmodule m; endmodule\n").encode()))
    deep.append(("extreme_literals.v", mod("real r = 1e999, s = -1e999 * 0.0, t = 1e-999; "
                                           "wire [7:0] w = 100000000'h0 + 16777216'hx + 'z + 32'sd-1;")))
    return deep


def runtime_variables():
    """The integer runtime variables of the Verilog reader, for random --set options."""
    try:
        with open(RUNTIME_VARIABLES_DEF) as f:
            return re.findall(r"^RTV_INT\((veri_[a-z0-9_]+),", f.read(), re.M)
    except OSError:
        return []


def random_options(rng, variables):
    """A random combination of the host program's options, with a few --set variables."""
    options = []
    for words in rng.sample(OPTION_WORDS, rng.randint(0, 4)):
        options += words
    for _ in range(rng.choice([0, 0, 1, 2, 4])):
        if variables:
            options += ["--set", "%s=%d" % (rng.choice(variables), rng.choice([0, 1, 1, 2, 1000, 999999999]))]
    return options


def elaboration_words(rng, options, data, parts):
    """options with {top} and {param} made a unit and a parameter declared in the input (or names
    it lacks), {value} an override value and {text} any override text."""
    text = b"\n".join([data] + list(parts.values()))
    def name_of(regex, missing):
        names = [(m.group(1) or m.group(2)).decode("latin-1") for m in regex.finditer(text)]
        return rng.choice(names) if names and rng.random() < 0.9 else missing
    words = {"{top}": name_of(UNIT_NAME_RE, "fz_top"), "{param}": name_of(PARAM_NAME_RE, "FZ_P"),
             "{value}": rng.choice(OVERRIDE_VALUES), "{text}": rng.choice(OVERRIDE_TEXTS)}
    return [re.sub(r"\{(top|param|value|text)\}", lambda m: words[m.group(0)], o) for o in options]


def golden_fixtures():
    """The golden fixtures as (file name, text, mode, options): a fixture's '// hdlx2:' line
    names the options of its run (without one, -m sv2017)."""
    fixtures = []
    if not os.path.isdir(GOLDEN_DIR):
        return fixtures
    for name in sorted(os.listdir(GOLDEN_DIR)):
        if not name.endswith((".v", ".sv")):
            continue
        with open(os.path.join(GOLDEN_DIR, name), "rb") as f:
            data = f.read()
        m = re.search(rb"^// hdlx2:(.*)$", data, re.M)
        words = (m.group(1).decode() if m else " -m sv2017").split()
        mode = words[words.index("-m") + 1] if "-m" in words and words.index("-m") + 1 < len(words) else "sv2017"
        options = [w for k, w in enumerate(words) if w != "-m" and (k == 0 or words[k - 1] != "-m")]
        fixtures.append((name, data, mode, options))
    return fixtures


def classify(rc, out, size, timed_out):
    if timed_out:
        return "hang"
    text = out.decode("latin-1")
    if "AddressSanitizer" in text or "LeakSanitizer" in text:
        return "asan"
    if "runtime error:" in text or "UndefinedBehaviorSanitizer" in text:
        return "ubsan"
    if rc < 0 or rc not in (0, 1):
        return "crash(rc=%d)" % rc
    if len(out) > max(100 * size, 1 << 16):
        return "big-output"
    return None


def roundtrip(tool, mode, work, file, env, timeout):
    """Lists the units of file, prints it, lists the units of the print and prints the print: a
    (verdict, log) when the listings differ, the print does not read back cleanly or the second
    print differs from the first, else None."""
    printed = os.path.join(work, "fz_printed" + os.path.splitext(file)[1])
    reprinted = os.path.join(work, "fz_reprinted" + os.path.splitext(file)[1])
    runs = []
    head = [tool, "-m", mode] + (["--kernel"] if mode == "ams" else [])
    for cmd in (head + ["-I", work, "-l", file], head + ["-I", work, "--print", printed, file],
                head + ["-l", printed], head + ["--print", reprinted, printed]):
        try:
            proc = subprocess.run(cmd, cwd=work, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  timeout=3 * timeout)
        except subprocess.TimeoutExpired:
            return "hang", ("roundtrip: %s timed out" % " ".join(cmd)).encode()
        runs.append(proc)
        verdict = classify(proc.returncode, proc.stdout, os.path.getsize(file), False)
        if verdict or proc.returncode != 0:
            break
    def listing(proc):
        # The print may put units in another order (packages first); a $unit is named after its file.
        return sorted(re.sub(rb"\$unit_\S*", b"$unit", line) for line in proc.stdout.split(b"\n")
                      if line.startswith((b"unit ", b"top ")))
    def same_prints():
        with open(printed, "rb") as a, open(reprinted, "rb") as b:
            return a.read() == b.read()
    if len(runs) == 4 and runs[3].returncode == 0 and listing(runs[0]) == listing(runs[2]) and same_prints():
        return None
    if runs[0].returncode != 0 and len(runs) == 1 and not classify(runs[0].returncode, runs[0].stdout, 1, False):
        return None  # -l itself reports an error the plain run did not (a top-unit check): no print to compare
    log = b"roundtrip: listing of the source, then of its print\n" + runs[0].stdout + b"----\n" + runs[min(2, len(runs) - 1)].stdout
    if os.path.exists(printed):
        with open(printed, "rb") as f:
            log += b"---- print\n" + f.read()[:20000]
    if os.path.exists(reprinted):
        with open(reprinted, "rb") as f:
            log += b"---- print of the print\n" + f.read()[:20000]
    return "roundtrip", log


def run_one(job):
    index, name, data, mode, options, timeout, args = job[:7]
    parts = job[7] if len(job) > 7 else {}
    strategy = job[8] if len(job) > 8 else "generated"
    work = tempfile.mkdtemp(prefix="fuzz_analyse_")
    try:
        file = os.path.join(work, name)
        with open(file, "wb") as f:
            f.write(data)
        for part_name, part in parts.items():
            os.makedirs(os.path.dirname(os.path.join(work, part_name)), exist_ok=True)
            with open(os.path.join(work, part_name), "wb") as f:
                f.write(part)
        # Options may name the other files of the input: {work} stands for the folder they are in.
        # No mode: each file's extension decides its own.
        cmd = [args.tool] + (["-m", mode] if mode else []) + (["--kernel"] if mode == "ams" else []) + ["-I", work] + [o.replace("{work}", work) for o in options] + [file]
        if strategy == "small-stack":
            # The deep inputs on a 1 MB stack: a refusal, never a crash.
            cmd = ["bash", "-c", 'ulimit -s %d && exec "$@"' % SMALL_STACK_KB, "bash"] + cmd
        env = dict(os.environ)
        # No fill of fresh memory: it costs much on huge inputs and finds nothing the checks miss.
        env["ASAN_OPTIONS"] = "detect_leaks=1:abort_on_error=1:max_malloc_fill_size=0"
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        env["TMPDIR"] = work
        # A run over its time is tried once more with three times as long: on a loaded
        # machine a slow start is no hang.
        for limit in (timeout, 3 * timeout):
            timed_out = False
            try:
                proc = subprocess.run(cmd, cwd=work, env=env, stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT, timeout=limit)
                rc, out = proc.returncode, proc.stdout
                break
            except subprocess.TimeoutExpired as e:
                timed_out, rc, out = True, -9, e.stdout or b""
        verdict = classify(rc, out, len(data) + sum(len(part) for part in parts.values()), timed_out)
        # A design made to be valid that is refused: a false error (or a fault of the generator).
        if not verdict and rc == 1 and strategy in VALID_STRATEGIES:
            verdict = "refused"
        if not verdict and rc == 0 and strategy in ROUNDTRIP_STRATEGIES and not args.no_roundtrip:
            verdict, out = roundtrip(args.tool, mode, work, file, env, timeout) or (None, out)
        if verdict:
            stem = "%06d_%s" % (index, verdict.split("(")[0])
            keep = os.path.join(args.out, stem + "_" + name)
            with open(keep, "wb") as f:
                f.write(data)
            for part_name, part in parts.items():
                with open(os.path.join(args.out, stem + "_" + part_name.replace("/", "_")), "wb") as f:
                    f.write(part)
            with open(os.path.join(args.out, stem + ".log"), "wb") as f:
                f.write(("verdict: %s\nstrategy: %s\ncommand: %s\n\n" % (verdict, strategy, " ".join(
                    cmd[:-1] + [keep]))).encode())
                f.write(out[-20000:])
        return index, verdict, name, mode, options, strategy
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=2000, help="number of drawn inputs (of all strategies; the generated deep inputs come on top)")
    parser.add_argument("--seed", type=int, default=1, help="random seed (a run repeats with it)")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--mutations", type=int, default=4, help="most mutations applied to one input")
    parser.add_argument("--timeout", type=float, default=10.0, help="seconds a mutated input may take")
    parser.add_argument("--big-timeout", type=float, default=60.0,
                        help="seconds a generated deep or huge input may take (they are linear, but big)")
    parser.add_argument("--out", default="fuzz-out", help="where failing inputs are kept")
    parser.add_argument("--tool", default=os.path.join(ROOT, "build-asan/tools/hdlx2"),
                        help="the host program (default: the sanitizer build's, made by scripts/test.sh)")
    parser.add_argument("--no-roundtrip", action="store_true", help="do not print clean inputs and read the print back")
    parser.add_argument("--no-generated", action="store_true", help="skip the deep and huge inputs")
    parser.add_argument("--only-generated", action="store_true", help="run only the deep and huge inputs")
    parser.add_argument("--strategies", help="comma-separated strategies to draw from: " +
                        ", ".join(n for n, _ in STRATEGIES) + " (default: all)")
    parser.add_argument("--option-sets", type=int, nargs="*",
                        help="indexes into the option sets (0 plain, 1 --print, 2 --var-usage, ..., 9 to 13 static and RTL elaboration) to draw from")
    parser.add_argument("--cuts", type=int, default=0,
                        help="also run every prefix cut at a token boundary, and each token deleted and doubled, of "
                             "this many corpus files of several kinds (classes, assertions, coverage, specify, ...)")
    parser.add_argument("--cut-stride", type=int, default=1,
                        help="take only every n-th cut point and token of --cuts (fewer runs, for the sanitizer build)")
    parser.add_argument("--only-cuts", action="store_true", help="run only the inputs of --cuts")
    parser.add_argument("seeds", nargs="*", help="seed files or directories")
    args = parser.parse_args()
    if not os.access(args.tool, os.X_OK):
        sys.exit(f"fuzz/analyse.py: no host program at {args.tool}: build it with 'bash scripts/test.sh' "
                 "(or 'bash scripts/build.sh asan'), or name one with --tool")
    os.makedirs(args.out, exist_ok=True)
    # Run a copy, so that a rebuild during the run does not disturb it.
    tool_copy = os.path.join(args.out, "hdlx2.under-test")
    shutil.copy2(args.tool, tool_copy)
    args.tool = os.path.abspath(tool_copy)
    rng = random.Random(args.seed)
    seeds = collect_seeds(args.seeds or DEFAULT_SEEDS)
    if not seeds:
        sys.exit("no seed files")
    pool = expression_pool(seeds)

    jobs = []
    for strategy, name, data in cut_inputs(args.cuts, max(1, args.cut_stride)):
        mode = "sv2017" if name.endswith(".sv") else "ams" if name.endswith((".vams", ".va")) else "v2001"
        jobs.append((len(jobs), name, data, mode, [], args.timeout, args, {}, strategy))
    if not args.no_generated and not args.only_cuts:
        for name, data in generated_inputs():
            mode = "sv2017" if name.endswith(".sv") else "v2001"
            for strategy in ("generated", "small-stack"):
                for options in ([], ["--print", "-"], ["--var-usage"], ["-l", "--sort"], ["--elaborate-static"],
                                ["--elaborate", "-o", "{work}/fz_netlist.v"]):
                    jobs.append((len(jobs), name, data, mode, options, args.big_timeout, args, {}, strategy))
    preferred = [s for s in seeds if "realistic" in s[0] or s[0].endswith((".vhd", ".vhdl"))
                 or PREFERRED_RE.search(s[1])] or seeds
    option_sets = [OPTION_SETS[k] for k in args.option_sets] if args.option_sets else OPTION_SETS
    variables = runtime_variables()
    goldens = golden_fixtures()
    strategies = [(n, w) for n, w in STRATEGIES if not args.strategies or n in args.strategies.split(",")]
    if not goldens:
        strategies = [(n, w) for n, w in strategies if n != "golden"]
    names, weights = [n for n, _ in strategies], [w for _, w in strategies]

    def options_for():
        # Half the runs take a fixed option set, half a random combination.
        if args.option_sets or rng.random() < 0.5:
            return list(rng.choice(option_sets))
        return random_options(rng, variables)

    for _ in range(args.runs if not args.only_generated and not args.only_cuts and names else 0):
        strategy = rng.choices(names, weights)[0]
        mode = rng.choice(MODES)
        parts = {}
        timeout = args.timeout
        if strategy == "mutate":
            file, data = rng.choice(preferred if rng.random() < 0.5 else seeds)
            _other_file, other = rng.choice(seeds)
            data = mutate(rng, data, other, args.mutations, pool, mode)
            if mode in LATER_KEYWORDS and rng.random() < 0.3:
                data = mutate_structure(rng, data, mode, 5)
            name = "input" + (os.path.splitext(file)[1] or ".v")
            options = options_for()
        elif strategy == "golden":
            name, data, mode, options = rng.choice(goldens)
            _other_file, other = rng.choice(seeds)
            data = mutate(rng, data, other, args.mutations, pool, mode)
            if rng.random() < 0.3:
                options = options + random_options(rng, variables)
        elif strategy == "projects":
            name, data, parts, options = generators.project_options(rng, mode)
            if rng.random() < 0.8:
                mode = ""
        elif strategy in ("files", "configs"):
            make = generators.several_files if strategy == "files" else generators.configurations
            name, data, parts, options = make(rng, mode)
            options = options + (random_options(rng, variables) if rng.random() < 0.5 else [])
        else:
            name, data, parts = generators.GENERATORS[strategy](rng, mode)
            if strategy == "grammar" and rng.random() < 0.5:
                _other_file, other = rng.choice(seeds)
                data = mutate(rng, data, other, args.mutations, pool, mode)
            if strategy in ("units", "long-lines", "macro", "macro-heavy", "deep-wide"):
                timeout = args.big_timeout
            if strategy in ("corpus", "semantic", "swap", "move") and rng.random() < 0.7:  # mostly in the file's own mode
                mode = "sv2017" if name.endswith(".sv") else "v2001"
            if strategy in VALID_STRATEGIES:
                mode = rng.choice(("sv2012", "sv2017"))
                options = rng.choice(([], ["--var-usage"], ["--print", "-"]))
            else:
                options = options_for()
        if "--print" in options:  # a usage error with --print: the print keeps the given order
            options = [o for k, o in enumerate(options) if o not in ("--sort", "--print-order", "--discover")
                       and (k == 0 or options[k - 1] != "--discover")]
        if not parts and strategy not in VALID_STRATEGIES and rng.random() < 0.1:
            data, parts = split_include(rng, data)
        if any(o in ELABORATION_OPTIONS for o in options):
            options = elaboration_words(rng, options, data, parts)
            mode = "sv2017" if mode == "ams" else mode
        jobs.append((len(jobs), name, data, mode, options, timeout, args, parts, strategy))

    found = {}
    runs = {}
    failing = {}
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for index, verdict, name, mode, options, strategy in pool.map(run_one, jobs):
            done += 1
            runs[strategy] = runs.get(strategy, 0) + 1
            if verdict:
                found.setdefault(verdict.split("(")[0], []).append(index)
                failing[strategy] = failing.get(strategy, 0) + 1
                print("%06d %-12s %-10s %s -m %s %s" % (index, verdict, strategy, name, mode, " ".join(options)),
                      flush=True)
            if done % 200 == 0:
                print("... %d of %d inputs" % (done, len(jobs)), file=sys.stderr, flush=True)
    for strategy in sorted(runs):
        print("%-12s %6d inputs, %d failing" % (strategy, runs[strategy], failing.get(strategy, 0)))
    print("%d inputs run, %d failing (%s); failing inputs in %s" % (
        len(jobs), sum(len(v) for v in found.values()),
        ", ".join("%s %d" % (k, len(v)) for k, v in sorted(found.items())) or "none", args.out))
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
