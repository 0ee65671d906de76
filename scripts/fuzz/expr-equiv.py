#!/usr/bin/env python3
"""Random expression and process proofs of RTL elaboration.

Writes seeded random small Verilog-2005 and SystemVerilog modules that stress the width and
sign rules (mixed widths of 1 to 70 bits, signed and unsigned operands, unsized and sized
literals, every arithmetic, shift, comparison, reduction and selection operator, casts,
functions, `inside`, wildcard equality, streaming) and processes (defaults, if chains, case,
casez and casex, loops with break and continue, latches, flip-flops with synchronous and
asynchronous resets, writes to parts of vectors, memories), elaborates each with
`hdlx2 --elaborate --top top -o net.v` and proves the netlist equal to its source with a Yosys
miter (combinationally, or over a bounded number of cycles from the all-zero state for
designs with state). Yosys reads the source itself; the few constructs it cannot read
(`inside`, `==?`, streaming) are written for it in plain Verilog beside the source.

A case is proven, failed (the proof refuted: the files are kept under --out), refused
(hdlx2 or Yosys rejected the input; kept too) or timed out. Every --mutant-every-th case is also
proven once with the judge's outputs inverted, and every case whose netlist has latches once
with its latches made transparent; the proof must refute both: a harness that cannot fail
proves nothing.

Usage: python3 scripts/fuzz/expr-equiv.py [--tool BINARY] [--seed S] [--count N] [--jobs J]
                                          [--kinds wide,arith,proc,seq,stream,func,case,gen,latch]
                                          [--out DIR]
                                          [--timeout SECONDS] [--mutant-every K] [--case K]
                                          [--latch-steps N]
"""

import argparse
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
KINDS = ("wide", "arith", "proc", "seq", "stream", "func", "case", "gen", "latch")


class Expr:
    """An expression as the source writes it and as the judge reads it, with its
    self-determined width and signedness (None: the width is not tracked)."""

    def __init__(self, src, gold=None, width=None, signed=False, unsized=False):
        self.src = src
        self.gold = src if gold is None else gold
        self.width = width
        self.signed = signed
        # Holds an unsized literal (which a concatenation must not take).
        self.unsized = unsized


def paren(e):
    return Expr("(" + e.src + ")", "(" + e.gold + ")", e.width, e.signed, e.unsized)


def join(parts, sep, width=None, signed=False):
    """The parts joined by sep (a list of Expr or strings)."""
    src = sep.join(p if isinstance(p, str) else p.src for p in parts)
    gold = sep.join(p if isinstance(p, str) else p.gold for p in parts)
    unsized = any(not isinstance(p, str) and p.unsized for p in parts)
    return Expr(src, gold, width, signed, unsized)


class Module:
    """One generated module: its inputs, outputs, functions and body."""

    def __init__(self, rng, kind, sv):
        self.rng = rng
        self.kind = kind
        self.sv = sv
        self.max_width = 12 if kind == "arith" else 70
        self.inputs = []        # (name, width, signed)
        self.outputs = []       # (name, width, signed, is_variable)
        self.decls = []         # (source line, judge line)
        self.items = []         # (source text, judge text)
        self.functions = []     # (name, argument width, argument signed)
        self.flags = []         # the judge's break flags of the process being written
        self.no_calls = False
        # No x anywhere: indices in range, no division by a variable (half the cases).
        self.xfree = rng.random() < 0.5
        self.count = 0
        for _ in range(rng.randint(3, 6)):
            self.add_input(self.width(), rng.random() < 0.5)
        # A narrow index or shift amount.
        self.add_input(rng.randint(1, 7), rng.random() < 0.3)

    def name(self, prefix):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def width(self):
        r = self.rng.random()
        if r < 0.3:
            return self.rng.randint(1, 4)
        if r < 0.8:
            return self.rng.randint(1, min(16, self.max_width))
        return self.rng.randint(1, self.max_width)

    def add_input(self, width, signed):
        n = "i%d" % len(self.inputs)
        self.inputs.append((n, width, signed))
        return n

    def chance(self, p):
        return self.rng.random() < p

    # ---- Expressions ----

    def literal(self):
        r = self.rng
        sized = [("-1", 32, True), ("'1", None, False), ("'0", None, False), ("1'b1", 1, False),
                 ("4'sb1010", 4, True), ("32'hffff_ffff", 32, False), ("8'sd127", 8, True), ("-8'sd5", 8, True),
                 ("3'b101", 3, False), ("70'h20_0000_0000_0000_0001", 70, False), ("5", 32, True),
                 ("123456", 32, True), ("-3", 32, True), ("1'sb1", 1, True), ("2'sb10", 2, True),
                 ("16'shffff", 16, True), ("33'h1_0000_0001", 33, False), ("64'hffff_ffff_ffff_ffff", 64, False),
                 ("6'sd31", 6, True), ("0", 32, True), ("2", 32, True), ("7'd100", 7, False), ("'sd9", 32, True),
                 ("'hf", 32, False), ("65'sh1_ffff_ffff_ffff_ffff", 65, True)]
        if self.kind == "arith":
            sized = [x for x in sized if x[1] is None or x[1] <= 16]
        text, width, signed = r.choice(sized)
        if text in ("'1", "'0") and not self.sv:
            text, width, signed = "1'b1", 1, False
        # The judge folds constants at their own width before it sees the context (a
        # literal under ~, in a cast or an argument), so it reads each literal through a
        # wire of the literal's width and sign; '1 is the inversion of a one-bit zero (one
        # bit, unsigned, filled by the context).
        if text == "'1":
            gold = "(~fill0)"
        elif text == "'0":
            gold = "fill0"
        else:
            # A minus is an operator on the literal, which the context extends first.
            minus = text.startswith("-")
            gold = self.name("c")
            self.decls.append(("", "  wire %s[%d:0] %s = %s;\n" % ("signed " if signed else "", width - 1, gold,
                                                                    text.lstrip("-"))))
            gold = "(-%s)" % gold if minus else gold
        return Expr(text, gold, width=width or 1, signed=signed, unsized=not re.match(r"-?[0-9]+'", text))

    def operand(self):
        """A leaf: an input, a select of one or a literal."""
        r = self.rng
        name, width, signed = r.choice(self.inputs)
        index = self.inputs[-1][0]
        p = r.random()
        if p < 0.15:
            return self.literal()
        if p < 0.55:
            return Expr(name, width=width, signed=signed)
        if p < 0.65:
            return Expr("%s[%d]" % (name, r.randint(0, width - 1)), width=1)
        if self.xfree:
            # Variable indices kept in range: no x reaches a condition, where the netlist
            # may take either branch.
            bit = "$unsigned(%s) %% %d" % (index, width)
        else:
            bit = index
        if p < 0.72:
            return Expr("%s[%s]" % (name, bit), width=1)
        if p < 0.82 and width > 1:
            hi = r.randint(0, width - 1)
            lo = r.randint(0, hi)
            return Expr("%s[%d:%d]" % (name, hi, lo), width=hi - lo + 1)
        w = r.randint(1, max(1, width))
        op = r.choice(["+:", "-:"])
        if r.random() < 0.3:
            # A constant base stays in range (a constant select out of range is refused).
            base = str(r.randint(w - 1, width - 1) if op == "-:" else r.randint(0, width - w))
        elif self.xfree:
            base = "$unsigned(%s) %% %d" % (index, width - w + 1)
            if op == "-:":
                base = "(%s + %d)" % (base, w - 1)
        else:
            base = index
        return Expr("%s[%s %s %d]" % (name, base, op, w), width=w)

    def expr(self, depth):
        r = self.rng
        if depth <= 0 or r.random() < 0.2:
            return self.operand()
        p = r.random()
        arith = self.kind == "arith"
        if p < 0.12:
            op = r.choice(["-", "~", "!", "&", "|", "^", "~&", "~|", "~^", "+"])
            a = paren(self.expr(depth - 1))
            e = join([op, a], "", a.width if op in ("-", "~", "+") else 1, a.signed and op in ("-", "~", "+"))
            e.unsized = e.unsized and op in ("-", "~", "+")
            return e
        if p < 0.45:
            ops = ["+", "-", "&", "|", "^", "~^", "==", "!=", "<", "<=", ">", ">=", "&&", "||", "===", "!=="]
            if arith:
                ops += ["*", "/", "%", "*", "/", "%", "**"]
            else:
                ops += ["*"] * 1
            op = r.choice(ops)
            a = paren(self.expr(depth - 1))
            b = paren(self.expr(depth - 1))
            if op == "*" and not arith:
                b = self.literal()
            if op in ("/", "%") and self.xfree:
                b = self.literal()
                while b.src in ("0", "'0"):
                    b = self.literal()
            if op == "**":
                return self.power(a, depth)
            w = None
            if a.width and b.width:
                w = 1 if op in ("==", "!=", "<", "<=", ">", ">=", "&&", "||", "===", "!==") else \
                    (a.width if op == "**" else max(a.width, b.width))
            compare = op in ("==", "!=", "<", "<=", ">", ">=", "&&", "||", "===", "!==")
            s = a.signed and b.signed and not compare
            e = join([a, " " + op + " ", b], "", w, s)
            e.unsized = e.unsized and not compare
            # Case equality with an x bit (an index out of range) is a don't-care in a
            # netlist, as the judge takes every x of the source.
            e.gold = join([a, " " + {"===": "==", "!==": "!="}.get(op, op) + " ", b], "").gold
            return e
        if p < 0.55:
            op = r.choice(["<<", ">>", "<<<", ">>>"])
            a = paren(self.expr(depth - 1))
            if r.random() < 0.5:
                b = Expr(self.inputs[-1][0])
            elif r.random() < 0.5:
                b = Expr(str(r.choice([0, 1, 3, 31, 32, 33, 64, 69, 70, 71, 100])))
            else:
                b = paren(self.expr(depth - 1))
            e = join([a, " " + op + " ", b], "", a.width, a.signed)
            # A shift amount is unsigned; the judge shifts the other way by a negative one.
            e.gold = "%s %s $unsigned(%s)" % (a.gold, op, b.gold)
            return e
        if p < 0.65:
            c = paren(self.expr(depth - 1))
            a = paren(self.expr(depth - 1))
            b = paren(self.expr(depth - 1))
            w = max(a.width, b.width) if a.width and b.width else None
            return join([c, " ? ", a, " : ", b], "", w, a.signed and b.signed)
        if p < 0.73:
            parts = [self.expr(depth - 1) for _ in range(r.randint(1, 3))]
            # An operand with an unsized literal gets a size cast (or is left out).
            if self.sv:
                parts = [e if e.width and not e.unsized else join(["%d'(" % self.width(), e, ")"], "", 4)
                         for e in parts]
                for e in parts:
                    if e.width is None or e.unsized:
                        e.width = int(e.src[:e.src.index("'")])
                        e.unsized = False
            else:
                parts = [e for e in parts if e.width and not e.unsized] or [self.operand_sized()]
            if r.random() < 0.3:
                n = r.randint(1, 3)
                inner = ", ".join(e.src for e in parts)
                ginner = ", ".join(e.gold for e in parts)
                src, gold = "{%d{%s}}" % (n, inner), "{%d{%s}}" % (n, ginner)
                width = n * sum(e.width for e in parts)
            else:
                src = "{" + ", ".join(e.src for e in parts) + "}"
                gold = "{" + ", ".join(e.gold for e in parts) + "}"
                width = sum(e.width for e in parts)
                if self.sv and r.random() < 0.3:
                    z = self.operand_sized()
                    src = "{" + src[1:-1] + ", {0{" + z.src + "}}}"
                    gold = "{" + gold[1:-1] + "}"
            return Expr(src, gold, width)
        if p < 0.8:
            a = self.expr(depth - 1)
            f = r.choice(["$signed", "$unsigned"])
            return join([f + "(", a, ")"], "", a.width, f == "$signed")
        if p < 0.85 and self.sv:
            a = self.expr(depth - 1)
            c = r.random()
            if c < 0.5:
                w = self.width()
                return Expr("%d'(%s)" % (w, a.src), "%d'(%s)" % (w, a.gold), w, a.signed)
            f = r.choice(["signed", "unsigned"])
            return Expr("%s'(%s)" % (f, a.src), "$%s(%s)" % (f, a.gold), a.width, f == "signed", a.unsized)
        if p < 0.9:
            # No functions in a module of its own (their declarations are the top's).
            return self.operand() if self.no_calls else self.call(depth)
        if p < 0.95 and self.sv:
            return self.inside(depth)
        if self.sv:
            return self.wildcard_equality(depth)
        return self.operand()

    def operand_sized(self):
        name, width, signed = self.rng.choice(self.inputs)
        return Expr(name, width=width, signed=signed)

    def power(self, a, depth):
        """a ** n: the judge cannot prove powers, so it reads the product of n factors; a
        variable exponent (narrow, unsigned) reads one product for each of its values."""
        r = self.rng

        def product(n):
            if n == 0:
                # 1 at the width and sign of a, which the context sees: the negation of the
                # inversion of zero.
                return "(-(~(%s ^ %s)))" % (a.gold, a.gold)
            return "(" + " * ".join([a.gold] * n) + ")"

        known = a.width is not None
        if r.random() < 0.5:
            n = r.randint(0 if known else 1, 4)
            return Expr("%s ** %d" % (a.src, n), product(n), a.width, a.signed)
        narrow = [x for x in self.inputs if x[1] <= 3 and not x[0].startswith("s")]
        if not narrow or not known:
            return Expr("%s ** 2" % a.src, product(2), a.width, a.signed)
        name, width, signed = r.choice(narrow)
        b = "$unsigned(%s)" % name if signed else name
        gold = "(" + " : ".join("(%s == %d) ? %s" % (b, k, product(k)) for k in range(2 ** width - 1))
        gold += " : " + product(2 ** width - 1) + ")"
        return Expr("%s ** %s" % (a.src, b), gold, a.width, a.signed)

    def call(self, depth):
        """A call of a function of its own argument width: the argument is evaluated at that
        width as an assignment's source is."""
        r = self.rng
        if not self.functions or r.random() < 0.4:
            n = self.name("f")
            aw, asg = self.width(), r.random() < 0.5
            rw, rsg = self.width(), r.random() < 0.5
            body = r.choice(["x", "x + 1'b1", "x >>> 1", "-x", "{x, 1'b0}", "x[%d:0]" % (aw - 1), "~x"])
            sg = lambda s: " signed" if s else ""
            text = "  function%s [%d:0] %s(input%s [%d:0] x);\n    %s = %s;\n  endfunction\n" % (
                sg(rsg), rw - 1, n, sg(asg), aw - 1, n, body)
            self.decls.append((text, text))
            self.functions.append((n, rw, rsg))
        n, rw, rsg = r.choice(self.functions)
        a = self.expr(depth - 1)
        return Expr("%s(%s)" % (n, a.src), "%s(%s)" % (n, a.gold), rw, rsg, a.unsized)

    def inside(self, depth):
        """x inside {items}: operands all unsigned or all signed, so that every reading of
        their common width agrees."""
        r = self.rng
        signed = r.random() < 0.4
        a = self.sign_as(paren(self.expr(depth - 1)), signed)
        items_src, items_gold = [], []
        for _ in range(r.randint(1, 3)):
            if r.random() < 0.4:
                lo = self.sign_as(paren(self.expr(depth - 2)), signed)
                hi = self.sign_as(paren(self.expr(depth - 2)), signed)
                items_src.append("[%s:%s]" % (lo.src, hi.src))
                items_gold.append("(%s >= %s && %s <= %s)" % (a.gold, lo.gold, a.gold, hi.gold))
            else:
                e = self.sign_as(paren(self.expr(depth - 2)), signed)
                items_src.append(e.src)
                items_gold.append("(%s == %s)" % (a.gold, e.gold))
        return Expr("(%s inside {%s})" % (a.src, ", ".join(items_src)), "(" + " || ".join(items_gold) + ")", 1)

    def sign_as(self, e, signed):
        f = "$signed" if signed else "$unsigned"
        return Expr("%s(%s)" % (f, e.src), "%s(%s)" % (f, e.gold), e.width, signed, e.unsized)

    def wildcard_equality(self, depth):
        """a ==? P with x and z digits in the pattern: those bits compare equal to anything."""
        r = self.rng
        w = r.randint(1, 12)
        signed = r.random() < 0.3
        digits = [r.choice("01xz?") for _ in range(w)]
        if signed:
            digits[0] = r.choice("01")
        pattern = "".join(digits)
        care = "".join("0" if d in "01" else "1" for d in digits)
        value = "".join(d if d in "01" else "0" for d in digits)
        s = "s" if signed else ""
        a = paren(self.expr(depth - 1))
        op = r.choice(["==?", "!=?"])
        gold = "((%s | %d'%sb%s) %s (%d'%sb%s | %d'%sb%s))" % (
            a.gold, w, s, care, "==" if op == "==?" else "!=", w, s, value, w, s, care)
        return Expr("(%s %s %d'%sb%s)" % (a.src, op, w, s, pattern), gold, 1)

    def stream(self):
        """A streaming concatenation of inputs into a variable of exactly its width."""
        r = self.rng
        parts = []
        for _ in range(r.randint(1, 3)):
            name, width, _ = r.choice(self.inputs)
            if width > 1 and r.random() < 0.3:
                hi = r.randint(0, width - 1)
                lo = r.randint(0, hi)
                parts.append(("%s[%d:%d]" % (name, hi, lo), name, hi, lo))
            else:
                parts.append((name, name, width - 1, 0))
        total = sum(hi - lo + 1 for _, _, hi, lo in parts)
        # The stream's bits, most significant first, as selects of the inputs.
        bits = [(n, b) for _, n, hi, lo in parts for b in range(hi, lo - 1, -1)]
        left = r.random() < 0.5
        size = r.choice([1, 1, 2, 3, 4, 8])
        slice_text = "" if size == 1 and r.random() < 0.5 else str(size)
        src_inner = ", ".join(p[0] for p in parts)
        if left:
            src = "{>>%s{%s}}" % (slice_text, src_inner)
            gold_bits = bits
        else:
            src = "{<<%s{%s}}" % (slice_text, src_inner)
            # Slices are taken from the right end; each keeps its bits in order.
            gold_bits = []
            end = total
            while end > 0:
                start = max(0, end - size)
                gold_bits += bits[start:end]
                end = start
        gold = "{" + ", ".join("%s[%d]" % b for b in gold_bits) + "}"
        n = self.name("s")
        self.decls.append(("  logic [%d:0] %s;\n" % (total - 1, n), "  wire [%d:0] %s;\n" % (total - 1, n)))
        self.items.append(("  assign %s = %s;\n" % (n, src), "  assign %s = %s;\n" % (n, gold)))
        return n, total

    # ---- Module bodies ----

    def add_output(self, width, signed, variable):
        n = "o%d" % len(self.outputs)
        self.outputs.append((n, width, signed, variable))
        return n

    def comb_body(self):
        r = self.rng
        depth = 3 if self.kind == "arith" else 4
        if self.sv and r.random() < 0.3:
            for _ in range(r.randint(1, 2)):
                n, w = self.stream()
                self.inputs.append((n, w, False))
        for _ in range(r.randint(2, 5)):
            e = self.expr(depth)
            o = self.add_output(self.width(), r.random() < 0.4, False)
            self.items.append(("  assign %s = %s;\n" % (o, e.src), "  assign %s = %s;\n" % (o, e.gold)))

    def statement(self, depth, targets, indent, loop_var=None):
        """A procedural statement assigning some of the targets (name, width)."""
        r = self.rng
        pad = "  " * indent
        p = r.random()
        if depth <= 0 or p < 0.3:
            name, width = r.choice(targets)
            lhs = name
            if width > 1 and r.random() < 0.25:
                hi = r.randint(0, width - 1)
                lo = r.randint(0, hi)
                lhs = "%s[%d:%d]" % (name, hi, lo)
            elif width > 1 and r.random() < 0.15:
                lhs = "%s[%s]" % (name, self.inputs[-1][0])
            e = self.expr(2)
            if loop_var and r.random() < 0.4:
                # In parentheses: "a <<< b + k" shifts by b + k, which the judge's unsigned
                # reading of the amount would split.
                e = Expr("(%s) + %s" % (e.src, loop_var), "(%s) + %s" % (e.gold, loop_var))
            return Expr("%s%s = %s;\n" % (pad, lhs, e.src), "%s%s = %s;\n" % (pad, lhs, e.gold))
        if p < 0.55:
            c = self.expr(2)
            a = self.block(depth - 1, targets, indent + 1, loop_var)
            text = Expr("%sif (%s) begin\n%s%send\n" % (pad, c.src, a.src, pad),
                        "%sif (%s) begin\n%s%send\n" % (pad, c.gold, a.gold, pad))
            if r.random() < 0.6:
                b = self.block(depth - 1, targets, indent + 1, loop_var)
                text.src = text.src[:-1] + " else begin\n%s%send\n" % (b.src, pad)
                text.gold = text.gold[:-1] + " else begin\n%s%send\n" % (b.gold, pad)
            return text
        if p < 0.8:
            if self.kind == "case" or self.kind == "latch" and r.random() < 0.5:
                return self.case_priority(depth, targets, indent, loop_var)
            return self.case(depth, targets, indent, loop_var)
        if p < 0.92 and not loop_var:
            v = self.name("k")
            n = r.randint(1, 4)
            body = self.block(depth - 1, targets, indent + 1, v)
            gold_head = ""
            if self.sv and r.random() < 0.6:
                # The judge reads no break or continue: a flag skips the rest of the body
                # (break: of every later iteration too).
                c = self.expr(1)
                jump = r.choice(["break", "continue"])
                first = r.random() < 0.5
                src = "%s  if (%s) %s;\n" % (pad, c.src, jump)
                body.src = src + body.src if first else body.src + src
                if jump == "continue":
                    if first:
                        body.gold = "%s  if (!(%s)) begin\n%s%s  end\n" % (pad, c.gold, body.gold, pad)
                else:
                    f = self.name("brk")
                    self.decls.append(("", "  reg %s;\n" % f))
                    gold_head = "%s%s = 1'b0;\n" % (pad, f)
                    self.flags.append(f)
                    if first:
                        body.gold = "%s  if (!%s) begin\n%s    if (%s) %s = 1'b1;\n%s    if (!%s) begin\n%s%s    end\n%s  end\n" % (
                            pad, f, pad, c.gold, f, pad, f, body.gold, pad, pad)
                    else:
                        body.gold = "%s  if (!%s) begin\n%s%s    if (%s) %s = 1'b1;\n%s  end\n" % (
                            pad, f, body.gold, pad, c.gold, f, pad)
            head = "%sfor (int %s = 0; %s < %d; %s++) begin\n" % (pad, v, v, n, v) if self.sv else \
                "%sfor (%s = 0; %s < %d; %s = %s + 1) begin\n" % (pad, v, v, n, v, v)
            if not self.sv:
                self.decls.append(("  integer %s;\n" % v, "  integer %s;\n" % v))
            return Expr(head + body.src + pad + "end\n", gold_head + head + body.gold + pad + "end\n")
        return self.statement(0, targets, indent, loop_var)

    def block(self, depth, targets, indent, loop_var=None):
        parts = [self.statement(depth, targets, indent, loop_var) for _ in range(self.rng.randint(1, 2))]
        return Expr("".join(p.src for p in parts), "".join(p.gold for p in parts))

    def case(self, depth, targets, indent, loop_var):
        r = self.rng
        pad = "  " * indent
        kw = r.choice(["case", "casez", "casex"])
        name, width, _ = r.choice(self.inputs)
        w = min(width, 6)
        sel = "%s[%d:0]" % (name, w - 1) if width > 1 else name
        items_src, items_gold = [], []
        used = set()
        for _ in range(r.randint(1, 4)):
            digits = "01" + ("xz?" if kw != "case" else "")
            pattern = "".join(r.choice(digits) if r.random() < 0.8 else r.choice("01") for _ in range(w))
            if kw == "case":
                pattern = "".join(d for d in pattern)
            if pattern in used:
                continue
            used.add(pattern)
            s = self.block(depth - 1, targets, indent + 2, loop_var)
            item = "%s  %d'b%s: begin\n%s%s  end\n" % (pad, w, pattern, s.src, pad)
            gitem = "%s  %d'b%s: begin\n%s%s  end\n" % (pad, w, pattern, s.gold, pad)
            items_src.append(item)
            items_gold.append(gitem)
        if r.random() < 0.6:
            s = self.block(depth - 1, targets, indent + 2, loop_var)
            items_src.append("%s  default: begin\n%s%s  end\n" % (pad, s.src, pad))
            items_gold.append("%s  default: begin\n%s%s  end\n" % (pad, s.gold, pad))
        head = "%s%s (%s)\n" % (pad, kw, sel)
        return Expr(head + "".join(items_src) + pad + "endcase\n", head + "".join(items_gold) + pad + "endcase\n")

    def proc_body(self):
        """always_comb/always @* processes; outputs without a default in some runs become
        latches (the proof is then sequential). The latch kind leaves more outputs without a
        default and writes always_latch for some of its processes."""
        r = self.rng
        self.latch = False
        latch_kind = self.kind == "latch"
        for _ in range(r.randint(1, 2)):
            targets = []
            for _ in range(r.randint(1, 3)):
                w = self.width()
                o = self.add_output(w, r.random() < 0.3, True)
                targets.append((o, w))
            defaults = Expr("", "")
            held = False
            for o, w in targets:
                if r.random() < (0.4 if latch_kind else 0.85):
                    e = self.expr(2)
                    defaults.src += "    %s = %s;\n" % (o, e.src)
                    defaults.gold += "    %s = %s;\n" % (o, e.gold)
                else:
                    self.latch = held = True
            self.flags = []
            body = self.block(3, targets, 2)
            head = "  always_comb begin\n" if self.sv and r.random() < 0.5 else "  always @* begin\n"
            if self.latch and self.sv:
                head = "  always @* begin\n"
            src_head = head
            if latch_kind and held and self.sv and r.random() < 0.5:
                src_head = "  always_latch begin\n"
            flags = "".join("    %s = 1'b0;\n" % f for f in self.flags)
            self.items.append((src_head + defaults.src + body.src + "  end\n",
                               head + flags + defaults.gold + body.gold + "  end\n"))

    def seq_body(self):
        """Flip-flops with synchronous or asynchronous resets, writes to parts of vectors,
        memories written and read at variable indices."""
        r = self.rng
        self.inputs.insert(0, ("rst", 1, False))
        clk = "clk"
        kind = r.choice(["async", "sync", "none"])
        targets = []
        for _ in range(r.randint(1, 3)):
            w = self.width()
            o = self.add_output(w, r.random() < 0.3, True)
            targets.append((o, w))
        head = "  always @(posedge clk or posedge rst) begin\n" if kind == "async" else "  always @(posedge clk) begin\n"
        if self.sv and r.random() < 0.5:
            head = head.replace("always", "always_ff")
        body = Expr("", "")
        for _ in range(r.randint(1, 3)):
            name, width = r.choice(targets)
            lhs = name
            if width > 1 and r.random() < 0.4:
                hi = r.randint(0, width - 1)
                lo = r.randint(0, hi)
                lhs = "%s[%d:%d]" % (name, hi, lo)
            elif width > 1 and r.random() < 0.3:
                lhs = "%s[%s]" % (name, self.inputs[-1][0])
            e = self.expr(2)
            line = "      %s <= %s;\n" % (lhs, e.src), "      %s <= %s;\n" % (lhs, e.gold)
            if r.random() < 0.4:
                c = self.expr(1)
                line = ("      if (%s) %s" % (c.src, line[0].lstrip()), "      if (%s) %s" % (c.gold, line[1].lstrip()))
            body.src += line[0]
            body.gold += line[1]
        if kind == "none":
            text = head + body.src + "  end\n", head + body.gold + "  end\n"
        else:
            resets = "".join("      %s <= %s;\n" % (o, self.literal().src if r.random() < 0.5 else "0")
                             for o, _ in targets)
            text = (head + "    if (rst) begin\n" + resets + "    end else begin\n" + body.src + "    end\n  end\n",
                    head + "    if (rst) begin\n" + resets + "    end else begin\n" + body.gold + "    end\n  end\n")
        self.items.append(text)
        if r.random() < 0.5:
            self.memory()

    def memory(self):
        r = self.rng
        w = r.randint(1, 8)
        bits = r.randint(1, 3)
        depth = 2 ** bits
        m = self.name("mem")
        self.decls.append(("  reg [%d:0] %s [0:%d];\n" % (w - 1, m, depth - 1),) * 2)
        # Write addresses stay in range: the judge wraps an address out of range onto a
        # word, where a write there does nothing.
        name, width, _ = r.choice([x for x in self.inputs if x[1] >= bits and not x[0].startswith("s")] or
                                  [self.inputs[1]])
        wa = "%s[%d:0]" % (name, bits - 1) if width >= bits else name
        ra = r.choice(self.inputs)[0]
        we = r.choice(self.inputs)[0]
        # Data from an input: the judge folds a memory written only with constants into
        # those constants, where its unwritten words are x.
        d = join([paren(self.expr(2)), " ^ ", self.operand_sized()], "")
        lhs = "%s[%s]" % (m, wa)
        if w > 2 and r.random() < 0.3:
            lhs += "[%d:0]" % r.randint(0, w - 2)
        text = "  always @(posedge clk) if (%s[0]) %s <= %s;\n" % (we, lhs, d.src)
        gtext = "  always @(posedge clk) if (%s[0]) %s <= %s;\n" % (we, lhs, d.gold)
        self.items.append((text, gtext))
        o = self.add_output(w, False, False)
        if self.xfree:
            ra = wa
        ridx = ra if self.xfree else "%s[%d:0]" % (ra, min(2, [x for x in self.inputs if x[0] == ra][0][1] - 1)) \
            if [x for x in self.inputs if x[0] == ra][0][1] > 1 else ra
        self.items.append(("  assign %s = %s[%s];\n" % (o, m, ridx),) * 2)

    # ---- Streams into other widths ----

    def stream_bits(self):
        """Inputs and selects of them as the elements of a stream: (source texts, the bits most
        significant first as (name, bit))."""
        r = self.rng
        parts, bits = [], []
        for _ in range(r.randint(1, 3)):
            name, width, _ = r.choice(self.inputs)
            hi, lo = width - 1, 0
            text = name
            if width > 1 and r.random() < 0.3:
                hi = r.randint(0, width - 1)
                lo = r.randint(0, hi)
                text = "%s[%d:%d]" % (name, hi, lo)
            parts.append(text)
            bits += [(name, b) for b in range(hi, lo - 1, -1)]
        return parts, bits

    def slice_size(self):
        """A slice size as the source writes it and its value: a number, a type or a
        localparam expression (which the judge does not need)."""
        r = self.rng
        c = r.random()
        if c < 0.2:
            return "", 1
        if c < 0.35:
            t, n = r.choice([("byte", 8), ("shortint", 16), ("int", 32), ("bit", 1), ("logic [2:0]", 3)])
            if " " in t:
                n_ = self.name("t")
                self.decls.append(("  typedef %s %s;\n" % (t, n_), ""))
                t = n_
            return t, n
        if c < 0.45:
            n = r.randint(1, 9)
            p = self.name("P")
            self.decls.append(("  localparam int %s = %d;\n" % (p, n - 1), ""))
            return "(%s + 1)" % p, n
        n = r.choice([1, 2, 3, 4, 5, 8, 16, 70])
        return str(n), n

    def stream_body(self):
        """Streams packed into targets at least as wide (the stream fills the most significant
        bits, zeros the rest) and unpacked from sources at least as wide (the stream takes the
        source's most significant bits, the rest is dropped)."""
        r = self.rng
        self.sv = True
        for _ in range(r.randint(2, 4)):
            parts, bits = self.stream_bits()
            total = len(bits)
            size_text, size = self.slice_size()
            op = r.choice([">>", "<<"])
            stream = "{%s%s{%s}}" % (op, size_text, ", ".join(parts))
            # Slices of the stream: from the right end for <<, each keeping its bit order.
            if op == ">>":
                packed = bits
            else:
                packed, end = [], total
                while end > 0:
                    packed += bits[max(0, end - size):end]
                    end = max(0, end - size)
            if r.random() < 0.6:
                extra = r.choice([0, 0, r.randint(1, 4), r.randint(1, 40)])
                w = total + extra
                o = self.add_output(w, r.random() < 0.2, True)
                gold = "{" + ", ".join("%s[%d]" % b for b in packed) + (", %d'b0" % extra if extra else "") + "}"
                c = r.random()
                if c < 0.3:
                    src = "  assign %s = %s;\n" % (o, stream)
                elif c < 0.5 and extra:
                    # Through a cast to a width between the stream's and the target's.
                    cw = r.randint(total, w)
                    src = "  assign %s = %d'(%s);\n" % (o, cw, stream)
                    gold = "{%s%s%s}" % ("%d'b0, " % (w - cw) if w > cw else "",
                                         ", ".join("%s[%d]" % b for b in packed),
                                         ", %d'b0" % (cw - total) if cw > total else "")
                else:
                    src = "  always_comb %s = %s;\n" % (o, stream)
                self.items.append((src, "  assign %s = %s;\n" % (o, gold)))
                continue
            # Unpacked into new outputs from a source of at least the stream's width: the
            # stream's slices of the source's top bits, read back in reverse order for <<.
            targets = []
            left = total
            while left > 0:
                w = min(left, r.randint(1, max(1, left)))
                targets.append((self.add_output(w, False, True), w))
                left -= w
            ws = total + r.choice([0, 0, r.randint(1, 5)])
            u = self.name("u")
            terms, have = [], 0
            while have < ws:
                name, width, _ = r.choice(self.inputs)
                terms.append(name)
                have += width
            source = "{%s}" % ", ".join(terms)
            self.decls.append(("  logic [%d:0] %s;\n" % (ws - 1, u), "  wire [%d:0] %s;\n" % (ws - 1, u)))
            self.items.append(("  assign %s = %s;\n" % (u, source),) * 2)
            top = [(u, ws - 1 - k) for k in range(total)]
            if op == "<<":
                chunks = [top[k:k + size] for k in range(0, total, size)]
                top = [b for chunk in reversed(chunks) for b in chunk]
            lhs = "{%s}" % ", ".join(t for t, _ in targets)
            gold = "  assign %s = {%s};\n" % (lhs, ", ".join("%s[%d]" % b for b in top))
            src = "  always_comb {%s%s{%s}} = %s;\n" % (op, size_text, ", ".join(t for t, _ in targets), u)
            self.items.append((src, gold))
        if r.random() < 0.5:
            e = self.expr(3)
            o = self.add_output(self.width(), r.random() < 0.4, False)
            self.items.append(("  assign %s = %s;\n" % (o, e.src), "  assign %s = %s;\n" % (o, e.gold)))

    # ---- Functions with loops and early returns ----

    def function_body(self):
        """Functions of two arguments whose loops return early, break and continue: the judge
        reads flags for them (done, stop, skip) and the function's name for return."""
        r = self.rng
        self.sv = True
        # Arguments folded to constants make a select out of range, which is refused.
        self.xfree = True
        outer = self.inputs
        functions = []
        for _ in range(r.randint(1, 3)):
            n = self.name("fn")
            xw, yw, rw = self.width(), r.randint(1, 6), self.width()
            xs, rs, accs = r.random() < 0.4, r.random() < 0.4, r.random() < 0.3
            sg = lambda s: "signed " if s else ""
            self.inputs = [("x", xw, xs), ("acc", rw, accs), ("y", yw, False)]
            k = r.randint(1, 5)
            steps = []
            for _ in range(r.randint(2, 4)):
                c = r.random()
                if c < 0.3:
                    steps.append(("ret", self.expr(1), self.expr(2)))
                elif c < 0.45:
                    steps.append(("brk", self.expr(1)))
                elif c < 0.55:
                    steps.append(("cont", self.expr(1)))
                else:
                    e = self.expr(2)
                    if r.random() < 0.5:
                        e = Expr("(%s) + j" % e.src, "(%s) + j" % e.gold)
                    steps.append(("set", e))
            final = self.expr(2)
            # The accumulator starts from the arguments alone.
            self.inputs = [("x", xw, xs), ("y", yw, False)]
            init = self.expr(2)
            self.inputs = outer
            src = "  function automatic logic %s[%d:0] %s(input logic %s[%d:0] x, input logic [%d:0] y);\n" % (
                sg(rs), rw - 1, n, sg(xs), xw - 1, yw - 1)
            src += "    logic %s[%d:0] acc;\n    acc = %s;\n" % (sg(accs), rw - 1, init.src)
            src += "    for (int j = 0; j < %d; j++) begin\n" % k
            gold = "  function %s[%d:0] %s(input %s[%d:0] x, input [%d:0] y);\n" % (
                sg(rs), rw - 1, n, sg(xs), xw - 1, yw - 1)
            gold += "    reg %s[%d:0] acc;\n    reg done, stop, skip;\n    integer j;\n    begin\n" % (sg(accs), rw - 1)
            gold += "      done = 0; stop = 0; %s = 0;\n      acc = %s;\n" % (n, init.gold)
            gold += "      for (j = 0; j < %d; j = j + 1) begin\n        skip = 0;\n" % k
            live = "if (!done && !stop && !skip) "
            for step in steps:
                if step[0] == "ret":
                    src += "      if (%s) return %s;\n" % (step[1].src, step[2].src)
                    gold += "        %sif (%s) begin %s = %s; done = 1; end\n" % (live, step[1].gold, n, step[2].gold)
                elif step[0] == "brk":
                    src += "      if (%s) break;\n" % step[1].src
                    gold += "        %sif (%s) stop = 1;\n" % (live, step[1].gold)
                elif step[0] == "cont":
                    src += "      if (%s) continue;\n" % step[1].src
                    gold += "        %sif (%s) skip = 1;\n" % (live, step[1].gold)
                else:
                    src += "      acc = %s;\n" % step[1].src
                    gold += "        %sacc = %s;\n" % (live, step[1].gold)
            src += "    end\n"
            gold += "      end\n"
            if r.random() < 0.5:
                src += "    return %s;\n" % final.src
            else:
                src += "    %s = %s;\n" % (n, final.src)
            gold += "      if (!done) %s = %s;\n    end\n" % (n, final.gold)
            self.decls.append((src + "  endfunction\n", gold + "  endfunction\n"))
            functions.append((n, rw, rs))
        for _ in range(r.randint(1, 3)):
            calls = []
            for _ in range(r.randint(1, 2)):
                n, rw, rs = r.choice(functions)
                a, b = self.expr(2), self.expr(1)
                calls.append(Expr("%s(%s, %s)" % (n, a.src, b.src), "%s(%s, %s)" % (n, a.gold, b.gold), rw, rs))
            e = calls[0] if len(calls) == 1 else join([calls[0], r.choice([" + ", " ^ ", " < ", " - "]), calls[1]], "")
            o = self.add_output(self.width(), r.random() < 0.4, False)
            self.items.append(("  assign %s = %s;\n" % (o, e.src), "  assign %s = %s;\n" % (o, e.gold)))

    # ---- case inside, overlapping casez items, priority on expressions ----

    def case_priority(self, depth, targets, indent, loop_var):
        """A case whose items overlap, the first matching one taken: case inside with values,
        ranges (some empty) and wildcard patterns, casez of overlapping patterns, or case (1'b1)
        of expressions. The judge reads an if chain."""
        r = self.rng
        pad = "  " * indent
        name, width, _ = r.choice(self.inputs)
        w = min(width, 6)
        sel = "%s[%d:0]" % (name, w - 1) if width > 1 else name
        form = r.choice(["inside", "casez", "priority"]) if self.sv else r.choice(["casez", "priority"])

        def pattern(digits):
            return "".join(r.choice(digits) if r.random() < 0.5 else r.choice("01") for _ in range(w))

        def wild(p):
            care = "".join("0" if d in "01" else "1" for d in p)
            value = "".join(d if d in "01" else "0" for d in p)
            return "((%s | %d'b%s) == (%d'b%s | %d'b%s))" % (sel, w, care, w, value, w, care)

        items = []  # (source labels, judge condition)
        if form == "priority":
            head = "%scase (1'b1)\n" % pad
            groups = []
            for _ in range(r.randint(1, 4)):
                labels = [self.expr(1) for _ in range(r.randint(1, 2))]
                groups.append([e if e.width else self.operand_sized() for e in labels])
            # Every label is evaluated at the widest label's width (unsigned, as 1'b1 is), and
            # matches when it equals 1 there.
            wmax = max(e.width for labels in groups for e in labels)
            for labels in groups:
                items.append((", ".join(e.src for e in labels),
                              " || ".join("(({%d{1'b0}} | (%s)) == 1'b1)" % (wmax, e.gold) for e in labels)))
        else:
            head = "%s%s (%s)%s\n" % (pad, "case" if form == "inside" else "casez", sel,
                                       " inside" if form == "inside" else "")
            base = pattern("01?")
            for _ in range(r.randint(1, 5)):
                labels, conds = [], []
                for _ in range(r.randint(1, 2)):
                    c = r.random()
                    if form == "casez" or c < 0.35:
                        # Overlapping the base pattern: more or fewer of its bits fixed.
                        p = "".join(d if r.random() < 0.6 else r.choice("01?") for d in base)
                        if form == "casez" and r.random() < 0.3:
                            p = p.replace("?", "z")
                        labels.append("%d'b%s" % (w, p))
                        conds.append(wild(p.replace("z", "?")))
                    elif c < 0.7:
                        lo, hi = r.randint(0, 2 ** w - 1), r.randint(0, 2 ** w - 1)
                        if r.random() < 0.8 and lo > hi:
                            lo, hi = hi, lo
                        labels.append("[%d'd%d:%d'd%d]" % (w, lo, w, hi))
                        conds.append("(%s >= %d'd%d && %s <= %d'd%d)" % (sel, w, lo, sel, w, hi) if lo <= hi else "1'b0")
                    else:
                        v = r.randint(0, 2 ** w - 1)
                        labels.append("%d'd%d" % (w, v))
                        conds.append("(%s == %d'd%d)" % (sel, w, v))
                items.append((", ".join(labels), " || ".join(conds)))
        src, gold = head, ""
        default = None
        if r.random() < 0.6:
            default = self.block(depth - 1, targets, indent + 2, loop_var)
        at = r.randint(0, len(items))
        for k, (labels, cond) in enumerate(items):
            if default is not None and k == at:
                src += "%s  default: begin\n%s%s  end\n" % (pad, default.src, pad)
            s = self.block(depth - 1, targets, indent + 2, loop_var)
            src += "%s  %s: begin\n%s%s  end\n" % (pad, labels, s.src, pad)
            gold += "%s%sif (%s) begin\n%s%s  end\n" % (pad, "else " if k else "", cond, s.gold, pad)
        if default is not None:
            if at == len(items):
                src += "%s  default: begin\n%s%s  end\n" % (pad, default.src, pad)
            gold += "%selse begin\n%s%s  end\n" % (pad, default.gold, pad) if items else default.gold
        return Expr(src + pad + "endcase\n", gold)

    # ---- Generate loops of parameter-dependent widths ----

    def generate_body(self):
        """A generate loop whose blocks take widths and offsets from constant functions of the
        module's parameters and the genvar, with a generate if inside and a parameterised
        module instantiated in each block; the judge reads the loop unrolled."""
        r = self.rng
        self.sv = True
        p, q = r.randint(1, 6), r.randint(0, 4)
        count = r.randint(1, 5)
        a, b, m = r.randint(0, 2), r.randint(0, 3), r.randint(2, 3)
        wid = lambda g: p + (a * g + b * (g % m)) % (q + 2)
        off = lambda g: sum(wid(k) for k in range(g))
        total = off(count)
        o = self.add_output(total, False, False)
        o2 = self.add_output(total, False, False)
        self.params = "#(parameter int P = %d, parameter int Q = %d) " % (p, q)
        src = "  function automatic int wid(int g);\n    return P + (%d * g + %d * (g %% %d)) %% (Q + 2);\n  endfunction\n" % (a, b, m)
        src += "  function automatic int off(int g);\n    off = 0;\n    for (int k = 0; k < g; k++) off += wid(k);\n  endfunction\n"
        self.decls.append((src, ""))
        limit = r.randint(1, 8)
        ew = r.randint(1, 8)
        # The module instantiated in every block: an expression of its inputs at width W.
        outer = self.inputs
        self.inputs = [("a", ew, False), ("s", 3, False)]
        self.no_calls, mark = True, len(self.decls)
        sub_expr = self.expr(2)
        # The judge's literal wires of the expression belong to the module that reads them.
        sub_wires = "".join(d[1] for d in self.decls[mark:])
        del self.decls[mark:]
        self.inputs, self.no_calls = outer, False
        self.sub = ("module sub #(parameter int W = 1, parameter int S = 0) (input [%d:0] a, input [2:0] s, output [W-1:0] y);\n"
                    "  assign y = (%s) + S;\nendmodule\n") % (ew - 1, sub_expr.src)
        self.sub_gold = ("module sub #(parameter integer W = 1, parameter integer S = 0) (input [%d:0] a, input [2:0] s, output [W-1:0] y);\n"
                         "  wire fill0 = 1'b0;\n%s  assign y = (%s) + S;\nendmodule\n") % (ew - 1, sub_wires, sub_expr.gold)
        e = self.expr(3)
        xa = self.operand_sized()
        name, iw, _ = r.choice(self.inputs)
        body = "  for (genvar g = 0; g < %d; g++) begin : blk\n" % count
        body += "    localparam int W = wid(g);\n    wire [W-1:0] t = %s;\n" % e.src
        body += "    if (W > %d) begin : wide\n      assign %s[off(g) +: W] = t ^ g;\n" % (limit, o)
        body += "    end else begin : narrow\n      assign %s[off(g) +: W] = ~t;\n    end\n" % o
        a_port = "%s[%d:0]" % (xa.src, ew - 1) if xa.width >= ew else xa.src
        s_port = "%s[2:0]" % name if iw >= 3 else name
        body += "    sub #(.W(W), .S(g)) u (.a(%s + g), .s(%s), .y(%s[off(g) +: W]));\n  end\n" % (a_port, s_port, o2)
        gold = ""
        for g in range(count):
            w, f = wid(g), off(g)
            gold += "  wire [%d:0] t_%d = %s;\n" % (w - 1, g, e.gold)
            if w > limit:
                gold += "  assign %s[%d:%d] = t_%d ^ %d;\n" % (o, f + w - 1, f, g, g)
            else:
                gold += "  assign %s[%d:%d] = ~t_%d;\n" % (o, f + w - 1, f, g)
            gold += "  sub #(.W(%d), .S(%d)) u_%d (.a(%s + %d), .s(%s), .y(%s[%d:%d]));\n" % (
                w, g, g, a_port, g, s_port, o2, f + w - 1, f)
        self.items.append((body, gold))

    def text(self, gold):
        ports = []
        if self.kind == "seq":
            ports.append("input clk")
        for n, w, s in self.inputs:
            if n.startswith("s"):
                continue
            ports.append("input %s[%d:0] %s" % ("signed " if s else "", w - 1, n))
        for n, w, s, v in self.outputs:
            kw = "output " + ("reg " if v and (gold or not self.sv) else "logic " if v else "")
            ports.append("%s%s[%d:0] %s" % (kw, "signed " if s else "", w - 1, n))
        k = 1 if gold else 0
        out = "module top %s(%s);\n" % (getattr(self, "params", "") if not gold else "", ", ".join(ports))
        if gold:
            out += "  wire fill0 = 1'b0;\n"
        out += "".join(d[k] for d in self.decls)
        out += "".join(i[k] for i in self.items)
        sub = getattr(self, "sub_gold" if gold else "sub", "")
        return out + "endmodule\n" + sub


def generate(seed, kind):
    rng = random.Random(seed)
    sv = rng.random() < 0.7 or kind in ("proc",) and rng.random() < 0.5
    m = Module(rng, kind, sv)
    m.latch = False
    if kind in ("wide", "arith"):
        m.comb_body()
    elif kind in ("proc", "case", "latch"):
        m.proc_body()
    elif kind == "stream":
        m.stream_body()
    elif kind == "func":
        m.function_body()
    elif kind == "gen":
        m.generate_body()
    else:
        m.seq_body()
    return m


def yosys_script(gold, gate, steps):
    read = "read_verilog -sv "
    s = ""
    for name, f in (("gold", gold), ("gate", gate)):
        # Latches become state before any optimisation: opt_dff rewrites a latch of constant
        # data into one that async2sync models as never storing the data.
        s += read + f + "\nproc\nasync2sync\nprep -flatten -top top\nmemory\nopt_clean\nasync2sync\nrename top %s\n" \
            "design -stash %s\n" % (name, name)
    s += "design -copy-from gold -as gold gold\ndesign -copy-from gate -as gate gate\n"
    s += "miter -equiv -flatten -make_assert -ignore_gold_x gold gate miter\n"
    if steps:
        s += "sat -verify -prove-asserts -show-ports -enable_undef -set-def-inputs -set-init-undef -seq %d miter\n" % steps
    else:
        s += "sat -verify -prove-asserts -show-ports -enable_undef -set-def-inputs miter\n"
    return s


def judge_powers(netlist):
    """The netlist's power cells as the judge can prove them: the product of the squares of
    the base chosen by the exponent's bits, and a negative exponent by the base's value."""
    def rewrite(m):
        name, wa, sa, wb, sb, wo = m.group(1), int(m.group(2)), m.group(3) == "s", int(m.group(4)), \
            m.group(5) == "s", int(m.group(6))
        body = m.group(7)
        k = wo - 1
        text = "    wire [%d:0] pw_x = a;\n" % k
        text += "    wire [%d:0] pw_s0 = pw_x;\n" % k
        for j in range(1, wb):
            text += "    wire [%d:0] pw_s%d = pw_s%d * pw_s%d;\n" % (k, j, j - 1, j - 1)
        factors = " * ".join("(b[%d] ? pw_s%d : %d'd1)" % (j, j, wo) for j in range(wb))
        text += "    wire [%d:0] pw_p = %s;\n" % (k, factors)
        if sb:
            minus = "(&a) ? (b[0] ? {%d{1'b1}} : %d'd1) : " % (wo, wo) if sa else ""
            text += "    wire [%d:0] pw_n = (a == %d'd1) ? %d'd1 : (a == %d'd0) ? {%d{1'bx}} : %s%d'd0;\n" % (
                k, wa, wo, wa, wo, minus, wo)
            text += "    wire [%d:0] pw_v = b[%d] ? pw_n : pw_p;\n" % (k, wb - 1)
        else:
            text += "    wire [%d:0] pw_v = pw_p;\n" % k
        return m.group(0)[:m.start(7) - m.start(0)] + text + body.replace("a ** b", "pw_v")
    return re.sub(r"module (pow_(\d+)([us])_(\d+)([us])_(\d+)\w*) \(a, b, o\);\n(?:.*\n){3}(.*\n)", rewrite, netlist)


# The netlist's latch cell: always @(gate or s or r or d) if (s) q <= 1; else if (r) q <= 0;
# else if (gate) q <= d.
LATCH_CELL = re.compile(r"always @\((\w+) or (\w+) or (\w+) or (\w+)\) begin\n\s*if \(\2\) (\w+) <= 1'b1;\n"
                        r"\s*else if \(\3\) \5 <= 1'b0;\n\s*else if \(\1\) \5 <= \4;\n\s*end")


def rewrite_latches(netlist, held):
    """The netlist's latch cells with q written as a function of its inputs; held(q, d) gives
    the declarations before it and the value while the gate is closed."""
    def cell(m):
        gate, s, r, d, q = m.groups()
        decls, value = held(q, d)
        return "%salways @* %s = %s ? 1'b1 : %s ? 1'b0 : %s ? %s : %s;" % (decls, q, s, r, gate, d, value)
    return LATCH_CELL.sub(cell, netlist)


def sampled_latches(netlist):
    """The latch cells as the simulation judge reads them: transparent while the gate is open,
    holding the value of the last settled input vector (sampled on tb.step) while it is
    closed, as the source's process does; a zero-delay latch of gate and data nets races when
    both change with one input."""
    return rewrite_latches(netlist, lambda q, d: ("reg held_%s ;\n    always @(posedge tb.step) held_%s <= %s;\n    " % (
        q, q, q), "held_" + q))


def transparent_latches(netlist):
    """The latch cells made transparent (a latch that never holds), which the sequential proof
    must refute: a judge that never reads a held value proves it."""
    return rewrite_latches(netlist, lambda q, d: ("", d))


def run(cmd, cwd, timeout):
    try:
        p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
        return p.returncode, p.stdout.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        return None, "timeout"


def prove(tool, work, gold_text, src_text, sv, steps, timeout, gate_edit=None):
    ext = ".sv" if sv else ".v"
    with open(os.path.join(work, "src" + ext), "w") as f:
        f.write(src_text)
    with open(os.path.join(work, "gold.sv"), "w") as f:
        f.write(gold_text)
    rc, log = run([tool, "--elaborate", "--top", "top", "-o", "net.v", "src" + ext], work, timeout)
    if rc is None:
        return "timeout", log
    if rc != 0:
        return "refused", log
    with open(os.path.join(work, "net.v")) as f:
        net = f.read()
    with open(os.path.join(work, "judged.v"), "w") as f:
        f.write((gate_edit or (lambda t: t))(judge_powers(net)))
    with open(os.path.join(work, "prove.ys"), "w") as f:
        f.write(yosys_script("gold.sv", "judged.v", steps))
    rc, ylog = run(["yosys", "-q", "-l", "yosys.log", "-s", "prove.ys"], work, timeout)
    if rc is None:
        return "timeout", ylog
    if rc == 0:
        return "proven", ylog
    if "proof did fail" in ylog or "proof finished - model found" in ylog:
        return "failed", ylog
    return "refused", ylog


def counterexample(work):
    """The input values of each step of the refuting trace in the proof's log, in order."""
    steps = {}
    try:
        with open(os.path.join(work, "yosys.log")) as f:
            for line in f:
                # A sequential proof's rows begin with the step; a combinational one's have none.
                m = re.match(r"\s+(?:(\d+) +)?\\in_(\w+) +\S+ +\S+ +([01]+)$", line)
                if m:
                    steps.setdefault(int(m.group(1) or 1), {})[m.group(2)] = m.group(3)
    except OSError:
        pass
    return [steps[k] for k in sorted(steps)]


def simulate(work, gold_text, ports, sequential, timeout, vectors=300):
    """Icarus, the second judge: the judge text and the netlist under the refuting trace of
    the proof, then under random inputs; true when an output bit that the judge text gives as
    0 or 1 differs."""
    trace = counterexample(work)
    with open(os.path.join(work, "net.v")) as f:
        net = sampled_latches(re.sub(r"\bmodule top\b", "module top_gate", f.read()))
    with open(os.path.join(work, "sim_gate.v"), "w") as f:
        f.write(net)
    with open(os.path.join(work, "sim_gold.sv"), "w") as f:
        f.write(gold_text)
    ins = [(n, w) for n, w, io in ports if io == "input" and n != "clk"]
    outs = [(n, w) for n, w, io in ports if io == "output"]
    tb = "module tb;\n  reg clk = 0, step = 0;\n  integer i, b, bad = 0, defined = 0;\n"
    tb += "".join("  reg [%d:0] %s;\n" % (w - 1, n) for n, w in ins)
    tb += "".join("  wire [%d:0] %s_g, %s_n;\n" % (w - 1, n, n) for n, w in outs)
    conn = lambda suffix: ", ".join([".clk(clk)"] * sequential + [".%s(%s)" % (n, n) for n, _ in ins] +
                                    [".%s(%s_%s)" % (n, n, suffix) for n, _ in outs])
    tb += "  top g(%s);\n  top_gate t(%s);\n" % (conn("g"), conn("n"))
    tb += "  initial begin\n    for (i = 0; i < %d; i = i + 1) begin\n" % vectors
    for n, w in ins:
        tb += "      %s = {%s};\n" % (n, ", ".join(["$random"] * ((w + 31) // 32)))
    for k, values in enumerate(trace):
        tb += "      if (i == %d) begin%s end\n" % (k, "".join(
            " %s = %d'b%s;" % (n, w, values[n]) for n, w in ins if n in values))
        if n == "rst":
            tb += "      if (i < 2) rst = 1;\n"
    tb += "      #1;\n"
    for n, w in outs:
        tb += ("      for (b = 0; b < %d; b = b + 1) if ((%s_g[b] === 1'b0 || %s_g[b] === 1'b1) && %s_g[b] !== %s_n[b]) begin\n"
               "        if (bad < 4) $display(\"DIFF %s at %%0d: %%b %%b\", i, %s_g, %s_n);\n        bad = bad + 1;\n"
               "        if (^%s_g !== 1'bx) defined = defined + 1;\n      end\n") % (w, n, n, n, n, n, n, n, n)
    tb += "      step = 1; #1; step = 0;\n"
    if sequential:
        tb += "      clk = 1; #1; clk = 0; #1;\n"
    tb += "    end\n    if (defined) $display(\"FAIL\");\n    else if (bad) $display(\"X-ONLY\");\n"
    tb += "    $finish;\n  end\nendmodule\n"
    with open(os.path.join(work, "tb.sv"), "w") as f:
        f.write(tb)
    rc, log = run(["iverilog", "-g2012", "-o", "tb.vvp", "tb.sv", "sim_gold.sv", "sim_gate.v"], work, timeout)
    if rc != 0:
        return None, log
    rc, log = run(["vvp", "-n", "tb.vvp"], work, timeout)
    return ("FAIL" in log), log


def ports_of(m):
    ports = [("clk", 1, "input")] if m.kind == "seq" else []
    ports += [(n, w, "input") for n, w, _ in m.inputs if not n.startswith("s")]
    return ports + [(n, w, "output") for n, w, _, _ in m.outputs]


def mutate(gold_text, ports):
    """The judge's text behind a wrapper that inverts its outputs (an output that no process
    writes is x, which the proof ignores): a judge that accepts every netlist proves it."""
    wrapper = gold_text[:gold_text.index(");\n") + 3].replace("output reg ", "output ")
    outs = [(n, w) for n, w, io in ports if io == "output"]
    wrapper += "".join("  wire [%d:0] %s_judge;\n  assign %s = ~%s_judge;\n" % (w - 1, n, n, n) for n, w in outs)
    wrapper += "  top_judge j(%s);\nendmodule\n" % ", ".join(
        ".%s(%s%s)" % (n, n, "_judge" if io == "output" else "") for n, _, io in ports)
    return wrapper + re.sub(r"\bmodule top\b", "module top_judge", gold_text)


def one_case(job):
    tool, out, seed, kind, timeout, mutant, latch_steps = job
    m = generate(seed, kind)
    src, gold = m.text(False), m.text(True)
    steps = 6 if kind == "seq" else latch_steps if m.latch else 0
    work = tempfile.mkdtemp(prefix="expr_equiv_")
    try:
        result, log = prove(tool, work, gold, src, m.sv, steps, timeout)
        latches = result != "refused" and os.path.exists(os.path.join(work, "net.v")) and \
            "DRAVIK_DLATCH" in open(os.path.join(work, "net.v")).read()
        if result == "failed":
            # Yosys refutes; Icarus decides whether the netlist differs from the source (a
            # netlist fault) or only from Yosys's reading of it. A difference only where the
            # source's output holds an x bit (an index out of range, a division by zero) is
            # the netlist's choice for the x.
            differs, slog = simulate(work, gold, ports_of(m), m.kind == "seq", timeout)
            log += "\n--- simulation\n" + slog
            if differs is None:
                result = "failed-unsimulated"
            elif not differs:
                result = "x-only" if "X-ONLY" in slog else "disputed"
        mutants = {}
        if result == "proven":
            if mutant:
                mutants["mutant"], _ = prove(tool, work, mutate(gold, ports_of(m)), src, m.sv, steps, timeout)
            if latches:
                mutants["hold"], _ = prove(tool, work, gold, src, m.sv, steps, timeout, transparent_latches)
        if result != "proven" or "proven" in mutants.values():
            tag = result if result != "proven" else "-".join(k for k, v in mutants.items() if v == "proven") + "-proven"
            keep = os.path.join(out, "%s-%s-%d%s" % (tag, kind, seed, "-xfree" if m.xfree else ""))
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(work, keep)
            with open(os.path.join(keep, "log.txt"), "w") as f:
                f.write(log)
        return seed, kind, result + ("-latch" if latches else ""), mutants
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tool", default=os.path.join(ROOT, "build-release/tools/hdlx2"),
                        help="the host program (default: the release build)")
    parser.add_argument("--seed", type=int, default=1, help="the first case's seed; case k has seed S+k")
    parser.add_argument("--count", type=int, default=200, help="cases of each kind")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--kinds", default=",".join(KINDS), help="comma-separated: " + ",".join(KINDS))
    parser.add_argument("--out", default="expr-equiv-out", help="where failing cases are kept")
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds for each tool run")
    parser.add_argument("--mutant-every", type=int, default=10, help="prove every K-th case's mutant too")
    parser.add_argument("--latch-steps", type=int, default=6,
                        help="steps of the bounded proof of a netlist with latches (fewer: faster, weaker)")
    parser.add_argument("--case", type=int, help="write the source and judge texts of this seed (first kind) and stop")
    args = parser.parse_args()
    if args.latch_steps < 1:
        parser.error("--latch-steps needs at least one step: a latch is state")
    kinds = args.kinds.split(",")
    if args.case is not None:
        m = generate(args.case, kinds[0])
        sys.stdout.write(m.text(False) + "// judge:\n" + m.text(True))
        return
    if not os.access(args.tool, os.X_OK):
        sys.exit(f"fuzz/expr-equiv.py: no host program at {args.tool}: build it with "
                 "'BUILD_DIR=build-release bash scripts/build.sh user', or name one with --tool")
    if not shutil.which("yosys"):
        sys.exit("fuzz/expr-equiv.py: no yosys on the search path")
    os.makedirs(args.out, exist_ok=True)
    jobs = [(os.path.abspath(args.tool), os.path.abspath(args.out), args.seed + k, kind, args.timeout,
             k % args.mutant_every == 0, args.latch_steps) for kind in kinds for k in range(args.count)]
    counts = {}
    with multiprocessing.Pool(args.jobs) as pool:
        for seed, kind, result, mutants in pool.imap_unordered(one_case, jobs):
            counts.setdefault(kind, {}).setdefault(result, 0)
            counts[kind][result] += 1
            for name, mutant_result in mutants.items():
                key = name + "-" + ("refuted" if mutant_result == "failed" else mutant_result)
                counts[kind].setdefault(key, 0)
                counts[kind][key] += 1
            proven = [name for name, v in mutants.items() if v == "proven"]
            if not result.startswith("proven") or proven:
                print("%s %s seed %d%s" % (result, kind, seed, "".join(" (%s proven)" % n for n in proven)), flush=True)
    for kind in kinds:
        c = counts.get(kind, {})
        print("%-6s " % kind + " ".join("%s=%d" % (k, v) for k, v in sorted(c.items())))


if __name__ == "__main__":
    main()
