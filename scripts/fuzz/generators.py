"""Generators of whole fuzz inputs for scripts/fuzz/analyse.py, which imports this module.

Usage: import generators   (from a script in scripts/fuzz)

Each generator takes a random.Random and a language mode and gives (main file name, bytes,
{other file name: bytes}). They make text the mutations of seeds rarely reach: random but
mostly valid designs from a small grammar of the language (every operator, statements,
declarations, classes, assertions, coverage, timing, analog), macro bombs, `include graphs,
huge numbers of small units and very long lines, mutations of the real corpus (some that keep
it parseable, to explore the analysis), preprocessor text at its edges and deep or wide forms of
every construct kind.
"""

import os
import re
import sys

SV_MODES = ("sv2005", "sv2009", "sv2012", "sv2017")

UNARY = ["-", "+", "!", "~", "&", "|", "^", "~&", "~|", "~^"]
BINARY_V = ["+", "-", "*", "/", "%", "==", "!=", "===", "!==", "<", "<=", ">", ">=", "&&", "||",
            "&", "|", "^", "~^", "<<", ">>", "<<<", ">>>", "**"]
BINARY_SV = ["==?", "!=?", "->", "<->"]
SYSTEM_FUNCTIONS = ["$signed", "$unsigned", "$clog2", "$bits", "$countones", "$onehot", "$onehot0",
                    "$isunknown", "$size", "$high", "$low", "$left", "$right", "$increment", "$dimensions"]


class Design:
    """The state of one generated design: its mode, the names in scope and a name counter."""

    def __init__(self, rng, mode):
        self.rng = rng
        self.mode = mode
        self.sv = mode in SV_MODES
        self.ams = mode == "ams"
        self.count = 0
        self.depth = 0
        self.vectors = ["a", "b", "c"]   # packed values an expression reads
        self.regs = ["b"]                # variables a procedural assignment writes
        self.nets = []                   # nets a continuous assignment writes
        self.pending = []                # declarations a statement needs (loop variables)
        self.timing = 1                  # event controls and delays allowed in the statement
        self.scalars = ["clk", "rst", "en"]
        self.functions = []
        self.classes = []
        self.packages = []
        self.modules = []

    def name(self, prefix="n"):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def chance(self, p):
        return self.rng.random() < p

    # ---- Expressions ----

    def literal(self):
        r = self.rng
        return r.choice(["0", "1", "7", "32'hdead_beef", "4'b10x1", "8'sd127", "'0", "'1", "'x", "1'bz",
                         "3'o7", "16'h%x" % r.randrange(65536), str(r.randrange(1000)), "2.5", "1e3"]
                        if self.sv else ["0", "1", "7", "32'hdead_beef", "4'b10x1", "8'sd127", "1'bz",
                                         "3'o7", str(r.randrange(1000))])

    def primary(self):
        r = self.rng
        k = r.randrange(9)
        if k == 0:
            return self.literal()
        if k == 1:
            return "%s[%d]" % (r.choice(self.vectors), r.randrange(8))
        if k == 2:
            return "%s[%d:%d]" % (r.choice(self.vectors), r.randrange(4, 8), r.randrange(4))
        if k == 3:
            return "%s[%s +: 2]" % (r.choice(self.vectors), r.choice(self.scalars + ["1"]))
        if k == 4 and self.functions:
            f, arity = r.choice(self.functions)
            return "%s(%s)" % (f, ", ".join(self.expr() for _ in range(arity)))
        if k == 5:
            f = r.choice(SYSTEM_FUNCTIONS if self.sv else SYSTEM_FUNCTIONS[:3])
            return "%s(%s)" % (f, r.choice(self.vectors))
        return r.choice(self.vectors + self.scalars)

    def expr(self):
        r = self.rng
        if self.depth > 6 or r.random() < 0.3:
            return self.primary()
        self.depth += 1
        try:
            k = r.randrange(14)
            binaries = (BINARY_V + (BINARY_SV if self.sv else [])) if self.mode != "v95" else BINARY_V[:20]
            if k < 5:
                return "(%s %s %s)" % (self.expr(), r.choice(binaries), self.expr())
            if k == 5:
                return "%s%s" % (r.choice(UNARY), self.primary())
            if k == 6:
                return "(%s ? %s : %s)" % (self.expr(), self.expr(), self.expr())
            if k == 7:
                return "{%s}" % ", ".join(self.expr() for _ in range(r.randint(1, 4)))
            if k == 8:
                return "{%d{%s}}" % (r.randint(1, 4), self.primary())
            if k == 9 and self.sv:
                return "(%s inside {%s, [%s:%s]})" % (self.primary(), self.literal(), self.literal(), self.literal())
            if k == 10 and self.sv:
                return r.choice(["int'(%s)", "8'(%s)", "signed'(%s)", "unsigned'(%s)", "type(a)'(%s)"]) % self.expr()
            if k == 12 and self.sv:
                return "'{%s}" % ", ".join(self.expr() for _ in range(r.randint(1, 3)))
            return "(%s %s %s)" % (self.primary(), r.choice(binaries), self.primary())
        finally:
            self.depth -= 1

    def lvalue(self, nets=0):
        r = self.rng
        names = (self.nets if nets else self.regs) or ["b"]
        v = r.choice(names)
        return r.choice([v, v, "%s[%d]" % (v, r.randrange(8)), "%s[3:0]" % v, "{%s, %s}" % (v, r.choice(names))])

    def value(self):
        if self.sv and self.chance(0.1):
            return "{%s %s{%s}}" % (self.rng.choice(["<<", ">>"]), self.rng.choice(["", "byte", "4", "int"]),
                                    ", ".join(self.primary() for _ in range(self.rng.randint(1, 3))))
        return self.expr()

    # ---- Statements ----

    def statement(self, level=0):
        r = self.rng
        if level > 3:
            return "%s = %s;" % (self.lvalue(), self.value())
        k = r.randrange(16)
        inner = lambda: self.statement(level + 1)
        if k < 4:
            return "%s %s %s;" % (self.lvalue(), r.choice(["=", "<="]), self.value())
        if k == 4:
            return "if (%s) %s else %s" % (self.expr(), inner(), inner())
        if k == 5:
            items = " ".join("%s: %s" % (self.literal(), inner()) for _ in range(r.randint(1, 4)))
            return "%s (%s) %s default: %s endcase" % (r.choice(["case", "casez", "casex"]), self.expr(), items, inner())
        if k == 6:
            i = self.name("i")
            if self.sv:
                return "for (int %s = 0; %s < 4; %s++) %s" % (i, i, i, inner())
            self.pending.append("integer %s;" % i)
            return "for (%s = 0; %s < 4; %s = %s + 1) %s" % (i, i, i, i, inner())
        if k == 7:
            return "begin : %s %s %s end" % (self.name("blk"), inner(), inner())
        if k == 8:
            return "repeat (%d) %s" % (r.randint(0, 3), inner())
        if k == 9 and self.timing:
            return "@(posedge clk) %s" % inner()
        if k == 10 and self.timing:
            return "#%d %s" % (r.randint(0, 5), inner())
        if k == 11 and self.sv:
            return r.choice(["unique", "priority"] + (["unique0"] if self.mode != "sv2005" else [])) + " if (%s) %s else %s" % (self.expr(), inner(), inner())
        if k == 12 and self.sv and self.timing:
            return "fork %s %s %s" % (inner(), inner(), r.choice(["join", "join_any", "join_none"]))
        if k == 13 and self.sv:
            return "assert (%s) else $error(\"%s\");" % (self.expr(), self.name("m"))
        if k == 14 and self.sv:
            return "do %s while (%s);" % (inner(), self.expr())
        return "$display(\"%%d %%h\", %s, %s);" % (self.expr(), self.expr())

    # ---- Items ----

    def declaration(self):
        r = self.rng
        n = self.name("v")
        if self.sv:
            kind, text = r.choice([("reg", "logic [7:0] %s;"), ("reg", "bit [7:0] %s = 8'h1;"), ("reg", "int %s;"),
                                   ("reg", "byte %s;"), ("reg", "logic [1:0][3:0] %s;"), ("net", "wire [7:0] %s;"),
                                   ("reg", "var logic [7:0] %s;"), ("none", "logic [7:0] %s [0:3];"),
                                   ("none", "logic [7:0] %s [$];"), ("none", "int %s [string];"),
                                   ("reg", "struct packed { logic [3:0] x; logic [3:0] y; } %s;"),
                                   ("read", "enum logic [7:0] {" + n + "_A, " + n + "_B = 3} %s;")])
        elif self.mode == "v95":
            kind, text = r.choice([("net", "wire [7:0] %s;"), ("reg", "reg [7:0] %s;"), ("none", "reg [7:0] %s [0:3];"),
                                   ("reg", "integer %s;")])
        else:
            kind, text = r.choice([("net", "wire [7:0] %s;"), ("reg", "reg [7:0] %s;"), ("none", "reg [7:0] %s [0:3];"),
                                   ("reg", "integer %s;"), ("net", "wire signed [7:0] %s;"), ("reg", "reg [7:0] %s = 8'h0;")])
        if kind != "none":
            self.vectors.append(n)
        if kind == "reg":
            self.regs.append(n)
        elif kind == "net":
            self.nets.append(n)
        return text % n

    def function(self):
        r = self.rng
        f = self.name("f")
        arity = r.randint(1, 3)
        args = ", ".join("input [7:0] x%d" % k for k in range(arity))
        body = "%s = %s;" % (f, " + ".join("x%d" % k for k in range(arity)))
        self.functions.append((f, arity))
        if self.sv and self.chance(0.5):
            return "function automatic logic [7:0] %s(%s); return %s; endfunction" % (f, args, " ^ ".join(
                "x%d" % k for k in range(arity)))
        if self.mode == "v95":
            return "function [7:0] %s; %s %s endfunction" % (f, " ".join("input [7:0] x%d;" % k for k in range(arity)), body)
        return "function [7:0] %s(%s); %s endfunction" % (f, args, body)

    def always(self):
        r = self.rng
        if self.sv:
            kind = r.choice(["always_comb", "always_latch", "always_ff @(posedge clk or posedge rst)", "always @*",
                             "initial", "final"])
        elif self.mode == "v95":
            kind = r.choice(["always @(posedge clk)", "initial", "always @(a or b)"])
        else:
            kind = r.choice(["always @*", "always @(posedge clk)", "initial", "always @(a or b)"])
        if kind == "final":
            return "final $display(\"%s\");" % self.name("done")
        self.timing = kind.startswith("initial")
        try:
            return "%s begin %s %s end" % (kind, self.statement(), self.statement())
        finally:
            self.timing = 1

    def generate(self):
        r = self.rng
        g = self.name("g")
        k = r.randrange(3)
        if k == 0:
            return "genvar %s_i; for (%s_i = 0; %s_i < 2; %s_i = %s_i + 1) begin : %s wire w; assign w = %s; end" % (
                (g,) * 6 + (self.expr(),))
        if k == 1:
            return "if (%d) begin : %s wire w; end else begin : %s_e wire w; end" % (r.randrange(2), g, g)
        return "case (%d) 0: begin : %s wire w; end default: begin : %s_d wire w; end endcase" % (r.randrange(2), g, g)

    def sequence_expr(self, level=0):
        r = self.rng
        b = lambda: r.choice(["a[0]", "b[1]", "en", "rst", "(a == b)", "$rose(en)", "$fell(rst)", "$stable(a)",
                              "$past(en)", "$changed(b)"])
        if level > 3 or r.random() < 0.3:
            return b()
        s = lambda: self.sequence_expr(level + 1)
        k = r.randrange(11)
        return [lambda: "%s ##%d %s" % (s(), r.randint(0, 3), s()),
                lambda: "%s ##[%d:%s] %s" % (s(), r.randint(0, 2), r.choice(["3", "$"]), s()),
                lambda: "%s [*%d]" % (b(), r.randint(0, 3)),
                lambda: "%s [*%d:%s]" % (b(), r.randint(0, 2), r.choice(["3", "$"])),
                lambda: "%s [->%d]" % (b(), r.randint(1, 3)),
                lambda: "%s [=%d]" % (b(), r.randint(1, 3)),
                lambda: "(%s %s %s)" % (s(), r.choice(["and", "or", "intersect", "within"]), s()),
                lambda: "(%s throughout %s)" % (b(), s()),
                lambda: "first_match(%s)" % s(),
                lambda: "(%s)" % s(),
                lambda: b()][k]()

    def property_expr(self, level=0):
        r = self.rng
        if level > 2 or r.random() < 0.3:
            return self.sequence_expr()
        p = lambda: self.property_expr(level + 1)
        k = r.randrange(10)
        return [lambda: "%s |-> %s" % (self.sequence_expr(), p()),
                lambda: "%s |=> %s" % (self.sequence_expr(), p()),
                lambda: "not (%s)" % p(),
                lambda: "(%s %s %s)" % (p(), r.choice(["and", "or", "implies", "iff", "until", "s_until",
                                                       "until_with"]), p()),
                lambda: "if (en) %s else %s" % (p(), p()),
                lambda: "%s (%s)" % (r.choice(["always", "s_eventually", "nexttime", "s_nexttime"]), p()),
                lambda: "always [%d:%d] (%s)" % (r.randint(0, 1), r.randint(2, 4), p()),
                lambda: "disable iff (rst) %s" % p() if level == 0 else p(),
                lambda: "(%s) #-# (%s)" % (self.sequence_expr(), p()),
                lambda: "strong(%s)" % self.sequence_expr()][k]()

    def assertion(self):
        r = self.rng
        label = self.name("ap")
        body = self.property_expr()
        k = r.randrange(5)
        if k == 0:
            return "property %s_p; @(posedge clk) %s; endproperty\n%s: assert property (%s_p) else $error(\"x\");" % (
                label, body, label, label)
        if k == 1:
            return "sequence %s_s; %s; endsequence\ncover property (@(posedge clk) %s_s);" % (label, self.sequence_expr(), label)
        if k == 2:
            return "%s: assume property (@(posedge clk) %s);" % (label, body)
        if k == 3:
            return "default clocking %s_cb @(posedge clk); endclocking" % label if self.chance(0.2) else \
                "assert property (@(posedge clk) disable iff (rst) %s);" % body
        if self.mode == "sv2005":
            return "assert property (@(posedge clk) %s);" % body
        return "let %s_l(x, y = 1) = x && y;\nwire %s_w = %s_l(en, rst);" % (label, label, label)

    def covergroup(self):
        r = self.rng
        cg = self.name("cg")
        points = []
        for _ in range(r.randint(1, 3)):
            cp = self.name("cp")
            bins = r.choice(["bins lo = {[0:3]}; bins hi[] = {[4:7]};", "bins t = (1 => 2 => 3);",
                             "wildcard bins w = {4'b1?0?};", "illegal_bins bad = {255};",
                             "bins r[4] = {[0:255]}; ignore_bins i = {0};", "option.weight = 2;"])
            points.append("%s: coverpoint a[3:0] iff (en) { %s }" % (cp, bins))
        if len(points) > 1 and self.chance(0.5):
            points.append("%s: cross %s;" % (self.name("x"), ", ".join(p.split(":")[0] for p in points[:2])))
        return "covergroup %s @(posedge clk); option.per_instance = 1; %s endgroup\n%s %s_i = new;" % (
            cg, " ".join(points), cg, cg)

    def class_decl(self):
        r = self.rng
        c = self.name("C")
        base = r.choice(self.classes) if self.classes and self.chance(0.6) else None
        virtual = self.chance(0.3)
        items = ["rand bit [7:0] x; randc bit [3:0] y; int q[$];",
                 "constraint %s_k { x inside {[1:10]}; y dist {0 := 1, [1:3] :/ 2}; solve y before x; "
                 "if (x > 5) y < 3; foreach (q[i]) q[i] < 10; }" % c,
                 "function new(int s = 0); %s endfunction" % ("super.new(s);" if base else ""),
                 "virtual function int get(); return x; endfunction",
                 "static int count = 0;", "local int hidden; protected int shared;",
                 "task run(); #1 x = x + 1; endtask"]
        if virtual:
            items.append("pure virtual function void act();")
        elif base and self.chance(0.5):
            items.append("virtual function void act(); endfunction")
        if self.chance(0.3):
            items.append("covergroup %s_cg; coverpoint x; endgroup" % c)
        if self.chance(0.3):
            items.append("extern function void later(int v);")
            tail = "\nfunction void %s::later(int v); x = v; endfunction" % c
        else:
            tail = ""
        r.shuffle(items)
        header = "%sclass %s%s%s;" % ("virtual " if virtual else "", c,
                                      " #(parameter int W = 8, type T = int)" if self.chance(0.3) else "",
                                      " extends %s" % base if base else "")
        self.classes.append(c)
        return "%s\n  %s\nendclass%s" % (header, "\n  ".join(items), tail)

    def specify(self):
        return ("specify specparam tpd = 1; (a[0] => b[0]) = (tpd, 2); (en *> b[1]) = 1; "
                "$setup(a[1], posedge clk, 1); $hold(posedge clk, a[1], 1); $width(posedge clk, 2); "
                "if (en) (clk => b[2]) = 3; endspecify")

    def module(self, name=None, items=8):
        r = self.rng
        name = name or self.name("m")
        self.vectors = ["a", "b", "c"]
        self.regs = ["b"]
        self.nets = []
        self.pending = []
        self.functions = []
        if self.sv and self.chance(0.5):
            header = "module %s #(parameter int W = 8, parameter type T = logic) (input logic clk, rst, en, " \
                     "input logic [7:0] a, output logic [7:0] b, inout wire [7:0] c);" % name
        else:
            header = "module %s(clk, rst, en, a, b, c); parameter W = 8; input clk, rst, en; input [7:0] a; " \
                     "output [7:0] b; inout [7:0] c; reg [7:0] b;" % name
        body = []
        if self.sv and self.packages and self.chance(0.5):
            body.append("import %s::*;" % r.choice(self.packages))
        for _ in range(items):
            k = r.randrange(12)
            if k < 3:
                body.append(self.declaration())
            elif k == 3:
                body.append(self.function())
            elif k == 4 and self.nets:
                body.append("assign %s = %s;" % (self.lvalue(nets=1), self.value()))
            elif k == 5:
                body.append(self.always())
            elif k == 6:
                body.append(self.generate() if self.mode != "v95" else self.always())
            elif k == 7 and self.modules:
                other = r.choice(self.modules)
                body.append("%s #(%s) %s(.clk(clk), .rst(rst), .en(en), .a(a), .b(), .c(c));" % (
                    other, "4" if self.mode == "v95" else ".W(4)", self.name("u")))
            elif k == 8 and self.sv:
                body.append(self.assertion())
            elif k == 9 and self.sv:
                body.append(self.covergroup())
            elif k == 10 and self.chance(0.3):
                body.append(self.specify())
            else:
                body.append(self.always())
        self.modules.append(name)
        return "%s\n  %s\nendmodule\n" % (header, "\n  ".join(self.pending + body))

    def package(self):
        p = self.name("pkg")
        self.packages.append(p)
        return "package %s;\n  typedef enum logic [1:0] {IDLE, RUN, DONE} state_t;\n  localparam int DEPTH = %d;\n" \
               "  typedef struct packed { logic [3:0] x; state_t s; } rec_t;\n  function automatic int twice(int v); " \
               "return 2 * v; endfunction\nendpackage\n" % (p, self.rng.randint(1, 64))

    def interface(self):
        i = self.name("ifc")
        return "interface %s(input logic clk);\n  logic [7:0] data; logic valid, ready;\n  modport src(output data, " \
               "valid, input ready);\n  modport dst(input data, valid, output ready);\n  clocking cb @(posedge clk); " \
               "default input #1 output #2; input ready; output data, valid; endclocking\nendinterface\n" % i

    def analog(self):
        m = self.name("am")
        return ("discipline electrical; potential voltage; flow current; enddiscipline\n"
                "nature voltage; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
                "nature current; units = \"A\"; access = I; abstol = 1e-12; endnature\n"
                "module %s(p, n); inout p, n; electrical p, n; parameter real r = 1k;\n"
                "  analog begin I(p, n) <+ V(p, n) / r; if (V(p) > 0.5) V(p, n) <+ 0; end\nendmodule\n" % m)


def grammar_design(rng, mode):
    """A random design from a small grammar of the mode's language: units, declarations,
    expressions of every operator, statements, generate, classes, assertions, coverage, timing."""
    d = Design(rng, mode)
    parts = []
    if d.sv:
        for _ in range(rng.randint(0, 2)):
            parts.append(d.package())
        if d.chance(0.5):
            parts.append(d.interface())
        for _ in range(rng.randint(0, 3)):
            parts.append(d.class_decl())
    if d.ams:
        parts.append(d.analog())
    for _ in range(rng.randint(1, 4)):
        parts.append(d.module(items=rng.randint(2, 14)))
    if rng.random() < 0.2:
        parts.append("primitive %s(output y, input a, b);\n  table\n    0 0 : 0;\n    1 ? : 1;\n    ? 1 : 1;\n"
                     "  endtable\nendprimitive\n" % d.name("udp"))
    if rng.random() < 0.1 and mode != "v95":
        parts.append("config %s;\n  design work.%s;\n  default liblist work;\nendconfig\n" % (d.name("cfg"), d.modules[-1]))
    ext = ".vams" if d.ams else ".sv" if d.sv else ".v"
    return "grammar" + ext, "\n".join(parts).encode(), {}


def macro_bomb(rng, mode):
    """`define chains, recursive and mutually recursive macros with arguments, exponential
    expansions, stringification and pasting, and macros defining or undefining macros."""
    n = rng.choice([10, 100, 1000, 20000])
    k = rng.randrange(10)
    lines = []
    use = "`M0"
    if k == 0:  # a chain, each with an argument passed down
        lines += ["`define M%d(x) `M%d((x) + 1)" % (i, i + 1) for i in range(n)]
        lines.append("`define M%d(x) x" % n)
        use = "`M0(1)"
    elif k == 1:  # doubling: each level uses the next twice
        depth = rng.choice([8, 16, 24, 40])
        lines += ["`define M%d (`M%d + `M%d)" % (i, i + 1, i + 1) for i in range(depth)]
        lines.append("`define M%d 1" % depth)
    elif k == 2:  # recursion through an argument
        lines += ["`define R(x) `R(x x)", "`define S(x, y) `S(y, x)"]
        use = rng.choice(["`R(1)", "`S(1, 2)"])
    elif k == 3:  # mutual recursion of n macros
        lines += ["`define M%d(a) `M%d(a)" % (i, (i + 1) % n) for i in range(n)]
        use = "`M0(1)"
    elif k == 4:  # a macro whose argument is a call of itself, nested deeply
        lines.append("`define F(x) (x + 1)")
        d = rng.choice([10, 1000, 30000])
        use = "`F(" * d + "0" + ")" * d
    elif k == 5:  # stringification and pasting
        lines += ["`define STR(x) `\"x`\"", "`define CAT(a, b) a``b", "`define CAT3(a, b, c) `CAT(`CAT(a, b), c)",
                  "`define ESC(x) `\"x`\\`\"q`\\`\"`\""]
        use = rng.choice(["`CAT3(a, b, c)", "`STR(`CAT(x, y))", "`ESC(s)", "`CAT(`STR(a), b)"])
    elif k == 6:  # macros that define, undefine and redefine macros
        lines += ["`define DEF(n, v) `define n v", "`define UNDEF(n) `undef n"]
        lines += ["`DEF(M%d, %d)" % (i, i) for i in range(min(n, 2000))]
        lines += ["`UNDEF(M%d)" % i for i in range(0, min(n, 2000), 2)]
        use = "`M1"
    elif k == 7:  # many formals, defaults, missing and extra actuals
        f = min(n, 5000)
        lines.append("`define M0(" + ", ".join("a%d = %d" % (i, i) for i in range(f)) + ") " +
                     " + ".join("a%d" % i for i in range(0, f, max(1, f // 50))))
        use = rng.choice(["`M0()", "`M0(1)", "`M0(" + ", ".join(["9"] * (f + 3)) + ")", "`M0(,,,)"])
    elif k == 8:  # a body of many lines continued with backslashes, and directives in it
        lines.append("`define M0 \\\n" + " \\\n".join("(1 +" for _ in range(min(n, 3000))) + " 0" +
                     ")" * min(n, 3000))
    else:  # conditional definitions deep inside one another
        d = min(n, 5000)
        lines += ["`ifndef G%d\n`define G%d" % (i, i) for i in range(d)]
        lines += ["`endif"] * d
        lines.append("`define M0 `G1")
        use = "1"
    body = "wire [31:0] w = %s;" % use
    if rng.random() < 0.3:
        body += "\ninitial $display(\"%%d\", %s);" % use
    text = "\n".join(lines) + "\nmodule m;\n" + body + "\nendmodule\n"
    return "macro" + (".sv" if mode in SV_MODES else ".v"), text.encode(), {}


def include_graph(rng, mode):
    """A graph of files including one another: chains deeper than the reader's bound, diamonds
    and cycles with and without guards, includes named by macros, and files that end inside a
    construct that the including file closes."""
    n = rng.choice([3, 10, 50, 300])
    files = {}
    guarded = rng.random() < 0.6
    for i in range(n):
        edges = sorted({rng.randrange(n) for _ in range(rng.randint(0, 3))})
        if rng.random() < 0.7:
            edges = [e for e in edges if e > i]  # mostly acyclic
        lines = []
        if guarded:
            lines += ["`ifndef INC%d" % i, "`define INC%d" % i]
        lines += ["`include \"inc%d.vh\"" % e for e in edges]
        lines.append(rng.choice(["wire w%d;" % i, "`define V%d %d" % (i, i), "localparam P%d = %d;" % (i, i),
                                 "initial begin", "end", "function integer f%d(input integer x); f%d = x;" % (i, i),
                                 "endfunction", "/* open comment", "*/", "// line"]))
        if guarded:
            lines.append("`endif")
        files["inc%d.vh" % i] = ("\n".join(lines) + "\n").encode()
    top = ["`define NAME \"inc0.vh\"", "module m;"]
    top.append(rng.choice(["`include \"inc0.vh\"", "`include `NAME", "`include \"inc%d.vh\"" % rng.randrange(n)]))
    top.append("endmodule")
    if rng.random() < 0.3:  # a chain of includes deeper than any bound
        depth = rng.choice([100, 1500])
        for i in range(depth):
            files["deep%d.vh" % i] = ("`include \"deep%d.vh\"\n" % (i + 1)).encode()
        files["deep%d.vh" % depth] = b"wire deep_end;\n"
        top.insert(2, "`include \"deep0.vh\"")
    return "include" + (".sv" if mode in SV_MODES else ".v"), ("\n".join(top) + "\n").encode(), files


def many_units(rng, mode):
    """Tens of thousands of small units that refer to one another: instances of other modules,
    imports of packages, classes extending classes, in one file or through includes."""
    n = rng.choice([1000, 5000, 20000])
    sv = mode in SV_MODES
    parts = []
    for i in range(n):
        k = rng.randrange(6 if sv else 2)
        if k == 0 or i == 0:
            parts.append("module u%d(input a, output b); assign b = a; endmodule" % i)
        elif k == 1:
            parts.append("module u%d(input a, output b); u%d s(.a(a), .b(b)); endmodule" % (i, rng.randrange(i)))
        elif k == 2:
            parts.append("package u%d; localparam int P = %d; endpackage" % (i, i))
        elif k == 3:
            parts.append("module u%d; import u%d::*; endmodule" % (i, rng.randrange(i)))
        elif k == 4:
            parts.append("class u%d extends u%d; int x%d; endclass" % (i, rng.randrange(i), i))
        else:
            parts.append("interface u%d; logic s; modport mp(input s); endinterface" % i)
    if rng.random() < 0.5:
        rng.shuffle(parts)
    return "units" + (".sv" if sv else ".v"), ("\n".join(parts) + "\n").encode(), {}


def long_lines(rng, mode):
    """Whole designs on one line, and single lines of a million characters: expressions,
    concatenations, port lists, strings, comments and attribute lists."""
    n = rng.choice([10000, 100000, 1000000])
    k = rng.randrange(7)
    if k == 0:
        d = Design(rng, mode)
        text = " ".join(d.module(items=10) for _ in range(20)).replace("\n", " ")
    elif k == 1:
        text = "module m; wire [7:0] a; wire [31:0] w = {" + ", ".join(["a"] * (n // 3)) + "}; endmodule"
    elif k == 2:
        text = "module m(" + ", ".join("p%d" % i for i in range(n // 8)) + "); endmodule"
    elif k == 3:
        text = "module m; initial $display(\"" + "x%d " * (n // 4) + "\"); endmodule"
    elif k == 4:
        text = "module m; wire a; " + "// " + "c" * n + "\nendmodule"
    elif k == 5:
        text = "module m; (* " + ", ".join("a%d = %d" % (i, i) for i in range(n // 12)) + " *) wire w; endmodule"
    else:
        text = "module m; wire [7:0] a; wire [7:0] w = a" + "".join(
            " %s a" % rng.choice(BINARY_V[:20]) for _ in range(n // 5)) + "; endmodule"
    return "long" + (".sv" if mode in SV_MODES else ".v"), (text + "\n").encode(), {}


def several_files(rng, mode):
    """A random design cut into several files given together, in a random order, some of its
    modules left to a -y library folder or a -v library file, a `uselib naming the folder, or
    --sort to put the files in order. Gives (main name, bytes, {name: bytes}, options)."""
    d = Design(rng, mode)
    units = []
    if d.sv:
        units += [d.package() for _ in range(rng.randint(0, 2))]
        units += [d.class_decl() for _ in range(rng.randint(0, 2))]
    units += [d.module(items=rng.randint(2, 8)) for _ in range(rng.randint(2, 6))]
    ext = ".sv" if d.sv else ".v"
    files, options = {}, []
    modules = [u for u in units if u.startswith("module")]
    library = modules[: rng.randint(0, min(2, len(modules) - 1))]
    for k, unit in enumerate(library):
        unit_name = unit.split()[1].split("(")[0].split("#")[0].rstrip(";")
        if rng.random() < 0.5:
            files["lib/%s%s" % (unit_name, ext)] = unit.encode()
        else:
            files["cells%d%s" % (k, ext)] = unit.encode()
            options += ["-v", "{work}/cells%d%s" % (k, ext)]
    if library:
        options += ["-y", "{work}/lib", "--libext", ext]
    rest = [u for u in units if u not in library]
    rng.shuffle(rest)
    main, others = rest[-1], rest[:-1]
    if library and rng.random() < 0.3:
        main = "`uselib dir=lib libext=%s\n" % ext + main
    names = []
    for k, unit in enumerate(others):
        files["part%d%s" % (k, ext)] = unit.encode()
        names.append("{work}/part%d%s" % (k, ext))
    if names and rng.random() < 0.3:  # the parts through a file list
        files["files.f"] = ("# parts\n\n" + "\n".join(n.replace("{work}/", "") for n in names) + "\n").encode()
        options += ["-f", "{work}/files.f"]
    else:
        options += names
    k = rng.randrange(6)
    if k < 2:
        options.append("--sort")
    elif k == 2:
        options.append("--print-order")
    elif k == 3 and library:
        options += ["--discover", "{work}/lib"]
    return "main" + ext, main.encode(), files, options


def cut_nesting(rng, mode):
    """Units, classes, subprograms and blocks opened inside one another, with nested units,
    imports, binds, typedefs and labels between them, then the input cut off at a random
    point or broken by a stray token: the error recovery unwinds everything still open."""
    openers = [("module m%d;", "endmodule"), ("interface i%d;", "endinterface"), ("program p%d;", "endprogram"),
               ("package k%d;", "endpackage"), ("class c%d;", "endclass"), ("checker ch%d;", "endchecker"),
               ("function void f%d();", "endfunction"), ("task t%d;", "endtask"), ("initial begin : b%d", "end"),
               ("generate if (1) begin : g%d", "end endgenerate"), ("covergroup cg%d;", "endgroup"),
               ("property pr%d;", "endproperty"), ("clocking cb%d @(posedge clk);", "endclocking")]
    fillers = ["import k%d::*;", "import i%d::*;", "export k%d::*;", "typedef int t%d;", "logic clk, s%d;",
               "bind m%d m%d u%d();", "c%d h%d = new;", "typedef class c%d;", "int x%d = k%d::P;",
               "localparam int P = %d;", "i%d inst%d();", "m%d inst%d();", "assert property (@(posedge clk) s%d);",
               "virtual i%d v%d;", "`define D%d %d", "`ifdef D%d", "`endif"]
    parts, stack = [], []
    for k in range(rng.randint(3, 40)):
        r = rng.random()
        if r < 0.4 or not stack:
            head, tail = rng.choice(openers)
            parts.append(head % k)
            stack.append(tail)
        elif r < 0.7:
            filler = rng.choice(fillers)
            parts.append(filler % tuple(rng.randrange(k + 1) for _ in range(filler.count("%d"))))
        else:
            parts.append(stack.pop())
    if rng.random() < 0.5:
        parts.append(rng.choice(["foo bar baz;", "= ;", "endmodule", "end", ")", "`endif", "`else", "("]))
    if rng.random() < 0.3:
        parts += reversed(stack)
    text = "\n".join(parts) + "\n"
    if rng.random() < 0.5:
        text = text[: rng.randrange(len(text) + 1)]
    return "cut" + (".sv" if mode in SV_MODES else ".v"), text.encode(), {}


# Numbers at and past the edges of the reader's integer and width arithmetic.
EXTREME_NUMBERS = ["0", "-1", "31", "32", "63", "64", "65", "2147483647", "-2147483648", "2147483648",
                   "4294967295", "4294967296", "(1 << 30)", "(1 << 31)", "(1 << 62)", "(1 << 64)", "2 ** 40",
                   "32'hffff_ffff", "64'h8000_0000_0000_0000", "128'hffff_ffff_ffff_ffff_ffff_ffff_ffff_ffff",
                   "'1", "1'bx", "'z", "-(1 << 31)", "1 << 1000000", "{100{8'hff}}"]
# Items of a module that push constant evaluation, widths and recursion to their limits; %(n)s is
# a number of EXTREME_NUMBERS, %(d)s a depth and %(k)s a unique suffix.
EXTREME_ITEMS = [
    "parameter P%(k)s = %(n)s; wire [P%(k)s:0] w%(k)s;",
    "localparam L%(k)s = %(n)s; reg [L%(k)s - 1:0] r%(k)s; initial r%(k)s = {L%(k)s{1'b1}};",
    "wire [%(n)s:%(n)s] w%(k)s;",
    "wire [1 << 30:0] w%(k)s; assign w%(k)s = ~w%(k)s;",
    "wire [%(n)s:0] w%(k)s = {%(n)s{1'b1}};",
    "wire w%(k)s = {%(n)s{ {%(n)s{1'b1}} }};",
    "wire [31:0] w%(k)s = {0{1'b1}}, x%(k)s = {-1{1'b0}};",
    "localparam C%(k)s = $clog2(%(n)s); wire [C%(k)s:0] w%(k)s;",
    "localparam C%(k)s = $clog2(1 << 200) + $clog2(0) + $clog2(-1); wire [C%(k)s:0] w%(k)s;",
    "localparam B%(k)s = $bits(logic [%(n)s:0]); wire [B%(k)s:0] w%(k)s;",
    "localparam X%(k)s = %(n)s ** %(n)s; localparam Y%(k)s = %(n)s / 0 + %(n)s %% 0;",
    "localparam X%(k)s = {1000{32'hffff_ffff}} * {1000{32'hffff_ffff}}; localparam Y%(k)s = X%(k)s / 3;",
    "localparam X%(k)s = 3 ** 100000; localparam Y%(k)s = 64'd3 ** 64'd1000000000;",
    "localparam X%(k)s = (%(n)s) <<< (%(n)s); localparam Y%(k)s = (%(n)s) >>> (%(n)s);",
    "function automatic integer f%(k)s(input integer n); f%(k)s = n <= 0 ? 0 : f%(k)s(n - 1) + 1; endfunction\n"
    "localparam F%(k)s = f%(k)s(%(d)s); wire [F%(k)s:0] w%(k)s;",
    "function integer f%(k)s(input integer n); f%(k)s = f%(k)s(n + 1); endfunction localparam F%(k)s = f%(k)s(0);",
    "function integer f%(k)s(input integer n); f%(k)s = g%(k)s(n); endfunction\n"
    "function integer g%(k)s(input integer n); g%(k)s = f%(k)s(n); endfunction\nlocalparam F%(k)s = g%(k)s(1);",
    "function integer f%(k)s(input integer n); integer i; begin f%(k)s = 0; for (i = 0; i < n; i = i + 1) "
    "f%(k)s = f%(k)s + i; end endfunction\nlocalparam F%(k)s = f%(k)s(%(n)s); wire [F%(k)s %% 64:0] w%(k)s;",
    "function integer f%(k)s(input integer n); begin while (1) n = n + 1; f%(k)s = n; end endfunction\n"
    "localparam F%(k)s = f%(k)s(0);",
    "parameter A%(k)s = B%(k)s + 1, B%(k)s = A%(k)s + 1; wire [A%(k)s:0] w%(k)s;",
    "localparam A%(k)s = A%(k)s; localparam [A%(k)s:0] B%(k)s = A%(k)s;",
    "parameter A%(k)s = C%(k)s, B%(k)s = A%(k)s, C%(k)s = B%(k)s; wire [B%(k)s:0] w%(k)s;",
    "reg [7:0] m%(k)s [0:%(n)s]; initial m%(k)s[%(n)s] = 0;",
    "reg [7:0] m%(k)s [%(n)s:0][%(n)s:0]; wire [7:0] w%(k)s = m%(k)s[0][0];",
    "wire [7:0] a%(k)s; wire w%(k)s = a%(k)s[%(n)s] ^ a%(k)s[%(n)s +: %(n)s] ^ a%(k)s[%(n)s -: 2];",
    "genvar g%(k)s; for (g%(k)s = 0; g%(k)s < %(n)s; g%(k)s = g%(k)s + 1) begin : b%(k)s wire w; end",
    "genvar g%(k)s; for (g%(k)s = %(n)s; g%(k)s != 0; g%(k)s = g%(k)s * 2) begin : b%(k)s wire w; end",
    "initial $display(\"%%0%(d)sd %%%(d)s.%(d)sf\", %(n)s, 1.5);",
    "real r%(k)s = 1e308 * 1e308; real s%(k)s = -1e308 / 1e-308; integer i%(k)s = 1e300;",
    "time t%(k)s = %(n)s * 1s; initial #(%(n)s) t%(k)s = 0;",
    "specify specparam s%(k)s = %(n)s; endspecify",
    "wire [7:0] w%(k)s; assign #(%(n)s, %(n)s, %(n)s) w%(k)s = 0;",
]
EXTREME_SV_ITEMS = [
    "logic [%(n)s:0] w%(k)s; int q%(k)s = $bits(w%(k)s); logic [$bits(w%(k)s) - 1:0] v%(k)s;",
    "typedef logic [%(n)s:0] t%(k)s; typedef t%(k)s [%(n)s:0] u%(k)s; u%(k)s v%(k)s;",
    "typedef u%(k)s t%(k)s; typedef t%(k)s u%(k)s; t%(k)s v%(k)s;",
    "typedef struct packed { logic [%(n)s:0] a; logic [%(n)s:0] b; } s%(k)s; s%(k)s v%(k)s = '{default: '1};",
    "int a%(k)s [%(n)s]; initial a%(k)s = '{default: %(n)s};",
    "bit [%(n)s:0] a%(k)s [$:%(n)s]; int i%(k)s [int]; string s%(k)s = {%(n)s{\"ab\"}};",
    "localparam int A%(k)s [2] = '{%(n)s, %(n)s}; localparam B%(k)s = A%(k)s[%(n)s];",
    "class c%(k)s #(int N = 5); c%(k)s #(N - 1) next; endclass c%(k)s #(%(d)s) h%(k)s;",
    "class c%(k)s #(int N = 5); c%(k)s #(N + 1) next; endclass c%(k)s h%(k)s;",
    "class c%(k)s #(type T = int); T v; endclass typedef c%(k)s #(c%(k)s #(c%(k)s #(c%(k)s #(logic [%(n)s:0])))) t%(k)s;",
    "class c%(k)s #(int W = %(n)s); bit [W:0] v; static int s = $clog2(W); endclass c%(k)s #(%(n)s) h%(k)s;",
    "function automatic int f%(k)s(int n); return n <= 0 ? 0 : f%(k)s(n - 1) + f%(k)s(n - 2); endfunction\n"
    "localparam int F%(k)s = f%(k)s(%(d)s);",
    "function automatic int f%(k)s(int n); return n == 0 ? 1 : n * f%(k)s(n - 1); endfunction\n"
    "logic [f%(k)s(%(d)s) %% 32:0] w%(k)s;",
    "localparam int X%(k)s = int'(%(n)s) + shortint'(%(n)s) + byte'(%(n)s) + longint'(%(n)s);",
    "localparam X%(k)s = %(n)s'(1); logic [X%(k)s:0] w%(k)s;",
    "enum logic [1:0] {A%(k)s = %(n)s, B%(k)s[%(n)s]} e%(k)s;",
    "enum {E%(k)s[%(d)s]} e%(k)s; int v%(k)s = E%(k)s0;",
    "covergroup cg%(k)s; coverpoint w%(k)s { bins b[%(n)s] = {[0:%(n)s]}; bins c[] = {[0:%(n)s]}; } endgroup "
    "logic [7:0] w%(k)s;",
    "let l%(k)s(x) = l%(k)s(x + 1); wire w%(k)s = l%(k)s(0);",
    "logic [7:0] s%(k)s; initial s%(k)s = {<< %(n)s {s%(k)s}}; initial s%(k)s = {>> {%(n)s{s%(k)s}}};",
    "logic c%(k)s, a%(k)s; assert property (@(posedge c%(k)s) a%(k)s ##[%(n)s:%(n)s] a%(k)s [*%(n)s] ##%(n)s a%(k)s);",
    "int q%(k)s[$]; initial q%(k)s = q%(k)s[%(n)s:%(n)s];",
    "logic [3:0][%(n)s:0][7:0] p%(k)s; wire [7:0] w%(k)s = p%(k)s[1][%(n)s];",
]


def extreme_values(rng, mode):
    """A module of items at the edges of the reader's arithmetic: huge parameter values, vectors of
    2**30 bits and more, huge and negative replication counts, $clog2 and $bits of huge values,
    recursive functions in constant expressions, parameters defined through one another, class
    parameters specialised deeply or forever, huge loop bounds and format widths."""
    sv = mode in SV_MODES
    items = EXTREME_ITEMS + (EXTREME_SV_ITEMS if sv else [])
    body = []
    for k in range(rng.randint(1, 6)):
        fields = {"k": "_%d" % k, "n": rng.choice(EXTREME_NUMBERS),
                  "d": str(rng.choice([1, 10, 100, 1000, 5000, 100000, 100000000]))}
        text = rng.choice(items)
        # Each %(n)s takes its own number.
        while "%(n)s" in text:
            text = text.replace("%(n)s", rng.choice(EXTREME_NUMBERS), 1)
        body.append(text % fields)
    if mode == "v95":
        body = [b.replace("localparam", "parameter") for b in body]
    text = "module m;\n  %s\nendmodule\n" % "\n  ".join(body)
    if rng.random() < 0.3:
        text += "module top; m #(.P_0(%s)) u(); endmodule\n" % rng.choice(EXTREME_NUMBERS)
    return "extreme" + (".sv" if sv else ".v"), text.encode(), {}


def configurations(rng, mode):
    """Library maps, configurations and `uselib: modules in several libraries and files, library
    declarations with patterns and -incdir, includes of other maps, configurations whose design,
    default, instance and cell rules name libraries, cells, other configurations (themselves too)
    and missing things, `uselib directives of every form, run with -l, -w, -y, -v, --sort and
    --var-usage=static. Gives (main name, bytes, {name: bytes}, options)."""
    ext = ".sv" if mode in SV_MODES else ".v"
    n = rng.randint(2, 12)
    libs = ["work", "la", "lb", "lc"][: rng.randint(1, 4)]
    mods = ["m%d" % k for k in range(n)]
    files, units = {}, []
    for k, m in enumerate(mods):
        subs = rng.sample(mods, rng.randint(0, min(3, n)))
        body = " ".join("%s u%d();" % (s, i) for i, s in enumerate(subs) if s != m or rng.random() < 0.1)
        units.append("module %s; %s endmodule" % (m, body))
    cfgs = []
    for c in range(rng.randint(1, 4)):
        rules = ["design %s" % " ".join("%s.%s" % (rng.choice(libs + ["nolib"]), rng.choice(mods + ["cfg0", "missing"]))
                                          for _ in range(rng.randint(0, 3)))]
        for _ in range(rng.randint(0, 8)):
            k = rng.randrange(6)
            target = rng.choice(mods)
            path = ".".join([rng.choice(mods)] + ["u%d" % rng.randrange(3) for _ in range(rng.randint(0, 4))])
            if k == 0:
                rules.append("default liblist %s" % " ".join(rng.sample(libs, rng.randint(0, len(libs)))))
            elif k == 1:
                rules.append("instance %s liblist %s" % (path, " ".join(rng.sample(libs, rng.randint(0, len(libs))))))
            elif k == 2:
                rules.append("instance %s use %s.%s%s" % (path, rng.choice(libs), target, rng.choice(["", ":config"])))
            elif k == 3:
                rules.append("cell %s.%s use %s%s" % (rng.choice(libs), target, rng.choice(["cfg%d" % rng.randrange(4), target]),
                                                       rng.choice(["", ":config"])))
            elif k == 4:
                rules.append("cell %s liblist %s" % (target, " ".join(rng.sample(libs, rng.randint(0, len(libs))))))
            else:
                rules.append("instance %s use cfg%d:config" % (path, c))
        if rng.random() < 0.3:
            rules.insert(0, "localparam P = %d" % rng.randrange(8))
        cfgs.append("config cfg%d; %s; endconfig" % (c, "; ".join(rules)))
    maps = []
    for lib in libs:
        patterns = ", ".join(rng.choice(["\"*%s\"" % ext, "\"lib_%s/*\"" % lib, "\"...\"", "\"./%s?%s\"" % (lib, ext),
                                         "\"/abs/none%s\"" % ext, "\"\""])
                             for _ in range(rng.randint(1, 3)))
        maps.append("library %s %s%s;" % (lib, patterns, rng.choice(["", " -incdir \"inc\"", " -incdir \"a\", \"b\""])))
    if rng.random() < 0.3:
        maps.append("include \"%s\";" % rng.choice(["lib.map", "missing.map", "main" + ext]))
        files["lib.map"] = ("\n".join(maps[: rng.randint(0, len(maps))]) + "\n").encode()
    options = []
    lib_units = rng.sample(units, rng.randint(0, n // 2))
    for k, unit in enumerate(lib_units):
        name = unit.split()[1].rstrip(";")
        units.remove(unit)
        where = rng.randrange(3)
        if where == 0:
            files["ydir/%s%s" % (name, ext)] = unit.encode()
        elif where == 1:
            files["vlib%d%s" % (k, ext)] = unit.encode()
            options += ["-v", "{work}/vlib%d%s" % (k, ext)]
        else:
            files["ulib/%s%s" % (name, ext)] = unit.encode()
    if any(f.startswith("ydir/") for f in files):
        options += ["-y", "{work}/ydir"] + (["--libext", ext] if rng.random() < 0.5 else [])
    uselibs = ["`uselib dir=./ulib libext=%s" % ext, "`uselib dir=ulib", "`uselib file=vlib0%s" % ext,
               "`uselib lib=la", "`uselib lib=", "`uselib", "`nouselib", "`uselib dir=ulib libext=.x libext=%s" % ext,
               "`uselib file=missing%s dir=nodir" % ext, "`uselib =x", "`uselib dir=\"ulib\""]
    parts = list(units) + cfgs
    if rng.random() < 0.7:
        parts = maps + parts
    rng.shuffle(parts)
    for _ in range(rng.randint(0, 3)):
        parts.insert(rng.randrange(len(parts) + 1), rng.choice(uselibs))
    text = "\n".join(parts) + "\n"
    if rng.random() < 0.3:  # the configurations in a file of their own, given later
        files["cfg%s" % ext] = ("\n".join(cfgs) + "\n").encode()
        options.append("{work}/cfg%s" % ext)
    options += rng.choice([[], ["-l"], ["-l", "--sort"], ["--var-usage=static"], ["-w", rng.choice(libs)],
                           ["-w", "la", "-l"], ["--sort", "--var-usage"], ["--print", "-"], ["-l", "--var-usage=static"]])
    return "main" + ext, text.encode(), files, options


# Wrappers of one expression, statement or property in another, as (open, close): nested in
# random mixtures they find checks that visit a nested piece more than once (2^n for n levels).
NEST_EXPRESSIONS_V = [("(", ")"), ("(a ? ", " : b)"), ("(a ? b : ", ")"), ("((", ") ? a : b)"), ("{", "}"),
                      ("{2{", "}}"), ("(", " + a)"), ("(a * ", ")"), ("(", " == a)"), ("(", " << 1)"), ("-(", ")"),
                      ("~(", ")"), ("&(", ")"), ("$signed(", ")"), ("f(", ")"), ("v[", "]"), ("v[(", ") +: 1]"),
                      ("(", " ** 2)"), ("(", " && a)"), ("{a, ", "}"), ("(", " === a)")]
NEST_EXPRESSIONS_SV = NEST_EXPRESSIONS_V + [
    ("(a = ", ")"), ("(a += ", ")"), ("int'(", ")"), ("(", " inside {1, [2:3]})"), ("{<<{", "}}"), ("(", " ==? a)"),
    ("g(.x(", "))"), ("(", " -> a)"), ("type(a)'(", ")"), ("$bits(", ")"), ("(++a + ", ")"), ("(", " <-> a)"),
    ("(a == '{", ", 1})"), ("q.sum() with (", " + item)"), ("l(", ")"), ("$clog2(", ")")]
NEST_STATEMENTS = [("if (a) ", ""), ("if (a) ", " else a = 0;"), ("if (a) a = 0; else ", ""), ("begin ", " end"),
                   ("begin : blk ", " end"), ("case (a) 1: ", " default: a = 0; endcase"), ("repeat (2) ", ""),
                   ("while (a) ", ""), ("for (a = 0; a < 2; a = a + 1) ", ""), ("@(a) ", ""), ("#1 ", ""),
                   ("fork ", " join"), ("do ", " while (a);"), ("foreach (arr[i]) ", ""), ("unique case (a) 1: ", " endcase"),
                   ("case (a) inside [0:1]: ", " endcase"), ("randcase 1: ", " endcase"), ("forever ", "")]
NEST_PROPERTIES = [("(", ")"), ("a |-> (", ")"), ("a |=> ", ""), ("not (", ")"), ("(a ##1 ", ")"), ("first_match(", ")"),
                   ("if (a) (", ") else a"), ("(", " until a)"), ("(a throughout ", ")"), ("(", " and a)"), ("(", " or a)"),
                   ("(", " intersect a)"), ("(", " [*2])"), ("s_eventually (", ")"), ("nexttime (", ")"),
                   ("(a #-# ", ")"), ("(", ")[*1:$] ##1 a")]


def nested_mixtures(rng, mode):
    """One expression, statement or property wrapped 10 to 60 times in a random mixture of
    wrappers: operators, conditions, calls, casts, assignments used as values, statements
    and sequence and property operators."""
    sv = mode in SV_MODES
    depth = rng.randint(10, 60)
    kind = rng.randrange(3 if sv else 2)
    if kind == 0:
        pool = NEST_EXPRESSIONS_SV if sv else NEST_EXPRESSIONS_V
        core, pre, post = "a", "initial a = ", ";"
    elif kind == 1:
        pool = [w for w in NEST_STATEMENTS if sv or not any(k in w[0] for k in ("fork", "do ", "foreach", "unique",
                                                                                    "inside", "randcase"))]
        core, pre, post = "a = 1;", "initial ", ""
    else:
        pool = NEST_PROPERTIES
        core, pre, post = "a", "assert property (@(posedge clk) ", ");"
    wrappers = [rng.choice(pool) for _ in range(depth)] if rng.random() < 0.7 else [rng.choice(pool)] * depth
    text = "".join(w[0] for w in wrappers) + core + "".join(w[1] for w in reversed(wrappers))
    if sv:
        head = ("logic clk; int a, b; logic [7:0] v; int q[$]; int arr[4]; typedef struct {int x; int y;} st;\n"
                "function automatic int f(int x); return x; endfunction\n"
                "function automatic int g(int x); return x; endfunction\nlet l(x) = x + 1;\n")
    else:
        head = "reg clk; integer a, b; reg [7:0] v; function integer f(input integer x); f = x; endfunction\n"
    body = head + pre + text + post
    return "nest" + (".sv" if sv else ".v"), ("module m;\n%s\nendmodule\n" % body).encode(), {}


GENERATORS = {
    "grammar": grammar_design,
    "macro": macro_bomb,
    "include": include_graph,
    "units": many_units,
    "long-lines": long_lines,
    "cut-nesting": cut_nesting,
    "extreme": extreme_values,
    "nest": nested_mixtures,
}


# ---- Mutations of the real corpus ----

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CORPUS_DIRS = [os.path.join(ROOT, "tests/tools/data/conformance"), os.path.join(ROOT, "tests/tools/data/realcode")]
CORPUS_TOKEN_RE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|`?[A-Za-z_$][A-Za-z0-9_$]*|\s+|.", re.S)
CORPUS_BLOCKS = {"begin": "end", "module": "endmodule", "case": "endcase", "fork": "join", "function": "endfunction",
                 "task": "endtask", "class": "endclass", "generate": "endgenerate", "package": "endpackage",
                 "interface": "endinterface", "property": "endproperty", "sequence": "endsequence",
                 "covergroup": "endgroup", "(": ")", "{": "}", "[": "]"}
CORPUS_KEYWORDS = ("module end begin endmodule case if else wire logic input assign always class typedef struct "
                   "function return default fork join package import interface modport property int virtual "
                   "bit type this super null new").split()
MACRO_USES = ["`FZ_M", "`FZ_F(1)", "`FZ_F()", "`FZ_NONE", "`__LINE__", "`__FILE__", "`FZ_E", "`FZ_F(`FZ_M)"]
MACRO_HEAD = "`define FZ_M fz_name\n`define FZ_F(x) x\n`define FZ_E\n"
_corpus = []


def corpus_files():
    """The corpus files (path, text) and their include files ({base name: bytes}), read once."""
    if not _corpus:
        includes = {}
        for top in CORPUS_DIRS:
            for base, _dirs, names in os.walk(top):
                for name in sorted(names):
                    path = os.path.join(base, name)
                    if not name.endswith((".v", ".sv", ".vh", ".svh")):
                        continue
                    with open(path, "rb") as f:
                        data = f.read()
                    if os.path.basename(base) == "include":
                        includes[name] = data
                    else:
                        _corpus.append((path, data.decode("latin-1")))
        _corpus.append(includes)
    return _corpus[:-1], _corpus[-1]


def matching_blocks(toks):
    """(open index, close index) of the balanced blocks of a token list."""
    pairs, stacks = [], {}
    closers = {v: k for k, v in CORPUS_BLOCKS.items()}
    for k, t in enumerate(toks):
        if t in CORPUS_BLOCKS:
            stacks.setdefault(t, []).append(k)
        elif t in closers and stacks.get(closers[t]):
            pairs.append((stacks[closers[t]].pop(), k))
    return pairs


def corpus_mutation(rng, mode):
    """A file of the conformance or real-code corpus with one edit: a token range deleted,
    duplicated or swapped with another, the file cut at a random point, a block nested inside
    itself up to thousands of levels, or a name replaced by a keyword or a macro use."""
    files, includes = corpus_files()
    path, text = rng.choice(files)
    toks = CORPUS_TOKEN_RE.findall(text)
    sig = [k for k, t in enumerate(toks) if not t.isspace()] or [0]
    k = rng.randrange(7)
    a = rng.choice(sig)
    n = rng.choice([1, 1, 2, 5, 20, 100])
    if k == 0:
        del toks[a:a + n]
    elif k == 1:
        toks[a:a] = toks[a:a + n] * rng.choice([1, 2, 10, 1000])
    elif k == 2:
        b = rng.choice(sig)
        a, b = min(a, b), max(a, b)
        m = min(n, b - a)
        toks[a:b + m] = toks[b:b + m] + toks[a + m:b] + toks[a:a + m]
    elif k == 3:
        toks = toks[:a + rng.randrange(2)]
    elif k == 4:
        blocks = [p for p in matching_blocks(toks) if p[1] - p[0] < 2000]
        if blocks:
            o, c = rng.choice(blocks)
            block = "".join(toks[o:c + 1])
            depth = min(rng.choice([2, 10, 100, 1000, 5000]), max(2, 4000000 // max(1, len(block))))
            at = o + 1 if toks[o] in "({[" else next((j + 1 for j in range(o, c) if toks[j] == ";"), o + 1)
            head, tail = "".join(toks[o:at]), "".join(toks[at:c + 1])
            # The block nested in itself: every copy's body begins with the next copy.
            toks[o:c + 1] = [head * depth + tail * depth]
    else:
        names = [j for j in sig if re.match(r"^[A-Za-z_]\w*$", toks[j]) and toks[j] not in CORPUS_KEYWORDS]
        if names:
            j = rng.choice(names)
            new = rng.choice(CORPUS_KEYWORDS) if k == 5 else rng.choice(MACRO_USES)
            if rng.random() < 0.3:  # every use of the name
                old = toks[j]
                toks = [new if t == old else t for t in toks]
            else:
                toks[j] = new
            if k == 6:
                toks.insert(0, MACRO_HEAD)
    return "corpus" + os.path.splitext(path)[1], "".join(toks).encode("latin-1"), dict(includes)


# ---- Macro-heavy input ----

def macro_heavy(rng, mode):
    """Preprocessor text at its edges: recursive and mutually recursive `define with arguments,
    `define of thousands of formals called with thousands of actuals, `include of the file
    itself (by name, by macro, by `__FILE__), unbalanced `ifdef/`else/`endif, and `" or `\\`"
    outside macro bodies, in strings, actuals and directive names."""
    n = rng.choice([10, 1000, 10000])
    k = rng.randrange(9)
    head, use, files = [], "1", {}
    main = "macro_heavy" + (".sv" if mode in SV_MODES else ".v")
    if k == 0:  # mutual recursion through arguments that grow
        head = ["`define A(x) `B(x, x)", "`define B(x, y) `A((x) + (y))"]
        use = "`A(1)"
    elif k == 1:  # thousands of formals, called with fewer, as many, more, and nested actuals
        formals = ", ".join("a%d" % i for i in range(n))
        head = ["`define W(%s) a0 + a%d" % (formals, n - 1)]
        actuals = rng.choice([["1"] * n, ["1"] * (n + 1), ["(1, 2)"] * n, ["{1, 2}"] * (n // 2), ["`W(1)"] * 2])
        use = "`W(%s)" % ", ".join(actuals)
    elif k == 2:  # the file includes itself
        how = rng.choice(["`include \"%s\"" % main, "`include `__FILE__", "`define SELF \"%s\"\n`include `SELF" % main])
        guard = rng.random() < 0.5
        head = (["`ifndef ONCE", "`define ONCE"] if guard else []) + [how] + (["`endif"] if guard else [])
    elif k == 3:  # unbalanced conditionals
        head = [rng.choice(["`endif", "`else", "`elsif X", "`ifdef X\n`else\n`else", "`ifdef X\n`else\n`elsif Y",
                            "`ifndef X\n" * n, "`endif\n" * n, "`ifdef X\n`define Y\n"])]
    elif k == 4:  # `" and `\`" where they do not belong
        odd = rng.choice(["`\"", "`\\`\"", "``", "`\"`\\`\"`\"", "\"`\"\"", "`define `\" 1", "`ifdef `\"\n`endif",
                          "`include `\"x`\"", "`define S(x) `\"x`\\`\"\n`S(`\")", "`define S(x) `\"x\n`S(a)",
                          "`define S(x) x``\n`S(a)", "`define S(x) `\\`\"x\n`S(\")"])
        head = [odd]
        use = rng.choice(["1", "`S(q)", "\"`\\`\"\""])
    elif k == 5:  # a macro that defines, undefines or uses itself in its body
        head = [rng.choice(["`define M `undef M `M", "`define M(x) `define M(y) x y\n`M(1)", "`define M `define M 2 `M",
                            "`define M `ifdef M `M `endif"])]
        use = "`M"
    elif k == 6:  # a chain of n macros, each passing its argument through the next
        head = ["`define C%d(x) `C%d(x)" % (i, i + 1) for i in range(n)] + ["`define C%d(x) x" % n]
        use = "`C0(`C0(1))"
    elif k == 7:  # an argument text of a huge balanced nest
        d = min(n, 5000)
        head = ["`define F(x) x"]
        use = "`F(" + "(" * d + "1" + ")" * d + ")" if rng.random() < 0.5 else "`F({" + "{" * d + "1" + "}" * d + "})"
    else:  # a directive name made by a macro, and a macro used as a directive argument
        head = [rng.choice(["`define D define\n`D X 1", "`define I include\n`I \"none.vh\"", "`define U undef\n`U X",
                            "`define N X\n`ifdef `N\n`endif", "`define E endif\n`ifdef Q\n`E"])]
    text = "\n".join(head) + "\nmodule m;\n  wire [31:0] w = %s;\nendmodule\n" % use
    return main, text.encode("latin-1"), files


# ---- Deep and wide forms ----

DEEP_BINARY = ["+", "-", "*", "/", "%", "**", "==", "!=", "===", "<", "<=", ">", "&&", "||", "&", "|", "^", "~^",
               "<<", ">>", "<<<", ">>>"]
DEEP_BINARY_SV = ["==?", "!=?", "->", "<->"]
DEEP_UNARY = ["-", "+", "!", "~", "&", "|", "^", "~&", "~|", "~^"]


# Wrappers (open, close) of one operand, each kind nested depth times around "a"; %s is a binary
# operator: right- and left-deep through parentheses, right-associative without them,
# concatenation, replication, calls, selects, conditions, casts, inside and streaming.
DEEP_WRAPPERS = [("a %s (", ")"), ("(", " %s a)"), ("a ? a : ", ""), ("a ** ", ""), ("{", "}"), ("{1{", "}}"),
                 ("f(", ")"), ("v[", "]"), ("a ? (", ") : a"), ("$signed(", ")")]
DEEP_WRAPPERS_SV = [("int'(", ")"), ("(", " inside {1})"), ("{<<{", "}}")]


def deep_expression(rng, sv, depth):
    """One expression nested depth levels through one operator kind (unary ones mixed)."""
    if rng.random() < 0.1:
        return " ".join(rng.choice(DEEP_UNARY) + "(" for _ in range(depth)) + "a" + ")" * depth
    op = rng.choice(DEEP_BINARY + (DEEP_BINARY_SV if sv else []))
    opening, closing = rng.choice(DEEP_WRAPPERS + (DEEP_WRAPPERS_SV if sv else []))
    return opening.replace("%s", op) * depth + "a" + closing.replace("%s", op) * depth


def deep_wide(rng, mode):
    """Deep or wide forms: thousands of levels of one operator kind, of named begin/end blocks
    and of generate if/else chains; ten thousand case items; a struct of 20,000 members; an
    identifier or literal of 100,000 characters; a line of 1 MB."""
    sv = mode in SV_MODES
    depth = rng.choice([1000, 5000])
    k = rng.randrange(8)
    head = ("logic a; logic [7:0] v; function automatic logic f(logic x); return x; endfunction\n" if sv else
            "wire a; wire [7:0] v; function f(input x); f = x; endfunction\n")
    if k == 0:
        body = "wire w = %s;" % deep_expression(rng, sv, depth)
    elif k == 1:
        body = "initial " + "".join("begin : b%d " % i for i in range(depth)) + "".join(
            "end : b%d " % i for i in reversed(range(depth)))
    elif k == 2:
        kind = rng.choice(["case", "casez", "casex"] + (["case inside", "unique case"] if sv else []))
        inside = kind == "case inside"
        items = [("[%d:%d]" % (i, i + 1) if inside else "%d, %d" % (2 * i, 2 * i + 1)) + ": r = %d;" % i
                 for i in range(10000)]
        body = "reg [31:0] r; always @* %s (v)%s %s default: r = 0; endcase" % (
            "case" if inside else kind, " inside" if inside else "", " ".join(items))
    elif k == 3:
        body = "parameter P = %d;\ngenerate " % rng.randrange(depth) + " else ".join(
            "if (P == %d) begin : g%d wire w; end" % (i, i) for i in range(depth)) + " endgenerate"
    elif k == 4 and sv:
        kind = rng.choice(["struct packed", "struct", "union packed"])
        body = "typedef %s { %s } t; t s; wire w = s.m%d;" % (kind, " ".join("logic m%d;" % i for i in range(20000)), 19999)
    elif k == 5:
        name = "n" + "x" * 100000
        body = rng.choice(["wire %s; assign %s = a;" % (name, name), "wire w = %s;" % name,
                           "initial $display(\"%s\");" % ("s" * 100000), "wire [7:0] w = 100000'h%s;" % ("f" * 25000),
                           "wire w = %s;" % ("1" * 100000), "real r = 1.%s;" % ("5" * 100000),
                           "wire \\%s ;" % ("e" * 100000), "parameter %s = 1; wire [%s:0] w;" % (name, name)])
    elif k == 6:
        body = " ".join("wire w%d = a;" % i for i in range(60000))  # one line of about 1 MB
    else:
        body = "genvar i;\n" + "".join("for (i = 0; i < 1; i = i + 1) begin : l%d " % j for j in range(depth // 5)) + \
            "wire w;" + " end" * (depth // 5)
    return "deep" + (".sv" if sv else ".v"), ("module m;\n%s%s\nendmodule\n" % (head, body)).encode(), {}


GENERATORS.update({"corpus": corpus_mutation, "macro-heavy": macro_heavy, "deep-wide": deep_wide})


# ---- Token mutations that keep the file parseable ----

SEM_DECL_RE = re.compile(r"\b(?:wire|reg|logic|bit|int|integer|input|output|inout|tri|uwire)\b(?:\s+signed)?"
                         r"(?:\s*\[[^\]\n]*\])*\s+([A-Za-z_]\w*)")
SEM_DECL_LINE_RE = re.compile(r"^[ \t]*(?:wire|reg|logic|bit|int|integer|genvar|real)\b[^;\n]*;[ \t]*$", re.M)
SEM_ASSIGN_RE = re.compile(r"^([ \t]*[A-Za-z_]\w*(?:\[[^\]\n]*\])*[ \t]*)(<=|=)(?=[ \t]*[^=\s])", re.M)
SEM_LITERAL_RE = re.compile(r"\b(\d+)?'([sS]?)([bBoOdDhH])([0-9a-fA-FxXzZ_?]+)")
SEM_STATEMENT_RE = re.compile(r"^([ \t]*)((?:[A-Za-z_]\w*(?:\[[^\]\n]*\])*[ \t]*<?=[^;\n]*|[A-Za-z_$][\w$]*\([^;\n]*\));"
                              r"[ \t]*)$", re.M)
SEM_NET_WORDS = ["wire", "reg", "logic", "tri", "wand", "var logic"]
SEM_WRAPS = [("if (1) begin ", " end"), ("if (0) ; else begin ", " end"), ("case (1'b1) 1'b1: begin ", " end endcase"),
             ("fork ", " join"), ("begin : fz_w ", " end"), ("if (1'bx) begin ", " end else begin end")]
SEM_KEYWORDS = set(CORPUS_KEYWORDS) | set("assign always initial posedge negedge or and not for while if else "
                                          "signed unsigned parameter localparam genvar generate".split())


def semantic_mutation(rng, mode):
    """A corpus file with one to three edits that keep it parseable and change what analysis
    sees: two declared names swapped at one use or everywhere, a literal's width, base or
    signedness changed, `signed` dropped or added, a net kind changed (wire, reg, logic),
    blocking and non-blocking assignments swapped, a declaration moved below its uses, a
    statement wrapped in if, case or fork."""
    files, includes = corpus_files()
    path, text = rng.choice(files)
    for _ in range(rng.choice([1, 1, 2, 3])):
        k = rng.randrange(8)
        if k == 0:
            names = sorted(set(m.group(1) for m in SEM_DECL_RE.finditer(text)) - SEM_KEYWORDS)
            if len(names) >= 2:
                a, b = rng.sample(names, 2)
                spots = [m for m in re.finditer(r"\b%s\b" % re.escape(a), text)]
                if rng.random() < 0.5:  # everywhere: the names trade places
                    text = re.sub(r"\b(%s|%s)\b" % (re.escape(a), re.escape(b)), lambda m: b if m.group(1) == a else a, text)
                elif spots:
                    m = rng.choice(spots)
                    text = text[:m.start()] + b + text[m.end():]
        elif k == 1:
            spots = list(SEM_LITERAL_RE.finditer(text))
            if spots:
                m = rng.choice(spots)
                width, signed, base, digits = m.group(1) or "", m.group(2), m.group(3), m.group(4)
                edit = rng.randrange(4)
                if edit == 0:
                    width = rng.choice(["", "1", "2", "7", "8", "16", "31", "32", "33", "64", "65"])
                elif edit == 1:
                    signed = "" if signed else "s"
                elif edit == 2 and not re.search(r"[xXzZ?]", digits):
                    value = int(digits.replace("_", ""), {"b": 2, "o": 8, "d": 10, "h": 16}[base.lower()])
                    base = rng.choice("bodh")
                    digits = {"b": "{:b}", "o": "{:o}", "d": "{:d}", "h": "{:x}"}[base].format(value)
                else:
                    digits = digits + rng.choice(["0", "1", "_1"]) if base.lower() != "d" else digits + "9"
                text = text[:m.start()] + "%s'%s%s%s" % (width, signed, base, digits) + text[m.end():]
        elif k == 2:
            spots = [m.start() for m in re.finditer(r"\bsigned\b", text)]
            if spots and rng.random() < 0.5:
                a = rng.choice(spots)
                text = text[:a] + text[a + len("signed"):]
            else:
                spots = [m.end() for m in re.finditer(r"\b(?:wire|reg|logic|input|output)\b(?! signed)", text)]
                if spots:
                    a = rng.choice(spots)
                    text = text[:a] + " signed" + text[a:]
        elif k == 3:
            spots = list(re.finditer(r"\b(?:wire|reg|logic)\b", text))
            if spots:
                m = rng.choice(spots)
                text = text[:m.start()] + rng.choice(SEM_NET_WORDS) + text[m.end():]
        elif k == 4:
            spots = list(SEM_ASSIGN_RE.finditer(text))
            if spots:
                m = rng.choice(spots)
                text = text[:m.start(2)] + ("=" if m.group(2) == "<=" else "<=") + text[m.end(2):]
        elif k == 5:
            decls = list(SEM_DECL_LINE_RE.finditer(text))
            if decls:
                m = rng.choice(decls)
                later = [e.start() for e in re.finditer(r"^[ \t]*end\w*\b", text[m.end():], re.M)]
                if later:
                    at = m.end() + rng.choice(later[:5])
                    line = text[m.start():m.end()]
                    text = text[:m.start()] + text[m.end():at] + line + "\n" + text[at:]
        else:
            spots = list(SEM_STATEMENT_RE.finditer(text))
            if spots:
                m = rng.choice(spots)
                head, tail = rng.choice(SEM_WRAPS)
                text = text[:m.start(2)] + head + m.group(2) + tail + text[m.end(2):]
    return "semantic" + os.path.splitext(path)[1], text.encode("latin-1"), dict(includes)


GENERATORS["semantic"] = semantic_mutation


# ---- Preprocessor mixtures ----

PP_NAMES = ["A", "B", "C", "F", "G", "H"]
# Actuals of macro calls: balanced and unbalanced brackets, strings and comments holding
# commas and closers, macro uses and directives' names.
PP_ACTUALS = ["1", "(a, b)", "{a, b}", "[1:0]", "\"a,)b\"", "/* ) , */ 2", "(", ")", "{", "]", "\"", "'{1, 2}",
              "`A", "`F(1)", "`F(`G(2))", "`__LINE__", "`__FILE__", "", " ", "a // c", "`\"x`\"", "x``y", "`U"]


def pp_body(rng, depth=0):
    """A macro body: numbers, formals, uses of other macros (so recursion happens), pasting,
    stringification and directives inside the body."""
    parts = []
    for _ in range(rng.randint(1, 4)):
        k = rng.randrange(12)
        if k < 3:
            parts.append(rng.choice(["1", "x", "y", "(x + y)", "x * 2", "a", "{x, y}"]))
        elif k < 6:
            name = rng.choice(PP_NAMES)
            parts.append("`" + name + (("(" + ", ".join(rng.choice(PP_ACTUALS[:14]) for _ in range(rng.randint(0, 3)))
                                        + ")") if rng.random() < 0.6 else ""))
        elif k == 6:
            parts.append("x``y")
        elif k == 7:
            parts.append("`\"x`\"")
        elif k == 8:
            parts.append("`__LINE__")
        elif k == 9:
            parts.append("`__FILE__")
        elif k == 10:
            parts.append("`undef " + rng.choice(PP_NAMES))
        else:
            parts.append("\\\n " + rng.choice(["+ 1", "x", "`A"]))
    return " ".join(parts)


def pp_define(rng):
    name = rng.choice(PP_NAMES)
    if rng.random() < 0.6:
        formals = []
        for f in ("x", "y", "z")[:rng.randint(0, 3)]:
            formals.append(f + (" = " + rng.choice(["1", "(2)", "", "\"s\"", "{a}", "`A"]) if rng.random() < 0.4 else ""))
        return "`define %s(%s) %s" % (name, ", ".join(formals), pp_body(rng))
    return "`define %s %s" % (name, pp_body(rng))


def pp_use(rng):
    name = rng.choice(PP_NAMES + ["U", "__LINE__", "__FILE__"])
    if rng.random() < 0.6:
        return "`%s(%s)" % (name, ", ".join(rng.choice(PP_ACTUALS) for _ in range(rng.randint(0, 4))))
    return "`" + name


def preprocessor_mix(rng, mode):
    """Random preprocessor text: definitions with formals and defaults whose bodies use other
    macros (recursion among them), `ifdef nests, `undef inside bodies that run mid-expansion,
    `include of generated files that include one another (cycles, guarded or not), `line
    directives, `__FILE__ and `__LINE__, and calls whose actuals hold unbalanced brackets,
    strings and comments."""
    files = {}
    n_inc = rng.randint(0, 4)
    for i in range(n_inc):
        lines = []
        guarded = rng.random() < 0.6
        if guarded:
            lines += ["`ifndef PPI%d" % i, "`define PPI%d" % i]
        for _ in range(rng.randint(1, 4)):
            k = rng.randrange(4)
            if k == 0:
                lines.append("`include \"pp%d.vh\"" % rng.randrange(n_inc))
            elif k == 1:
                lines.append(pp_define(rng))
            elif k == 2:
                lines.append("wire [31:0] i%d_%d = %s;" % (i, rng.randrange(100), pp_use(rng)))
            else:
                lines.append("`line %d \"%s\" %d" % (rng.randrange(1 << rng.choice([4, 16, 31])),
                                                      rng.choice(["x.v", "", "pp.vh", "a b"]), rng.randrange(3)))
        if guarded:
            lines.append("`endif")
        files["pp%d.vh" % i] = ("\n".join(lines) + "\n").encode()
    lines = ["`define U `undef " + rng.choice(PP_NAMES)]
    open_ifs = 0
    for k in range(rng.randint(5, 40)):
        r = rng.randrange(14)
        if r < 4:
            lines.append(pp_define(rng))
        elif r < 7:
            lines.append("wire [31:0] w%d = %s;" % (k, pp_use(rng)))
        elif r == 7:
            lines.append("`%s %s" % (rng.choice(["ifdef", "ifndef"]), rng.choice(PP_NAMES + ["PPI0"])))
            open_ifs += 1
        elif r == 8 and open_ifs:
            lines.append(rng.choice(["`else", "`elsif " + rng.choice(PP_NAMES), "`endif"]))
            if lines[-1] == "`endif":
                open_ifs -= 1
        elif r == 9:
            lines.append("`undef " + rng.choice(PP_NAMES + ["U"]))
        elif r == 10 and n_inc:
            lines.append("`include " + rng.choice(["\"pp%d.vh\"" % rng.randrange(n_inc), "`__FILE__",
                                                  "\"pp%d.vh\" // c" % rng.randrange(n_inc)]))
        elif r == 11:
            lines.append("`line %d \"%s\" %d" % (rng.choice([0, 1, 7, 2 ** 31 - 1, 2 ** 32 + 5]),
                                                  rng.choice(["top.v", "", "\\x"]), rng.choice([0, 1, 2, 3])))
        elif r == 12:
            lines.append("initial $display(\"%%s %%d\", `__FILE__, `__LINE__ + %s);" % pp_use(rng))
        else:
            lines.append("localparam P%d = %s;" % (k, pp_use(rng)))
    if rng.random() < 0.8:
        lines += ["`endif"] * open_ifs
    sv = mode in SV_MODES
    text = "module m;\nwire [31:0] a, b;\n" + "\n".join(lines) + "\nendmodule\n"
    if rng.random() < 0.5:  # the directives before the module as well
        text = "\n".join(l for l in lines if l.startswith("`")) + "\n" + text
    return "pp" + (".sv" if sv else ".v"), text.encode(), files


# ---- Valid designs for the print round trip ----

class ValidDesign:
    """Small SystemVerilog designs that analyse without an error: every name declared before
    use with a type that fits where it is used, so that the print of each is read back."""

    def __init__(self, rng):
        self.rng = rng
        self.count = 0

    def name(self, prefix):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def literal(self):
        r = self.rng
        return r.choice(["0", "1", "42", "8'hff", "4'b10x1", "16'sd12", "'0", "'1", "'x", "1'bz", "3'o5", "8'b1010_0101",
                         "32'h%x" % r.randrange(1 << 32), str(r.randrange(100000)), "12'd%d" % r.randrange(4096)])

    def expr(self, depth=0, constant=0):
        r = self.rng
        if depth > r.choice([2, 4, 6]) or r.random() < 0.15:
            if constant:
                return r.choice(["P", "E1", self.literal(), self.literal()])
            return r.choice(["a", "b", "c", "v[3]", "v[7:4]", "v[2+:3]", "v[6-:2]", "s.f", "s.g[1]", "m[1]", "m[0][2]",
                             "e", "P", self.literal()])
        k = r.randrange(22)
        while constant and k in (15, 16, 19):
            k = r.randrange(22)
        e = lambda: self.expr(depth + 1, constant)
        if k < 6:
            return "%s %s %s" % (e(), r.choice(BINARY_V + ["==?", "!=?"]), e())
        if k < 8:
            return "(%s %s %s)" % (e(), r.choice(BINARY_V), e())
        if k == 8:
            return r.choice(UNARY) + r.choice(["", "("]).replace("(", "(%s)" % e()) if False else \
                r.choice(UNARY) + "(" + e() + ")"
        if k == 9:
            return "%s ? %s : %s" % (e(), e(), e())
        if k == 10:
            return "{%s}" % ", ".join(e() for _ in range(r.randint(1, 4)))
        if k == 11:
            return "{%d{%s}}" % (r.randint(1, 4), e())
        if k == 12:
            return "(%s inside {%s})" % (e(), ", ".join(r.choice([e(), "[%s:%s]" % (e(), e())]) for _ in range(r.randint(1, 3))))
        if k == 13:
            return "%s'(%s)" % (r.choice(["int", "8", "signed", "unsigned", "t_w", "shortint", "P", "byte"]), e())
        if k == 14:
            return "%s(%s)" % (r.choice(["$signed", "$unsigned", "$clog2", "$countones", "$onehot", "$isunknown"]), e())
        if k == 15:
            return r.choice(["$bits(%s)", "$bits(t_s)", "$size(m)", "$high(v)", "f(%s)", "f(.x(%s))", "g(%s, 3)", "g(%s)"]) \
                .replace("%s", e())
        if k == 16:  # a streaming concatenation only as a cast's operand
            return "t_w'({%s{%s}})" % (r.choice(["<<", ">>", "<< 4", ">> byte", "<< t_w"]), e())
        if k == 17:
            return "(%s %s %s)" % (e(), r.choice(["&&", "||", "->", "<->"]), e())
        if k == 18:
            return "-%s" % r.choice(["(P)", "8'd3", "E2"] if constant else ["a", "(b)", "8'd3", "v[1:0]"])
        if k == 19:
            return "v[%s]" % e()
        if k == 20:
            return "%s ** %s" % (e(), r.choice(["2", "(P)"] if constant else ["2", "(a)", "b"]))
        return "(%s)" % e()

    def target(self):
        return self.rng.choice(["a", "b", "v", "v[3]", "v[7:4]", "s.f", "m[1]", "{a, b}", "q[0]"])

    def statement(self, depth=0):
        r = self.rng
        if depth > 3:
            return "%s = %s;" % (self.target(), self.expr(2))
        k = r.randrange(18)
        st = lambda: self.statement(depth + 1)
        if k < 4:
            return "%s %s %s;" % (self.target(), r.choice(["=", "+=", "-=", "&=", "|=", "^=", "<<=", ">>>=", "*="]), self.expr())
        if k == 4:
            return "if (%s) %s else %s" % (self.expr(), st(), st())
        if k == 5:
            return "%s (%s) %s%s: %s default: %s endcase" % (r.choice(["case", "casez", "casex", "unique case", "priority casez"]),
                                                            self.expr(), r.choice(["1, 2", "4'b1?0?", "a", "8'hff"]),
                                                            "", st(), st())
        if k == 6:
            return "case (%s) inside [0:3], 7: %s default: %s endcase" % (self.expr(), st(), st())
        if k == 7:
            i = self.name("i")
            return "for (int %s = 0; %s < 4; %s++) %s" % (i, i, i, st())
        if k == 8:
            return "begin : %s %s %s end" % (self.name("blk"), st(), st())
        if k == 9:
            return "begin int %s; %s = %s; %s end" % ((lambda n: (n, n))(self.name("t")) + (self.expr(), st()))
        if k == 10:
            return "repeat (%s) %s" % (r.choice(["3", "a[1:0]", "P"]), st())
        if k == 11:
            return "while (%s) %s" % (self.expr(), st())
        if k == 12:
            return "do %s while (%s);" % (st(), self.expr())
        if k == 13:
            return "foreach (m[%s]) %s" % (self.name("j"), st())
        if k == 14:
            return "%s;" % r.choice(["a++", "--b", "e = E1", "q.push_back(a)", "void'(f(a))"])
        if k == 15:
            return "assert (%s) else $error(\"bad %%0d\", %s);" % (self.expr(), self.expr(2))
        if k == 16:
            return "%s = %s ? %s : %s;" % (self.target(), self.expr(), self.expr(2), self.expr(2))
        return "%s = {%s{%s}};" % (r.choice(["{a, b}", "v", "a"]), r.choice(["<<", ">>", "<< 4", ">> byte"]), self.expr())

    def design(self):
        r = self.rng
        items = []
        for _ in range(r.randint(1, 6)):
            k = r.randrange(6)
            if k == 0:
                items.append("localparam logic [15:0] %s = %s;" % (self.name("L"), self.expr(0, 1)))
            elif k == 1:
                items.append("assign %s = %s;" % (r.choice(["w", "x[1]", "x[3:2]", "{w, x}"]), self.expr()))
            elif k == 2:
                items.append("always @* begin %s %s end" % (self.statement(), self.statement()))
            elif k == 3:
                items.append("always @(posedge clk or negedge rst) %s" % self.statement())
            elif k == 4:
                items.append("initial begin %s #1 %s end" % (self.statement(), self.statement()))
            else:
                items.append("always_ff @(posedge clk) if (!rst) ff <= '0; else ff <= %s;" % self.expr())
        head = ("typedef logic [7:0] t_w;\n"
                "typedef struct packed { logic [3:0] f; logic [1:0] g; } t_s;\n"
                "typedef enum logic [1:0] { E0, E1, E2 } t_e;\n")
        decls = ("  parameter int P = 3;\n  logic clk, rst;\n  logic [7:0] a, b, c;\n  logic [15:0] v;\n  t_s s;\n"
                 "  logic [3:0] m [0:3];\n  t_e e;\n  logic [7:0] ff;\n  int q [$];\n  wire [7:0] w;\n  wire [3:0] x;\n"
                 "  function automatic logic [7:0] f(input logic [7:0] x = 1); return x + 1; endfunction\n"
                 "  function automatic int g(input int p, input int r = 2); return p * r; endfunction\n")
        body = "\n".join("  " + i for i in items)
        return head + "module top;\n" + decls + body + "\nendmodule\n"


def valid_roundtrip(rng, mode):
    """A design that should analyse cleanly (SystemVerilog), for printing and reading back."""
    return "valid.sv", ValidDesign(rng).design().encode(), {}


# ---- Same-class token swaps in corpus files ----

SWAP_KEYWORDS = ("class endclass extends virtual pure extern static protected local rand randc constraint function "
                 "task endfunction endtask new this super null property endproperty sequence endsequence assert "
                 "assume cover covergroup endgroup coverpoint cross bins illegal_bins ignore_bins with iff config "
                 "endconfig design instance cell use liblist default begin end if else for foreach return int bit "
                 "logic string void import export package endpackage typedef enum struct").split()
SWAP_OPERATORS = ("+ - * / % == != < > <= >= && || ! ~ & | ^ << >> = ## |-> |=> ? : ; , . :: [ ] ( ) { }"
                  " ++ -- += -= -> @ # $").split()
SWAP_RE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|`?[A-Za-z_$][A-Za-z0-9_$]*|\d+'?[\w]*|\s+|"
                     r"\|->|\|=>|##|::|->|\+\+|--|\+=|-=|<=|>=|==|!=|&&|\|\||<<|>>|.", re.S)
SWAP_FILE_RE = re.compile(r"\b(class|property|sequence|covergroup|config|assert)\b")


def token_swap(rng, mode):
    """A class, assertion, coverage or configuration file of the corpus with one to three
    tokens each replaced by another of its kind: an identifier by a keyword or another
    identifier of the file, a keyword by a keyword, an operator by an operator."""
    files, includes = corpus_files()
    chosen = [f for f in files if SWAP_FILE_RE.search(f[1])] or files
    path, text = rng.choice(chosen)
    toks = SWAP_RE.findall(text)
    words = [k for k, t in enumerate(toks) if re.match(r"^[A-Za-z_]\w*$", t)]
    ops = [k for k, t in enumerate(toks) if t in SWAP_OPERATORS]
    idents = sorted({toks[k] for k in words if toks[k] not in SWAP_KEYWORDS})
    for _ in range(rng.randint(1, 3)):
        kind = rng.randrange(4)
        if kind < 2 and words:
            k = rng.choice(words)
            if toks[k] in SWAP_KEYWORDS or kind == 0:
                toks[k] = rng.choice(SWAP_KEYWORDS)
            elif idents:
                toks[k] = rng.choice(idents)
        elif kind == 2 and ops:
            k = rng.choice(ops)
            toks[k] = rng.choice(SWAP_OPERATORS)
        elif words and idents:
            k = rng.choice(words)
            toks[k] = rng.choice(idents)
    return "swap" + os.path.splitext(path)[1], "".join(toks).encode("latin-1"), dict(includes)


GENERATORS.update({"preprocessor": preprocessor_mix, "valid": valid_roundtrip, "swap": token_swap})


# ---- Valid verification code: classes, constraints, coverage, assertions, interfaces ----

# Items any class of ValidVerification may hold besides its fields ('@' becomes a fresh name).
CLASS_EXTRAS = [
    "virtual vp_if #(8) vif_@;",
    "virtual vp_if.mon mon_@;",
    "static function int @(int a, int b = 2); return a * b; endfunction",
    "covergroup cg_@ (int lo, int hi) with function sample(int v, bit en);\n"
    "    cp: coverpoint v iff (en) { bins in_range = {[lo:hi]}; bins edges[] = {lo, hi}; ignore_bins neg = {[-100:-1]}; }\n"
    "  endgroup",
    "covergroup cg_@;\n"
    "    cp_t: coverpoint tally { bins up = (0 => 1), (1 => 2 => 3); wildcard bins odd = {32'b???????????????????????????????1}; }\n"
    "  endgroup",
    "function void @(); int q [$] = '{1, 2, 3}; foreach (q[i]) tally += q[i]; q = q.find(x) with (x > 1); endfunction",
    "function bit @(); int v; return std::randomize(v) with { v inside {[1:9]}; v != tally; }; endfunction",
    "function void @(); tally = $urandom_range(10, 1); endfunction",
    "local int @;",
    "protected int @ = 3;",
    "typedef enum { A_@, B_@ } e_@;",
    "function int @(); return this.tally + $countones(tally) + int'($onehot0(tally)); endfunction",
]


# Further assertions over the interface's signals (LBL becomes the label).
MODULE_ASSERTIONS = [
    "sequence LBL_s; int v; (bus.valid, v = bus.data) ##1 (bus.data == v); endsequence\n  LBL: assert property (@(posedge clk) LBL_s);",
    "LBL: assert property (@(posedge clk) first_match(bus.valid ##[1:3] bus.ready) |-> ##1 !bus.valid);",
    "LBL: cover property (@(posedge clk) (bus.valid ##1 bus.ready) intersect (bus.valid [*2]));",
    "LBL: assert property (@(posedge clk) bus.ready within (bus.valid [*1:4]));",
    "LBL: assert property (@(posedge clk) disable iff (!bus.rst_n) bus.valid |-> s_eventually bus.ready);",
    "LBL: assert property (@(posedge clk) nexttime [2] (bus.valid -> $onehot0(bus.data)));",
    "LBL: assert property (@(posedge clk) bus.valid |=> $countones(bus.data) <= 8 until_with bus.ready);",
    "LBL: assert property (@(posedge clk) bus.valid [=2] ##1 bus.ready |-> $past(bus.data, 2) != 0 or 1);",
    "LBL: assert property (@(posedge clk) if (bus.valid) bus.ready else !bus.ready);",
    "LBL: assert property (@(posedge clk) accept_on (!bus.rst_n) (bus.valid |=> bus.ready));",
    "LBL: assert final (bus.data < 256);",
    "always @(posedge clk) LBL: assert #0 (bus.valid || !bus.ready);",
    "initial LBL: expect (@(posedge clk) bus.valid ##1 bus.ready) else $info(\"expect\");",
]


def rng_choice_assertion(r):
    return r.choice(MODULE_ASSERTIONS)


class ValidVerification:
    """Small SystemVerilog programs of packages, interfaces (clocking blocks, modports, properties),
    classes (random fields of every kind with constraints over them, inheritance with overrides and
    super calls, parameterised and virtual classes, interface classes, embedded covergroups),
    checkers, programs, a driver class over a virtual interface (mailbox, semaphore, events) and a
    module using them (sequences and properties with formals, concurrent, deferred and immediate
    assertions, covergroups, randomize with inline constraints, forks, randcase, randsequence). Every name is
    declared before its use with a fitting type, so that each program analyses with no error and
    its print reads back."""

    def __init__(self, rng):
        self.rng = rng
        self.count = 0
        self.cyclic = set()

    def name(self, prefix):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def fields(self):
        """(declarations, [(name, kind)]): kinds int (an integral scalar), enum, array, dyn, flag."""
        r = self.rng
        out, decls = [], []
        for _ in range(r.randint(1, 5)):
            k = r.randrange(7)
            n = self.name("f")
            if k < 3:
                t = r.choice(["bit [7:0]", "bit [15:0]", "int unsigned", "byte unsigned", "logic [5:0]", "int"])
                qualifier = r.choice(["rand", "rand", "randc"]) if "int" not in t else "rand"
                decls.append("%s %s %s;" % (qualifier, t, n))
                out.append((n, "int"))
                if qualifier == "randc":  # no soft constraint, no solve-before
                    self.cyclic.add(n)
            elif k == 3:
                decls.append("rand vp_pkg::op_e %s;" % n)
                out.append((n, "enum"))
            elif k == 4:
                decls.append("rand bit [7:0] %s [%d];" % (n, r.randint(2, 5)))
                out.append((n, "array"))
            elif k == 5:
                decls.append("rand bit [7:0] %s [];" % n)
                out.append((n, "dyn"))
            else:
                decls.append("rand bit %s;" % n)
                out.append((n, "flag"))
        if r.random() < 0.5:
            decls.append("int %s = %d;" % (self.name("plain"), r.randrange(100)))
        if r.random() < 0.3:
            decls.append("static int %s;" % self.name("shared"))
        if r.random() < 0.3:
            decls.append("const int %s = %d;" % (self.name("limit"), r.randint(1, 50)))
        return decls, out

    def relation(self, ints, depth=0):
        """A constraint expression over integral random fields."""
        r = self.rng
        a = r.choice(ints)
        k = r.randrange(8 if depth < 2 else 5)
        if k == 0:
            return "%s inside {[%d:%d], %d}" % (a, r.randint(0, 9), r.randint(10, 99), r.randint(100, 120))
        if k == 1:
            return "%s %s %d" % (a, r.choice(["<", "<=", ">", ">=", "!=", "=="]), r.randint(0, 200))
        if k == 2:
            return "%s %% %d == 0" % (a, r.randint(1, 8))
        if k == 3:
            return "%s + %s < %d" % (a, r.choice(ints), r.randint(100, 600))
        if k == 4:
            return "!(%s inside {%d, %d})" % (a, r.randint(0, 5), r.randint(6, 9))
        if k == 5:
            return "(%s) -> (%s)" % (self.relation(ints, depth + 1), self.relation(ints, depth + 1))
        if k == 6:
            return "(%s) && (%s)" % (self.relation(ints, depth + 1), self.relation(ints, depth + 1))
        return "(%s) || (%s)" % (self.relation(ints, depth + 1), self.relation(ints, depth + 1))

    def constraint_items(self, fields):
        r = self.rng
        ints = [n for n, k in fields if k == "int"]
        acyclic = [n for n in ints if n not in self.cyclic]
        items = []
        for n, k in fields:
            if k == "enum" and r.random() < 0.6:
                items.append("%s dist { vp_pkg::IDLE := %d, vp_pkg::READ :/ %d, [vp_pkg::WRITE:vp_pkg::DONE] := %d };"
                             % (n, r.randint(1, 5), r.randint(1, 5), r.randint(1, 5)))
            elif k == "array" and r.random() < 0.6:
                items.append("foreach (%s[i]) %s[i] < i + %d;" % (n, n, r.randint(10, 50)))
            elif k == "dyn":
                items.append("%s.size() inside {[1:%d]};" % (n, r.randint(1, 8)))
                if r.random() < 0.5:
                    items.append("foreach (%s[j]) %s[j] != %d;" % (n, n, r.randrange(10)))
            elif k == "flag" and ints and r.random() < 0.6:
                items.append("%s -> %s;" % (n, self.relation(ints)))
        for _ in range(r.randint(0, 3) if ints else 0):
            kind = r.randrange(6)
            if kind < 3:
                items.append(self.relation(ints) + ";")
            elif kind == 3:
                items.append("if (%s) %s; else %s;" % (self.relation(ints), self.relation(ints), self.relation(ints)))
            elif kind == 4 and acyclic:
                items.append("soft %s == %d;" % (r.choice(acyclic), r.randint(0, 9)))
            elif len(acyclic) > 1:
                a, b = r.sample(acyclic, 2)
                items.append("solve %s before %s;" % (a, b))
        return items

    def class_body(self, fields, decls):
        r = self.rng
        lines = list(decls)
        items = self.constraint_items(fields)
        while items:
            k = r.randint(1, 3)
            take, items = items[:k], items[k:]
            lines.append("constraint %s { %s }" % (self.name("c"), " ".join(take)))
        cover = [n for n, k in fields if k in ("int", "enum", "flag")]
        cg = None
        if cover and r.random() < 0.5:
            cg = self.name("cg")
            points = []
            for n in cover[:3]:
                label = "cp_" + n
                kind = dict(fields)[n]
                if kind == "int" and r.random() < 0.6:
                    points.append("%s: coverpoint %s { bins lo = {[0:%d]}; bins hi[%d] = {[%d:%d]}; bins rest = default; }"
                                  % (label, n, r.randint(1, 9), r.randint(1, 4), r.randint(10, 20), r.randint(21, 60)))
                else:
                    points.append("%s: coverpoint %s;" % (label, n))
            if len(points) > 1 and r.random() < 0.6:
                points.append("%s: cross %s, %s;" % (self.name("x"), "cp_" + cover[0], "cp_" + cover[1]))
            lines.append("covergroup %s; option.per_instance = 1; %s endgroup" % (cg, " ".join(points)))
        return lines, cg

    def program(self):
        r = self.rng
        parts = []
        parts.append("package vp_pkg;\n"
                     "  typedef enum logic [1:0] { IDLE, READ, WRITE, DONE } op_e;\n"
                     "  typedef struct packed { logic [7:0] addr; logic [7:0] data; } req_t;\n"
                     "  localparam int DEPTH = %d;\n"
                     "  function automatic int clamp(int v, int hi); return v > hi ? hi : v; endfunction\n"
                     "endpackage\n" % r.randint(1, 16))
        parts.append("interface vp_if #(parameter int W = 8) (input logic clk);\n"
                     "  logic rst_n, valid, ready;\n"
                     "  logic [W-1:0] data;\n"
                     "  clocking cb @(posedge clk);\n"
                     "    default input #1step output #1;\n"
                     "    input ready;\n"
                     "    output valid, data;\n"
                     "  endclocking\n"
                     "  modport drv (clocking cb, input rst_n);\n"
                     "  modport mon (input clk, rst_n, valid, ready, data);\n"
                     "  property p_hold;\n"
                     "    @(posedge clk) disable iff (!rst_n) valid && !ready |=> valid;\n"
                     "  endproperty\n"
                     "  a_hold: assert property (p_hold);\n"
                     "  task automatic wait_cycles(int n);\n"
                     "    repeat (n) @(posedge clk);\n"
                     "  endtask\n"
                     "endinterface\n")
        # A chain of classes, each extending the one before.
        classes = []
        base_fields = []
        for level in range(r.randint(1, 3)):
            name = self.name("vp_c")
            decls, fields = self.fields()
            lines, cg = self.class_body(fields, decls)
            all_fields = base_fields + fields
            ctor_body = []
            if cg:
                ctor_body.append("%s = new;" % cg)
            if level == 0:
                head = "class %s;" % name
                lines.append("int tally;")
                lines.append("function new(int c = 0); tally = c; %s endfunction" % " ".join(ctor_body))
                lines.append("virtual function int score(); return tally; endfunction")
                lines.append("function void post_randomize(); tally++; endfunction")
            else:
                head = "class %s extends %s;" % (name, classes[-1])
                lines.append("function new(int c = %d); super.new(c); %s endfunction" % (level, " ".join(ctor_body)))
                ints = [n for n, k in fields if k in ("int", "flag")]
                add = " + int'(%s)" % ints[0] if ints else ""
                lines.append("virtual function int score(); return super.score()%s; endfunction" % add)
            if r.random() < 0.4:
                lines.append("task automatic %s(input int n, output int m); m = n + tally; endtask" % self.name("t"))
            for extra in r.sample(CLASS_EXTRAS, r.randint(0, 3)):
                lines.append(extra.replace("@", self.name("x")))
            parts.append(head + "\n" + "".join("  %s\n" % l for l in lines) + "endclass\n")
            classes.append(name)
            base_fields = all_fields
        last = classes[-1]
        if r.random() < 0.6:
            parts.append("class vp_box #(type T = int, int N = 2);\n"
                         "  T items [$];\n"
                         "  function void put(T t); if (items.size() < N) items.push_back(t); endfunction\n"
                         "  function T get(); return items.pop_front(); endfunction\n"
                         "  function int size(); return items.size(); endfunction\n"
                         "endclass\n"
                         "typedef vp_box#(%s, %d) vp_box_t;\n" % (last, r.randint(1, 8)))
            box = True
        else:
            box = False
        shapes = r.random() < 0.5
        if shapes:
            parts.append("virtual class vp_shape;\n"
                         "  pure virtual function int area();\n"
                         "endclass\n"
                         "class vp_sq extends vp_shape;\n"
                         "  int s = %d;\n"
                         "  virtual function int area(); return s * s; endfunction\n"
                         "endclass\n" % r.randint(1, 9))
        sinks = r.random() < 0.5
        if sinks:
            parts.append("interface class vp_put_if;\n"
                         "  pure virtual function void put_it(int v);\n"
                         "endclass\n"
                         "class vp_sink implements vp_put_if;\n"
                         "  int last;\n"
                         "  virtual function void put_it(int v); last = v; endfunction\n"
                         "endclass\n")
        driver = r.random() < 0.5
        if driver:  # a class driving the interface through a virtual interface and its clocking block
            parts.append("class vp_drv #(int W = 8);\n"
                         "  virtual vp_if #(W) vif;\n"
                         "  mailbox #(logic [W-1:0]) box = new(%d);\n"
                         "  semaphore lock = new(1);\n"
                         "  event sent;\n"
                         "  function new(virtual vp_if #(W) v); vif = v; endfunction\n"
                         "  task run(int n);\n"
                         "    logic [W-1:0] d;\n"
                         "    lock.get();\n"
                         "    repeat (n) begin\n"
                         "      box.get(d);\n"
                         "      vif.cb.valid <= 1;\n"
                         "      vif.cb.data <= d;\n"
                         "      @(vif.cb);\n"
                         "      wait (vif.cb.ready);\n"
                         "      -> sent;\n"
                         "    end\n"
                         "    lock.put();\n"
                         "  endtask\n"
                         "endclass\n" % r.randint(0, 4))
        checker = r.random() < 0.5
        if checker:
            parts.append("checker vp_chk(logic a, logic b, event e);\n"
                         "  a_chk: assert property (@e a |-> ##[1:%d] b);\n"
                         "endchecker\n" % r.randint(1, 4))
        prog = r.random() < 0.5
        if prog:
            parts.append("program vp_prog (vp_if.drv d);\n"
                         "  initial begin\n"
                         "    d.cb.valid <= 1;\n"
                         "    @(d.cb);\n"
                         "    d.cb.data <= 8'h%02x;\n"
                         "  end\n"
                         "endprogram\n" % r.randrange(256))
        body = ["import vp_pkg::*;", "logic clk = 0;", "always #5 clk = ~clk;", "vp_if #(.W(8)) bus (clk);"]
        lo, hi = r.randint(0, 2), r.randint(3, 5)
        body.append("sequence s_req(a, b); a ##[%d:%d] b; endsequence" % (lo, hi))
        body.append("property p_resp(logic r, logic g);\n"
                    "    @(posedge clk) disable iff (!bus.rst_n) r |-> s_req(r, g);\n"
                    "  endproperty")
        for _ in range(r.randint(1, 5)):
            k = r.randrange(8)
            label = self.name("a")
            if k == 0:
                body.append("%s: assert property (p_resp(bus.valid, bus.ready)) else $error(\"no ready\");" % label)
            elif k == 1:
                body.append("%s: cover property (@(posedge clk) bus.valid ##1 bus.ready);" % label)
            elif k == 2:
                body.append("%s: assume property (@(posedge clk) $rose(bus.valid) |-> ##[0:2] bus.ready);" % label)
            elif k == 3:
                body.append("%s: assert property (@(posedge clk) $stable(bus.data) or $past(bus.valid));" % label)
            elif k == 4:
                body.append("%s: assert property (@(posedge clk) bus.valid throughout (bus.ready [->1]));" % label)
            elif k == 5:
                body.append("%s: assert property (@(negedge clk) not (bus.valid and $fell(bus.ready)));" % label)
            else:
                body.append(rng_choice_assertion(r).replace("LBL", label))
        if r.random() < 0.6:
            body.append("covergroup cg_bus @(posedge clk);\n"
                        "    cp_d: coverpoint bus.data { bins z = {0}; bins others[%d] = {[1:255]}; }\n"
                        "    cp_v: coverpoint bus.valid;\n"
                        "    x_dv: cross cp_d, cp_v;\n"
                        "  endgroup\n"
                        "  cg_bus cg_inst = new;" % r.randint(1, 8))
        if checker:
            body.append("vp_chk u_chk (bus.valid, bus.ready, posedge clk);")
        if prog:
            body.append("vp_prog u_prog (bus.drv);")
        stmts = ["%s obj = new(%d);" % (last, r.randint(0, 9))]
        if box:
            stmts.append("vp_box_t box = new;")
        if shapes:
            stmts.append("vp_shape sh;")
            stmts.append("vp_sq sq = new;")
        if sinks:
            stmts.append("vp_put_if pi;")
            stmts.append("vp_sink sink = new;")
        stmts.append("int n;")
        stmts.append("if (!obj.randomize()) $error(\"randomize failed\");")
        ints = [n for n, k in base_fields if k == "int"]
        if ints:
            stmts.append("if (!obj.randomize() with { %s; }) $error(\"inline failed\");" % self.relation(ints))
            stmts.append("assert (obj.%s >= 0) else $warning(\"negative\");" % ints[0])
        stmts.append("n = obj.score() + vp_pkg::clamp(n, DEPTH);")
        if box:
            stmts.append("box.put(obj);")
            stmts.append("if (box.size() > 0) obj = box.get();")
        if shapes:
            stmts.append("sh = sq;")
            stmts.append("n += sh.area();")
        if sinks:
            stmts.append("pi = sink;")
            stmts.append("pi.put_it(n);")
        if driver:
            stmts.insert(0, "vp_drv #(8) drv = new(bus);")
            stmts.append("fork drv.run(%d); join_none" % r.randint(1, 3))
            stmts.append("void'(drv.box.try_put(8'h%02x));" % r.randrange(256))
            stmts.append("@(drv.sent);")
            if r.random() < 0.5:
                stmts.append("wait fork;")
        if r.random() < 0.4:
            stmts.append("randcase %d: n = 1; %d: n = 2; endcase" % (r.randint(1, 5), r.randint(0, 5)))
        if r.random() < 0.3:
            stmts.append("randsequence (top) top : one two; one : { n += 1; }; two : { n *= 2; } | { n -= 1; }; endsequence")
        stmts.append("bus.wait_cycles(%d);" % r.randint(1, 3))
        stmts.append("$display(\"%0d\", n);")
        body.append("initial begin\n" + "".join("    %s\n" % s for s in stmts) + "  end")
        parts.append("module vp_top;\n" + "".join("  %s\n" % b for b in body) + "endmodule\n")
        return "".join(parts)


def valid_verification(rng, mode):
    """A program of classes, constraints, coverage, assertions and interfaces that should analyse
    cleanly, for printing and reading back."""
    return "vverif.sv", ValidVerification(rng).program().encode(), {}


GENERATORS["valid-verif"] = valid_verification


# ---- Items moved across unit boundaries ----

MOVE_DIRS = [os.path.join(ROOT, "tests/tools/data/conformance/realistic"), os.path.join(ROOT, "tests/tools/data/realcode")]
MOVE_TOKEN_RE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|`?[A-Za-z_$][A-Za-z0-9_$]*|\s+|.", re.S)
MOVE_UNITS = {"module": "endmodule", "macromodule": "endmodule", "interface": "endinterface", "program": "endprogram",
              "package": "endpackage", "class": "endclass", "checker": "endchecker"}
MOVE_BLOCKS = {"function": "endfunction", "task": "endtask", "class": "endclass", "covergroup": "endgroup",
               "property": "endproperty", "sequence": "endsequence", "clocking": "endclocking",
               "generate": "endgenerate", "always": None, "always_ff": None, "always_comb": None, "initial": None}
# Words before a block keyword that make it a prototype or a reference, with no end keyword of its own.
MOVE_NO_BODY = {"extern", "pure", "import", "export", "default", "global", "typedef", "interface", "virtual", "with",
                "new", "wait", "disable", "assert", "assume", "cover", "expect", "restrict"}
MOVE_LINE_RE = re.compile(r"^[ \t]*(?:wire|reg|logic|bit|int|integer|genvar|real|parameter|localparam|typedef|assign|"
                          r"import|event|string|byte|shortint|longint|time|tri|wand|wor|supply0|supply1)\b[^;\n]*;[ \t]*\n",
                          re.M)
# New units an item is moved into: (head, tail).
MOVE_NEW_UNITS = [("package fz_mv_pkg;", "endpackage"), ("class fz_mv_c;", "endclass"),
                  ("interface fz_mv_if;", "endinterface"), ("program fz_mv_prog;", "endprogram"),
                  ("checker fz_mv_chk;", "endchecker"), ("module fz_mv_m;", "endmodule"),
                  ("class fz_mv_d extends fz_mv_base;", "endclass"), ("package fz_mv_pkg2; import fz_mv_pkg::*;", "endpackage")]
_move_files = []


def move_corpus():
    if not _move_files:
        for top in MOVE_DIRS:
            for base, _dirs, names in os.walk(top):
                for name in sorted(names):
                    if name.endswith((".v", ".sv")) and os.path.basename(base) != "include":
                        with open(os.path.join(base, name), "rb") as f:
                            _move_files.append((name, f.read().decode("latin-1")))
    return _move_files


def move_spans(text):
    """(units, items): units as (start, body start, end keyword start, stop) character offsets,
    items as (start, stop) of the blocks (subprograms, classes, covergroups, sequences,
    properties, clocking blocks, generate regions, processes up to their statement's end) and of
    one-line declarations, assignments, imports and typedefs."""
    toks = MOVE_TOKEN_RE.findall(text)
    offsets, at = [], 0
    for t in toks:
        offsets.append(at)
        at += len(t)
    offsets.append(at)
    words = [k for k, t in enumerate(toks) if not t.isspace() and not t.startswith(("//", "/*"))]
    before = {}
    for a, b in zip(words, words[1:]):
        before[b] = toks[a]
    units, items, stacks = [], [], {}
    ends = {}
    for head, tail in list(MOVE_UNITS.items()) + [(h, t) for h, t in MOVE_BLOCKS.items() if t]:
        ends.setdefault(tail, []).append(head)
    for k in words:
        t = toks[k]
        if (t in MOVE_UNITS or (t in MOVE_BLOCKS and MOVE_BLOCKS[t])) and before.get(k) not in MOVE_NO_BODY:
            stacks.setdefault(t, []).append(k)
        elif t in ends:
            for head in ends[t]:
                if stacks.get(head):
                    a = stacks[head].pop()
                    semi = next((j for j in words if a < j < k and toks[j] == ";"), a)
                    span = (offsets[a], offsets[semi + 1], offsets[k], offsets[k + 1])
                    if head in MOVE_UNITS and not any(stacks.get(h) for h in MOVE_UNITS):
                        units.append(span)
                    if head in MOVE_BLOCKS or (head == "class" and any(stacks.get(h) for h in MOVE_UNITS)):
                        items.append((span[0], span[3]))
                    break
        elif t in MOVE_BLOCKS:  # a process: up to the end of its statement (a begin-end block or one ';')
            depth, j = 0, k
            for j in (w for w in words if w > k):
                if toks[j] in ("begin", "fork"):
                    depth += 1
                elif toks[j] in ("end", "join", "join_any", "join_none"):
                    depth -= 1
                    if depth <= 0:
                        break
                elif toks[j] == ";" and depth == 0:
                    break
            items.append((offsets[k], offsets[j + 1]))
    items += [(m.start(), m.end()) for m in MOVE_LINE_RE.finditer(text)]
    return units, items


def move_items(rng, mode):
    """A file of the realistic corpus with one to three whole items moved across unit boundaries:
    a declaration or any item moved after its uses (to the end of its unit), into another unit of
    the file, or into a new unit of another kind (package, class, interface, program, checker,
    module, a derived class of an undeclared base) put before or after the others. Each result
    must give messages, never a crash."""
    files = move_corpus()
    name, text = rng.choice(files)
    for _ in range(rng.choice([1, 1, 2, 3])):
        units, items = move_spans(text)
        if not items:
            break
        a, b = rng.choice(items)
        item = text[a:b]
        rest = text[:a] + text[b:]
        shift = lambda p: p - (b - a) if p >= b else p
        units = [tuple(shift(p) for p in u) for u in units if not (u[0] >= a and u[3] <= b)]
        k = rng.randrange(3)
        own = [u for u in units if u[0] <= a <= u[3]]
        others = [u for u in units if not (u[0] <= a <= u[3])]
        if k == 0 and own:  # after its uses: just before its unit's end keyword
            at = own[-1][2]
        elif k == 1 and others:  # into another unit, at its start or before its end
            u = rng.choice(others)
            at = rng.choice([u[1], u[2]])
        else:  # into a new unit of another kind, before or after the others
            head, tail = rng.choice(MOVE_NEW_UNITS)
            item = "\n%s\n%s\n%s\n" % (head, item, tail)
            at = rng.choice([0, len(rest)] + [u[0] for u in units] + [u[3] for u in units])
        text = rest[:at] + "\n" + item + "\n" + rest[at:]
    return "move" + os.path.splitext(name)[1], text.encode("latin-1"), {}


GENERATORS["move"] = move_items


# ---- Projects under random option combinations ----

PROJECTS_DIR = os.path.join(ROOT, "tests/tools/data/projects")
PROJECT_SOURCES = (".v", ".sv", ".svh", ".vh", ".f", ".map")
_projects = {}


def projects():
    """{project: ({relative path: bytes}, [files of its files.f, in order])}, read once."""
    if not _projects and os.path.isdir(PROJECTS_DIR):
        for project in sorted(os.listdir(PROJECTS_DIR)):
            top = os.path.join(PROJECTS_DIR, project)
            if not os.path.isfile(os.path.join(top, "files.f")):
                continue
            files = {}
            for base, _dirs, names in os.walk(top):
                for name in sorted(names):
                    if name.endswith(PROJECT_SOURCES):
                        path = os.path.join(base, name)
                        with open(path, "rb") as f:
                            files[os.path.relpath(path, top)] = f.read()
            listed = [line.strip() for line in files["files.f"].decode("latin-1").split("\n")
                      if line.strip() and not line.startswith("#")]
            _projects[project] = (files, listed)
    return _projects


def project_options(rng, mode):
    """A project of tests/tools/data/projects with its files given in order or shuffled, some
    left out, under a random combination of --mfcu, --sort, -y over its folders (with --libext),
    -I, -D of the names its sources test, --discover, -f of its own list, -l and the
    variable-usage passes. Gives (main name, bytes, {name: bytes}, options); the main file is
    the last one given. Some combinations cannot analyse cleanly: only crashes and hangs count."""
    all_projects = projects()
    project = rng.choice(sorted(all_projects))
    files, listed = all_projects[project]
    options = []
    files = dict(files)
    if rng.random() < 0.2:  # the list without its last file, which is given as the main file
        files["files.f"] = "".join(f + "\n" for f in listed[:-1]).encode()
        options += ["-f", "{work}/files.f"]
        given = []
    else:
        given = [f for f in listed if rng.random() < 0.85 and f in files] or listed[-1:]
        if rng.random() < 0.5:
            rng.shuffle(given)
    folders = sorted({os.path.dirname(f) for f in files if os.path.dirname(f)})
    for folder in folders:
        if rng.random() < 0.4:
            options += ["-y", "{work}/" + folder]
        if rng.random() < 0.3 or os.path.basename(folder) in ("inc", "include"):
            options += ["-I", "{work}/" + folder]
    if any(o == "-y" for o in options) and rng.random() < 0.6:
        for ext in rng.sample([".sv", ".v", ".svh"], rng.randint(1, 2)):
            options += ["--libext", ext]
    macros = sorted({m.decode() for data in files.values() for m in re.findall(rb"`ifn?def\s+(\w+)", data)})
    for name in rng.sample(macros, min(len(macros), rng.randint(0, 3))):
        options += ["-D", name + rng.choice(["", "=1", "=0"])]
    for word, chance in (("--mfcu", 0.4), ("--sort", 0.5), ("-l", 0.3)):
        if rng.random() < chance:
            options.append(word)
    if folders and rng.random() < 0.15:
        options += ["--discover", "{work}/" + rng.choice(folders)]
    k = rng.randrange(4)
    if k == 1:
        options.append("--var-usage")
    elif k == 2:
        options.append("--var-usage=static")
    if not given:  # the list names every file; one of them again as the main file
        given = [listed[-1]]
    options += ["{work}/" + f for f in given[:-1]]
    main = given[-1]
    parts = {name: data for name, data in files.items() if name != main}
    # The main file is written at the top of the work folder: its includes and relative paths
    # are looked up from there, so its own folder is searched too.
    if os.path.dirname(main):
        options += ["-I", "{work}/" + os.path.dirname(main)]
    return os.path.basename(main), files[main], parts, options


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__.strip())
    else:
        sys.exit("fuzz/generators.py: a module of scripts/fuzz/analyse.py, which imports it (--help for more)")
