#!/usr/bin/env python3
"""Writes the generated register model of the regm44 conformance library: one class per register,
one per block and a chip block over them, in the style a register-model generator emits.

The output is deterministic (a fixed seed): rerun it after changing this script and commit both.
  scripts/gen_regmodel44.py > tests/tools/data/conformance/realistic/regm44/chip44_regs_pkg.sv
"""
import random

RNG = random.Random(44)
ACCESS = ["RW", "RW", "RW", "RO", "W1C", "W1S", "RC", "WO", "W0C", "W1T", "WRC"]
FIELD_WORDS = ["en", "mode", "sel", "cnt", "thr", "mask", "stat", "err", "div", "len", "prio", "dir", "lvl",
               "ack", "req", "busy", "done", "irq", "cfg", "id"]
# Block name, number of plain registers, register arrays (name, count), memories (name, words, bits).
BLOCKS = [
    ("uart", 9, [("fifo_lvl", 4)], []),
    ("spi", 8, [], [("txbuf", 64, 32)]),
    ("i2c", 7, [], []),
    ("gpio", 11, [("pad_cfg", 16)], []),
    ("timer", 10, [("cmp", 8)], []),
    ("intc", 8, [("prio", 16)], []),
    ("dma", 13, [("ch_ctrl", 16), ("ch_src", 16), ("ch_dst", 16)], [("desc", 256, 64)]),
    ("clkgen", 6, [], []),
    ("pwr", 6, [], []),
    ("eth", 15, [("hash", 8)], [("rxdesc", 128, 32)]),
]


def fields_of(reg_width):
    """Fields packed from bit 0 up, with gaps, never past the register's width."""
    fields, lsb, used = [], 0, set()
    while lsb < reg_width and len(fields) < 6:
        size = min(RNG.choice([1, 1, 2, 3, 4, 5, 8, 12, 16]), reg_width - lsb)
        name = RNG.choice(FIELD_WORDS)
        while name in used:
            name = name + "_" + str(len(used))
        used.add(name)
        access = RNG.choice(ACCESS)
        reset = RNG.randrange(1 << size)
        fields.append((name, size, lsb, access, reset))
        lsb += size + RNG.choice([0, 0, 0, 1, 2, 4])
    return fields


def reg_class(block, name, width, fields, cover_values):
    cls = f"{block}_{name}_reg"
    out = [f"  // {block}.{name}: {width} bits, {len(fields)} fields", f"  class {cls} extends rg44_reg;"]
    for f in fields:
        out.append(f"    {'rand ' if f[3] != 'RO' else ''}rg44_field {f[0]};")
    out.append("")
    out.append("    covergroup cg_bits;")
    out.append("      option.per_instance = 1;")
    for f in fields:
        hi = min(f[1], 4) - 1
        out.append(f"      {f[0]}_cp: coverpoint {f[0]}.value[{hi}:0];")
    out.append("    endgroup")
    if cover_values:
        out.append("")
        out.append("    covergroup cg_vals with function sample(rg44_data_t data, bit is_read);")
        out.append("      option.per_instance = 1;")
        out.append("      option.name = \"" + cls + "_vals\";")
        out.append("      dir_cp: coverpoint is_read { bins rd = {1}; bins wr = {0}; }")
        out.append(f"      low_cp: coverpoint data[3:0] {{ bins lo[] = {{[0:3]}}; bins hi = {{[4:$]}}; }}")
        out.append("      dir_x_low: cross dir_cp, low_cp {")
        out.append("        ignore_bins wr_hi = binsof(dir_cp.wr) && binsof(low_cp.hi);")
        out.append("      }")
        out.append("      seq_cp: coverpoint data[1:0] iff (!is_read) {")
        out.append("        bins up = (0 => 1 => 2 => 3);")
        out.append("        bins back[] = (3 => 0), (2 => 1);")
        out.append("        bins even[] = {[0:3]} with (item % 2 == 0);")
        out.append("        illegal_bins never = {2'b11} iff (data[63]);")
        out.append("      }")
        out.append("    endgroup")
    out.append("")
    out.append(f"    `rg44_object({cls})")
    out.append("")
    out.append(f"    function new(string name = \"{name}\");")
    out.append(f"      super.new(name, {width}, RG44_CVR_FIELD_VALS | RG44_CVR_REG_BITS);")
    out.append("      if (has_coverage(RG44_CVR_FIELD_VALS)) cg_bits = new();")
    if cover_values:
        out.append("      if (has_coverage(RG44_CVR_REG_BITS)) cg_vals = new();")
    out.append("    endfunction")
    out.append("")
    out.append("    virtual function void build();")
    for (fname, size, lsb, access, reset) in fields:
        vol = 1 if access in ("RO", "RC", "WRC") else 0
        rand = 0 if access == "RO" else 1
        indiv = 1 if size >= 8 else 0
        out.append(f"      {fname} = new(\"{fname}\");")
        out.append(f"      {fname}.configure(this, {size}, {lsb}, \"{access}\", {vol}, {size}'h{reset:x}, 1, {rand}, {indiv});")
    out.append("    endfunction")
    out.append("")
    out.append("    extern virtual function void sample_values();")
    if cover_values:
        out.append("")
        out.append("    virtual function void sample(rg44_data_t data, rg44_data_t byte_en, bit is_read, rg44_map map);")
        out.append("      if (cg_vals != null) cg_vals.sample(data, is_read);")
        out.append("    endfunction")
    out.append("  endclass")
    out.append("")
    out.append(f"  function void {cls}::sample_values();")
    out.append("    super.sample_values();")
    out.append("    if (cg_bits != null) cg_bits.sample();")
    out.append("  endfunction")
    out.append("")
    return cls, out


def block_class(block, plain, arrays, mems, base):
    out, members, body = [], [], []
    offset = 0
    for i in range(plain):
        name = f"r{i:02d}_" + RNG.choice(["ctrl", "stat", "cfg", "data", "ie", "is", "cnt", "div", "tmo", "id"])
        width = RNG.choice([32, 32, 32, 16, 8])
        cls, text = reg_class(block, name, width, fields_of(width), i % 3 == 0)
        out += text
        members.append(f"    rand {cls} {name};")
        body += [f"      {name} = {cls}::type_create(\"{name}\");",
                 f"      {name}.configure(this, \"{name}_q\");",
                 f"      {name}.build();",
                 f"      default_map.add_reg({name}, 'h{offset:x}, \"{ 'RO' if width == 8 else 'RW'}\");"]
        offset += 4
    constraints = []
    for name, count in arrays:
        fields = fields_of(32)
        cls, text = reg_class(block, name, 32, fields, False)
        rand_fields = [f for f in fields if f[3] != "RO" and (1 << f[1]) >= count]
        if rand_fields:
            f = rand_fields[0]
            constraints += [f"    constraint {name}_distinct {{",
                            f"      foreach ({name}[i]) foreach ({name}[j])",
                            f"        if (i < j) {name}[i].{f[0]}.value != {name}[j].{f[0]}.value;",
                            "    }"]
        out += text
        members.append(f"    rand {cls} {name} [{count}];")
        body += [f"      foreach ({name}[i]) begin",
                 f"        {name}[i] = {cls}::type_create($sformatf(\"{name}[%0d]\", i));",
                 f"        {name}[i].configure(this, $sformatf(\"{name}_q[%0d]\", i));",
                 f"        {name}[i].build();",
                 f"        default_map.add_reg({name}[i], 'h{offset:x} + i * 4, \"RW\");",
                 "      end"]
        offset += 4 * count
    for name, words, bits in mems:
        offset = (offset + 0xfff) & ~0xfff
        members.append(f"    rg44_mem {name};")
        body += [f"      {name} = new(\"{name}\", {words}, {bits}, \"RW\");",
                 f"      {name}.configure(this, \"{name}_ram\");",
                 f"      default_map.add_mem({name}, 'h{offset:x});"]
        offset += words * ((bits - 1) // 8 + 1)
    cls = f"{block}_block"
    out += [f"  class {cls} extends rg44_block;"] + members + [""] + constraints + [
        "",
        f"    `rg44_object({cls})",
        "",
        f"    function new(string name = \"{block}\");",
        "      super.new(name, RG44_CVR_ALL);",
        "    endfunction",
        "",
        "    virtual function void build();",
        "      default_map = create_map(\"default_map\", 'h0, 4, RG44_LITTLE_ENDIAN, 1);"] + body + [
        "    endfunction",
        "  endclass",
        ""]
    return cls, out


def main():
    print("// Generated by scripts/gen_regmodel44.py: do not edit by hand.")
    print("// The register model of the chip44 device: one class per register, one per block, and the chip.")
    print("`include \"rg44_macros.svh\"")
    print("")
    print("package chip44_regs_pkg;")
    print("  import rg44_pkg::*;")
    print("")
    blocks, base, total = [], 0x4000_0000, 0
    for block, plain, arrays, mems in BLOCKS:
        cls, text = block_class(block, plain, arrays, mems, base)
        total += plain + len(arrays)
        print("\n".join(text))
        blocks.append((block, cls, base))
        base += 0x1_0000
    print("  class chip44_block extends rg44_block;")
    for block, cls, _ in blocks:
        print(f"    rand {cls} {block};")
    print("    rg44_map bus_map;")
    print("")
    print("    `rg44_object(chip44_block)")
    print("")
    print("    function new(string name = \"chip44\");")
    print("      super.new(name, RG44_NO_COVERAGE);")
    print("    endfunction")
    print("")
    print("    virtual function void build();")
    print("      bus_map = create_map(\"bus_map\", 'h0, 4, RG44_LITTLE_ENDIAN, 1);")
    for block, cls, addr in blocks:
        print(f"      {block} = {cls}::type_create(\"{block}\");")
        print(f"      {block}.configure(this, \"u_{block}\");")
        print(f"      {block}.build();")
        print(f"      bus_map.add_submap({block}.default_map, 'h{addr:08x});")
    print("      lock_model();")
    print("    endfunction")
    print("  endclass")
    print("")
    print(f"  localparam int unsigned CHIP44_REG_CLASSES = {total};")
    print("endpackage")


if __name__ == "__main__":
    main()
