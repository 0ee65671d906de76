// Field automation of the mlib47 items: copy, compare, print and pack through the field
// macros, and the report macros with every form of argument they take.
`include "mlib47_macros.svh"

module tb_s47_fields;
  import mlib47_pkg::*;

  m47_item a, b;
  m47_burst bu;
  m47_wide_item #(96) w;
  bit bits[$];
  string tname;

  initial begin
    a = m47_item::create("a");
    a.kind = M47_K_WRITE;
    a.addr = 16'h0040;
    a.data = 32'h1234_5678;
    a.tags = '{8'h1, 8'h2};
    a.notes = '{"first, with a comma", "second (in parentheses)"};
    b = new("b");
    b.copy(a);
    `m47_check(b.compare(a))
    `m47_check(b.addr == 16'h0040, "COPY", "address copy")
    // An empty actual takes the default of its formal.
    `m47_check(b.tags.size() == 2, , "tag copy")
    b.strobe = ~a.strobe;
    `m47_check(b.compare(a), "NOCMP")
    b.data++;
    if (b.compare(a)) `m47_error("CMP", "data difference not seen")
    `m47_info("PRINT", a.sprint())
    `m47_info("FMT", "text with commas, (parentheses), and {braces}")
    `m47_info("CAT", {"addr=", $sformatf("%0h", a.addr), ", kind=", a.kind.name()})
    `m47_info("NEST", `m47_fmt2("%s has %0d tags", a.get_name(), a.tags.size()))
    `m47_info("QUOTE", `m47_quoted(addr))
    `m47_info("DOC", {"see ", `m47_doc_link(fields)})
    `m47_trace("fields", `m47_fmt("packed %0d bits", a.pack(bits)))
    `m47_check(bits.size() == 2 + 16 + 32 + 4 + 16, "PACK")

    bu = m47_burst::create();
    if (!bu.randomize()) `m47_fatal("RAND", "burst")
    bu.head = a;
    $cast(b, bu.clone());
    tname = b.get_type_name();
    `m47_check(b.compare(bu) && tname == bu.type_name(), "CLONE", "burst clone")

    w = new();
    w.word = {32'hdead_beef, 64'h0};
    `m47_info("WIDE", {w.get_type_name(), ": ", w.sprint()})
    `m47_check(m47_report_server::get().count(M47_ERROR) == 0, "END", "clean run")
  end
endmodule
